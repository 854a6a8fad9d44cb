# Fails when a source file reads a database error other than through DatabaseErrorText, whose words
# callers can trust (the driver's "not an error" and empty texts stay out of messages): a connection's or
# a query's lastError(), or a QSqlError kept in a variable, a parameter or a member and read later.
# Run as: cmake -DSOURCE_DIR=<root> -P CheckDatabaseErrors.cmake
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
list(REMOVE_ITEM sources ${SOURCE_DIR}/src/core/DatabaseError.cpp)
set(offenders)
foreach(source IN LISTS sources)
  # Only an error has these texts; text() is read off the calls that give an error, or off a name the
  # file declares as one.
  file(STRINGS ${source} lines REGEX "\\.(databaseText|driverText)\\(\\)|(lastError|error)\\(\\)\\.text\\(\\)")
  if(NOT lines)
    file(STRINGS ${source} declarations REGEX "QSqlError[ \t]*&?[ \t]+[A-Za-z_][A-Za-z0-9_]*")
    foreach(declaration IN LISTS declarations)
      string(REGEX MATCHALL "QSqlError[ \t]*&?[ \t]+[A-Za-z_][A-Za-z0-9_]*" declared "${declaration}")
      foreach(match IN LISTS declared)
        string(REGEX REPLACE "^QSqlError[ \t]*&?[ \t]+" "" name "${match}")
        file(STRINGS ${source} read REGEX "(^|[^A-Za-z0-9_])${name}\\.text\\(\\)")
        list(APPEND lines ${read})
      endforeach()
    endforeach()
  endif()
  if(lines)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
    list(APPEND offenders ${name})
  endif()
endforeach()
if(offenders)
  list(SORT offenders)
  list(JOIN offenders "\n  " shown)
  message(FATAL_ERROR "Database errors must be read through DatabaseErrorText:\n  ${shown}")
endif()
message(STATUS "Every database error is read through DatabaseErrorText.")
