# Fixtures shared by every test program: the test runner's main, the per-case fixture, scripted prompts.
file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/support/*.h)
add_library(testsupport STATIC ${support_sources})
_braidmere_use_pch(testsupport test)
_braidmere_unity_sources(testsupport)
_braidmere_moc_in_batch(testsupport)
# The report window, which the tests print to PDF and read back; its file stands alone, so that a test program
# that prints no report links none.
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/PrintedReport.cpp TARGET_DIRECTORY testsupport
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_link_libraries(testsupport PUBLIC core $<TARGET_NAME_IF_EXISTS:platform>
                                         $<TARGET_NAME_IF_EXISTS:platform_ui> $<TARGET_NAME_IF_EXISTS:report_ui>)
