# Builds one SQLite database from SQL files (cmake -P), called by the build
# with SQLITE3 (the command-line program), OUTPUT (the database file) and
# SOURCES (the SQL files, in order, separated by "|").
# The database is built under a temporary name and renamed only when every
# file ran without an error, so a failed build never leaves a half-built
# database where the program looks for one.
foreach(var SQLITE3 OUTPUT SOURCES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ConstruirBaseDatos.cmake: ${var} is not set")
  endif()
endforeach()

set(temporary "${OUTPUT}.tmp")
file(REMOVE "${temporary}" "${temporary}-journal")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")

string(REPLACE "|" ";" sources "${SOURCES}")
foreach(sql IN LISTS sources)
  execute_process(
    COMMAND "${SQLITE3}" -batch -bail "${temporary}"
    INPUT_FILE "${sql}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    file(REMOVE "${temporary}" "${temporary}-journal")
    message(FATAL_ERROR "Cannot build ${OUTPUT}: ${sql} failed (${result}):\n${errors}")
  endif()
endforeach()

file(RENAME "${temporary}" "${OUTPUT}")
