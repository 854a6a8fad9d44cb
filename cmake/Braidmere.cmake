# Build helpers shared by every folder of the program.
#
# Three kinds of target, each with one fixed set of Qt modules so that they can share one precompiled
# header per kind (GCC only reuses a header built with the same definitions):
#   rules   Core, Gui, Sql, Network               (no Widgets)
#   screens the above with Widgets, PrintSupport and SerialPort
#   tests   the above with Test

add_library(braidmere_qt_rules INTERFACE)
target_link_libraries(braidmere_qt_rules INTERFACE Qt6::Core Qt6::Gui Qt6::Sql Qt6::Network)
target_include_directories(braidmere_qt_rules INTERFACE ${CMAKE_SOURCE_DIR}/src)

add_library(braidmere_qt_ui INTERFACE)
target_link_libraries(braidmere_qt_ui INTERFACE braidmere_qt_rules Qt6::Widgets Qt6::PrintSupport
                                                Qt6::SerialPort)

add_library(braidmere_qt_test INTERFACE)
target_link_libraries(braidmere_qt_test INTERFACE braidmere_qt_ui Qt6::Test)
target_include_directories(braidmere_qt_test INTERFACE ${CMAKE_SOURCE_DIR}/tests)

# lld links a test program in about a quarter of the CPU time of the default linker; where it is missing,
# the default links.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld BRAIDMERE_HAVE_LLD)
if(BRAIDMERE_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

option(BRAIDMERE_PCH "Use precompiled Qt headers" ON)
# A folder's test files are compiled a few at a time as one unit: each unit loads the precompiled header
# and instantiates the test templates once. Names a test file keeps to itself (an anonymous namespace)
# must then differ between the files of its folder.
option(BRAIDMERE_UNITY_TESTS "Compile each test program's files in batches" ON)
# The same for the program's libraries: the names a source file keeps to itself must differ between the
# files of its library too.
option(BRAIDMERE_UNITY_SOURCES "Compile each library's files in batches" ON)
# Loading the precompiled header is most of a batch's cost (it maps 150-200 MB), a file's own code much
# less: sixteen files a batch halve the loads of eight, for a longer rebuild of the one batch an edit touches.
# CI builds once from clean and edits nothing, so it compiles each target whole as one unit (0, .ci/run): a
# library of sixty files loads the header once instead of four times. That also holds every name a file
# keeps to itself against all of its library's, as they must be, where batches of sixteen see only theirs.
set(BRAIDMERE_UNITY_BATCH 16 CACHE STRING "Files compiled as one unit (0: each target whole)")
# AddressSanitizer and UndefinedBehaviorSanitizer over the program and its tests (scripts/test --sanitize):
# any finding stops the test that made it.
option(BRAIDMERE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(BRAIDMERE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# How long one test program may run under CTest. Sanitized, a program runs several times slower (the
# crash-safety harness alone takes over a quarter of an hour there).
if(BRAIDMERE_SANITIZE)
  set(BRAIDMERE_TEST_TIMEOUT 5400)
else()
  set(BRAIDMERE_TEST_TIMEOUT 900)
endif()
# A test program that crashes under CTest fails at once. QtTest's crash handler attaches gdb for a full
# stack dump (some 20 s on the largest test programs) each time it runs, and sanitized it runs again and
# again when the signal came in the middle of an allocation: the test then hangs until the watchdog, half an
# hour there, writing the dump each time. Without it the sanitizers print their own stacks and a plain crash
# ends the program; a timed-out test function still names itself and gets its dump. Nor does a crash leave
# a core file of the larger programs, hundreds of megabytes, in the build folder.
set(BRAIDMERE_TEST_ARGUMENTS -nocrashhandler)
set(BRAIDMERE_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen QTEST_DISABLE_CORE_DUMP=1)

set(_braidmere_pch_rules
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QList>
    <QtCore/QHash> <QtCore/QMap> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QFile> <QtCore/QDir>
    <QtCore/QTextStream> <QtCore/QRegularExpression> <QtSql/QSqlDatabase> <QtSql/QSqlQuery>
    <QtSql/QSqlError> <QtSql/QSqlRecord> <QtGui/QFont> <QtGui/QPainter> <memory> <optional>
    <functional> <vector> <variant>)
set(_braidmere_pch_ui
    ${_braidmere_pch_rules} <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel>
    <QtWidgets/QPushButton> <QtWidgets/QLineEdit> <QtWidgets/QComboBox> <QtWidgets/QCheckBox>
    <QtWidgets/QTableView> <QtWidgets/QBoxLayout> <QtWidgets/QGridLayout> <QtWidgets/QMessageBox>
    <QtWidgets/QMainWindow>)
set(_braidmere_pch_test ${_braidmere_pch_ui} <QtTest/QTest> <QtTest/QSignalSpy>)

# One small target per kind compiles the header; every other target of that kind reuses it.
foreach(kind rules ui test)
  set(pch_target braidmere_pch_${kind})
  # Written only when its text changes: a newer carrier would rebuild the header and every object using it
  # at each configure (a new source file re-runs the configure).
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/${kind}.cpp CONTENT "// precompiled-header carrier\n")
  add_library(${pch_target} STATIC ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  target_link_libraries(${pch_target} PUBLIC braidmere_qt_${kind})
  set_target_properties(${pch_target} PROPERTIES AUTOMOC OFF)
  if(BRAIDMERE_PCH)
    target_precompile_headers(${pch_target} PRIVATE ${_braidmere_pch_${kind}})
  endif()
endforeach()

function(_braidmere_unity_tests target)
  if(BRAIDMERE_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE
                                                               ${BRAIDMERE_UNITY_BATCH})
  endif()
  # Test files include their own moc output, so the test program's moc unit is empty: loading the
  # precompiled header would be its whole cost.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                              TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(_braidmere_unity_sources target)
  if(BRAIDMERE_UNITY_SOURCES)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE
                                                               ${BRAIDMERE_UNITY_BATCH})
    # A source file's private types are used by its own classes; in a batch GCC takes the file for a
    # header and would warn about that.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# A target's moc output is compiled inside one of its batches rather than as a unit of its own: alone it
# would be one more unit loading the precompiled header, which costs more than the moc code it compiles.
function(_braidmere_moc_in_batch target)
  set(autogen ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen)
  set(carrier ${CMAKE_CURRENT_BINARY_DIR}/moc/${target}.cpp)
  file(CONFIGURE OUTPUT ${carrier} CONTENT "#include \"${autogen}/mocs_compilation.cpp\"\n")
  target_sources(${target} PRIVATE ${carrier})
  set_source_files_properties(${carrier} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOMOC ON)
  set_source_files_properties(${autogen}/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                              PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# A resource file compiles to data alone: it goes without the precompiled header, whose loading would be
# its whole cost.
function(_braidmere_resources target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.qrc$")
  if(sources)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTORCC ON)
    qt_add_resources(compiled ${sources})
    set_source_files_properties(${compiled} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON
                                                                                  SKIP_UNITY_BUILD_INCLUSION ON)
    target_sources(${target} PRIVATE ${compiled})
  endif()
endfunction()

# Screens are Designer forms: uic turns each form a source includes ("ui_CategoryScreen.h" for
# CategoryScreen.ui beside it) into a header in the target's build folder. Signals are connected in the
# screen's code by function pointer, never by slot names, so uic adds no connectSlotsByName.
function(_braidmere_forms target)
  set_target_properties(${target} PROPERTIES AUTOUIC ON AUTOUIC_OPTIONS --no-autoconnection)
endfunction()

function(_braidmere_use_pch target kind)
  target_link_libraries(${target} PUBLIC braidmere_qt_${kind})
  if(BRAIDMERE_PCH)
    target_precompile_headers(${target} REUSE_FROM braidmere_pch_${kind})
  endif()
endfunction()

# braidmere_folder(<dir> [NAME <name>] [DEPENDS <folders>...])
#
# src/<dir>/*.cpp          -> static library <name>        (rules: no Widgets)
# src/<dir>/screens/*.cpp  -> static library <name>_ui     (screens; links platform_ui, and widgets_ui
#                             when declared after widgets)
# src/<dir>/screens/*.ui   -> Designer forms of those screens: a source includes "ui_<Form>.h" (AUTOUIC)
# tests/<dir>/*.cpp        -> test program  test_<name>    (run by CTest, offscreen), with tests/<dir>/*.ui
# tests/<dir>/programs/*.cpp -> one program per file, run by the tests as a process of its own (another
#                             copy of the program writing at the same time); the test program finds them
#                             in BRAIDMERE_PROGRAMS_DIR
# Each part is made only when its folder has sources, so a folder can grow one issue at a time. Folders
# are declared in build order: a dependency must name a folder declared before this one (a misspelt name
# stops the configure step); a declared folder that has no sources yet adds nothing.
function(braidmere_folder dir)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS" ${ARGN})
  set(name ${dir})
  if(ARG_NAME)
    set(name ${ARG_NAME})
  endif()

  set(src ${CMAKE_SOURCE_DIR}/src/${dir})
  file(GLOB rules_sources CONFIGURE_DEPENDS ${src}/*.cpp ${src}/*.qrc)
  file(GLOB ui_sources CONFIGURE_DEPENDS ${src}/screens/*.cpp ${src}/screens/*.qrc)
  file(GLOB ui_forms CONFIGURE_DEPENDS ${src}/screens/*.ui)
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  file(GLOB test_forms CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.ui)

  get_property(declared GLOBAL PROPERTY BRAIDMERE_FOLDERS)
  if(name IN_LIST declared)
    message(FATAL_ERROR "braidmere_folder(${dir}): a folder named \"${name}\" is already declared")
  endif()
  set(deps)
  set(ui_deps)
  foreach(dep IN LISTS ARG_DEPENDS)
    if(NOT dep IN_LIST declared)
      message(FATAL_ERROR "braidmere_folder(${dir}): DEPENDS names \"${dep}\", which is not a folder "
                          "declared before it (declared: ${declared})")
    endif()
    if(TARGET ${dep})
      list(APPEND deps ${dep})
    endif()
    if(TARGET ${dep}_ui)
      list(APPEND ui_deps ${dep}_ui)
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY BRAIDMERE_FOLDERS ${name})
  # The folder graph, for the include-boundary check: one line per folder.
  list(JOIN ARG_DEPENDS " " depends_text)
  set_property(GLOBAL APPEND PROPERTY BRAIDMERE_FOLDER_GRAPH "${name} ${dir} ${depends_text}")

  if(rules_sources)
    file(GLOB headers CONFIGURE_DEPENDS ${src}/*.h)
    add_library(${name} STATIC ${rules_sources} ${headers})
    _braidmere_use_pch(${name} rules)
    _braidmere_unity_sources(${name})
    _braidmere_moc_in_batch(${name})
    _braidmere_resources(${name})
    target_link_libraries(${name} PUBLIC ${deps})
  endif()

  if(ui_sources)
    file(GLOB headers CONFIGURE_DEPENDS ${src}/screens/*.h)
    add_library(${name}_ui STATIC ${ui_sources} ${headers} ${ui_forms})
    _braidmere_use_pch(${name}_ui ui)
    _braidmere_forms(${name}_ui)
    _braidmere_unity_sources(${name}_ui)
    _braidmere_moc_in_batch(${name}_ui)
    _braidmere_resources(${name}_ui)
    if(TARGET ${name})
      target_link_libraries(${name}_ui PUBLIC ${name})
    endif()
    target_link_libraries(${name}_ui PUBLIC ${deps} ${ui_deps})
    # Screens use the platform layer, and the screens of every folder declared after the screen helpers
    # (widgets) use those too; the folders below them do without.
    if(NOT name STREQUAL "platform")
      target_link_libraries(${name}_ui PUBLIC platform_ui)
    endif()
    if("widgets" IN_LIST declared AND TARGET widgets_ui)
      target_link_libraries(${name}_ui PUBLIC widgets_ui)
    endif()
    set_property(GLOBAL APPEND PROPERTY BRAIDMERE_UI_LIBRARIES ${name}_ui)
  endif()

  if(test_sources)
    add_executable(test_${name} ${test_sources} ${test_forms})
    _braidmere_use_pch(test_${name} test)
    _braidmere_forms(test_${name})
    _braidmere_unity_tests(test_${name})
    # A folder without screens of its own may still test its dependencies' screens.
    target_link_libraries(test_${name} PRIVATE testsupport ${deps} ${ui_deps})
    foreach(lib ${name} ${name}_ui)
      if(TARGET ${lib})
        target_link_libraries(test_${name} PRIVATE ${lib})
      endif()
    endforeach()
    add_test(NAME ${name} COMMAND test_${name} ${BRAIDMERE_TEST_ARGUMENTS})
    file(GLOB program_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/programs/*.cpp)
    foreach(program IN LISTS program_sources)
      get_filename_component(program_name ${program} NAME_WE)
      add_executable(${program_name} ${program})
      _braidmere_use_pch(${program_name} test)
      _braidmere_unity_tests(${program_name})
      target_link_libraries(${program_name} PRIVATE $<TARGET_NAME_IF_EXISTS:${name}> ${deps})
      set_target_properties(${program_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/programs)
      add_dependencies(test_${name} ${program_name})
    endforeach()
    if(program_sources)
      target_compile_definitions(test_${name} PRIVATE BRAIDMERE_PROGRAMS_DIR="${CMAKE_BINARY_DIR}/programs")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${BRAIDMERE_TEST_ENVIRONMENT}" TIMEOUT ${BRAIDMERE_TEST_TIMEOUT})
  endif()
endfunction()
