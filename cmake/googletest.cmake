# GoogleTest from Debian's sources, compiled by the cross compiler.
set(QUENDLE_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory("${QUENDLE_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)

# The programs that take longest, each run by CTest as this many shards side by side: gtest's own sharding
# (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX) gives every case to exactly one shard.
set(QUENDLE_TEST_SHARDS app_practice_test 4 app_main_test 4 app_study_test 3)

# quendle_add_test(NAME source... LIBS lib... [POINTER]): one test program, run by CTest through Wine; a program
# of QUENDLE_TEST_SHARDS becomes the tests NAME.1ofN ... NAME.NofN.
# POINTER: the program moves the real pointer or switches activation (a shown pop-up menu brings its owner to the
# front); such programs hold the lock "pointer" and run alone, since windows that other programs show on the same
# display take the pointer's input and the activation.
function(quendle_add_test name)
  cmake_parse_arguments(T "POINTER" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  quendle_project_target(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gmock gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  list(FIND QUENDLE_TEST_SHARDS ${name} at)
  if(at EQUAL -1)
    set(tests ${name})
    add_test(NAME ${name} COMMAND ${name})
  else()
    math(EXPR at "${at} + 1")
    list(GET QUENDLE_TEST_SHARDS ${at} shards)
    set(tests "")
    foreach(shard RANGE 1 ${shards})
      set(test ${name}.${shard}of${shards})
      list(APPEND tests ${test})
      add_test(NAME ${test} COMMAND ${name})
      math(EXPR index "${shard} - 1")
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
  endif()
  set_tests_properties(${tests} PROPERTIES TIMEOUT 900)
  if(T_POINTER)
    set_tests_properties(${tests} PROPERTIES RESOURCE_LOCK pointer RUN_SERIAL TRUE)
  endif()
endfunction()
