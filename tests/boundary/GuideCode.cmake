# The C code of the host guide compiled for this build's target by the two compilers a C host of
# it may use, mingw-w64 gcc and clang in the Visual C++ ABI, so that the guide's example cannot
# drift from Tamrivel.h. Each also compiles every block once more with a name from the header
# renamed in it, which must fail on that block's lines: a block the check skipped, or a file that
# no longer holds a block, would let that pass.
if(NOT WIN32)
  return()
endif()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(guide_code_check ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/check_guide_code.py
                     --guide ${CMAKE_SOURCE_DIR}/docs/host-guide.md
                     --include ${CMAKE_SOURCE_DIR}/include)
set(guide_code_work ${CMAKE_CURRENT_BINARY_DIR}/guide_code)

set(guide_code_compilers mingw)
set(guide_code_mingw ${CMAKE_C_COMPILER})
set(guide_code_mingw_options)

find_program(TAMRIVEL_CLANG NAMES clang-14 clang)
if(TAMRIVEL_CLANG)
  set(guide_code_msvc ${TAMRIVEL_CLANG} --target=${TAMRIVEL_MSVC_TRIPLE} -ffreestanding)
  # No Windows SDK for that ABI here: the check declares the guide's few Win32 names itself.
  set(guide_code_msvc_options --windows-stand-in)
  list(APPEND guide_code_compilers msvc)
else()
  message(STATUS "clang not found: the host guide's code is not compiled in the Visual C++ ABI")
endif()

foreach(compiler IN LISTS guide_code_compilers)
  add_test(NAME guide_code_${compiler}
           COMMAND ${guide_code_check} --work ${guide_code_work}/${compiler}
                   ${guide_code_${compiler}_options} -- ${guide_code_${compiler}})
  add_test(NAME guide_code_${compiler}_broken
           COMMAND ${guide_code_check} --work ${guide_code_work}/${compiler}_broken
                   ${guide_code_${compiler}_options} --break-each -- ${guide_code_${compiler}})
endforeach()
