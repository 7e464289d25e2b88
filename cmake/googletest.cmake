# GoogleTest from Debian's sources, compiled by the cross compiler.
set(QUENDLE_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory("${QUENDLE_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)

# quendle_add_test(NAME source... LIBS lib... [POINTER]): one test program, run by CTest through Wine.
# POINTER: the program moves the real pointer or switches activation (a shown pop-up menu brings its owner to the
# front); such programs hold the lock "pointer" and run alone, since windows that other programs show on the same
# display take the pointer's input and the activation.
function(quendle_add_test name)
  cmake_parse_arguments(T "POINTER" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  quendle_project_target(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gmock gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 900)
  if(T_POINTER)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK pointer RUN_SERIAL TRUE)
  endif()
endfunction()
