# Fails when a source file reads a database error other than through DatabaseErrorText, whose words
# callers can trust (the driver's "not an error" and empty texts stay out of messages).
# Run as: cmake -DSOURCE_DIR=<root> -P CheckDatabaseErrors.cmake
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
set(offenders)
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "lastError\\(\\)\\.(text|databaseText|driverText)\\(\\)")
  if(lines)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
    list(APPEND offenders ${name})
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " shown)
  message(FATAL_ERROR "Database errors must be read through DatabaseErrorText:\n  ${shown}")
endif()
message(STATUS "Every database error is read through DatabaseErrorText.")
