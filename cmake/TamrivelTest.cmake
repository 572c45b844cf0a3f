# add_tamrivel_test(name SOURCES ... [LIBS ...] [WIN32_ONLY] [NATIVE_ONLY])
#
# One test program, one ctest entry. Under Wine a ctest entry per test case would start Wine once
# per case, so each program is registered once and runs all of its cases. ctest starts a Windows
# program through the emulator, scripts/wine-test.sh, with a display and a Wine prefix of its
# own, so that the programs of a suite, and of the two suites, can run side by side.
if(WIN32)
  set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build for Windows")
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(TAMRIVEL_GTEST_LIBS gtest_main gtest gmock)
else()
  find_package(GTest REQUIRED)
  set(TAMRIVEL_GTEST_LIBS GTest::gtest_main GTest::gtest GTest::gmock)
endif()

function(add_tamrivel_test name)
  cmake_parse_arguments(T "WIN32_ONLY;NATIVE_ONLY" "" "SOURCES;LIBS" ${ARGN})
  if(T_WIN32_ONLY AND NOT WIN32)
    return()
  endif()
  if(T_NATIVE_ONLY AND WIN32)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tamrivel_test_support ${TAMRIVEL_GTEST_LIBS}
                        tamrivel_warnings)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endfunction()
