# SQLite amalgamation generated from Debian's sqlite3 source package, kept under the build folder.
set(QUENDLE_SQLITE_DIR "${QUENDLE_DEPS_DIR}/sqlite")
# Build folders configured side by side share it: the first makes it under a lock, the others wait for it. The
# script writes sqlite3.c last, under its final name only once it is complete.
if(NOT EXISTS "${QUENDLE_SQLITE_DIR}/sqlite3.c")
  file(MAKE_DIRECTORY "${QUENDLE_DEPS_DIR}")
  file(LOCK "${QUENDLE_DEPS_DIR}/sqlite.lock" GUARD FILE TIMEOUT 1800)
  if(NOT EXISTS "${QUENDLE_SQLITE_DIR}/sqlite3.c")
    message(STATUS "Generating the SQLite amalgamation in ${QUENDLE_SQLITE_DIR}")
    execute_process(
      COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/make-sqlite-amalgamation.sh" "${QUENDLE_SQLITE_DIR}"
      RESULT_VARIABLE sqlite_result)
    if(NOT sqlite_result EQUAL 0)
      message(FATAL_ERROR "Could not generate the SQLite amalgamation")
    endif()
  endif()
  file(LOCK "${QUENDLE_DEPS_DIR}/sqlite.lock" RELEASE)
endif()

add_library(sqlite3 STATIC "${QUENDLE_SQLITE_DIR}/sqlite3.c")
target_include_directories(sqlite3 SYSTEM PUBLIC "${QUENDLE_SQLITE_DIR}")
target_compile_definitions(sqlite3 PRIVATE
  SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DEFAULT_FOREIGN_KEYS=0 SQLITE_DQS=0)
set_target_properties(sqlite3 PROPERTIES C_VISIBILITY_PRESET hidden)
