# moc follows every #include it can find, for the macros the headers define: for a screen that is most of
# Qt's headers, about two CPU seconds a file where moc's own work takes a few hundredths, and the better
# part of a clean build's moc time. The program's Q_OBJECT classes need no macro of a library's header
# (moc knows Qt's own), so moc is given the project's include folders alone and skips the rest. Its output
# is the same but for the headers Qt's own classes ask to have included with their meta-objects
# (Q_MOC_INCLUDE, e.g. <QtGui/qtextcursor.h> from QLineEdit's), which ours do not use: a class of ours that
# did would fail to compile, not misbehave.
#
# braidmere_project_moc(<directory>) gives that moc to every AUTOMOC target of <directory> and below.
get_target_property(braidmere_moc Qt6::moc LOCATION)
configure_file(${CMAKE_CURRENT_LIST_DIR}/project-moc.in ${CMAKE_BINARY_DIR}/project-moc @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                WORLD_EXECUTE)

function(braidmere_project_moc dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/project-moc)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    braidmere_project_moc(${subdirectory})
  endforeach()
endfunction()
