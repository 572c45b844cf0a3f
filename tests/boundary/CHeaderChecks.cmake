# Tamrivel.h compiled as C by the two compilers a C host of this target may use, mingw-w64 gcc
# and clang in the Visual C++ ABI, under C99 (whose layout assertions are arrays of negative
# size) and C11 (_Static_assert). Each pair also compiles with an offset that is wrong, which
# must stop the compiler with the assertion, so an assertion that cannot fail is caught too.
if(NOT WIN32)
  return()
endif()

set(c_header_source ${CMAKE_CURRENT_SOURCE_DIR}/CHeaderCheck.c)
set(c_header_flags -Wall -Wextra -Wpedantic -Wstrict-prototypes -Werror -fsyntax-only
                   -I${CMAKE_SOURCE_DIR}/include)
set(c_header_compilers mingw)
set(c_header_mingw ${CMAKE_C_COMPILER})

find_program(TAMRIVEL_CLANG NAMES clang-14 clang)
if(TAMRIVEL_CLANG)
  set(c_header_msvc ${TAMRIVEL_CLANG} --target=${TAMRIVEL_MSVC_TRIPLE} -ffreestanding)
  list(APPEND c_header_compilers msvc)
else()
  message(STATUS "clang not found: Tamrivel.h is not compiled in the Visual C++ ABI")
endif()

foreach(compiler IN LISTS c_header_compilers)
  foreach(standard c99 c11)
    set(name c_header_${compiler}_${standard})
    add_test(NAME ${name} COMMAND ${c_header_${compiler}} -std=${standard} ${c_header_flags}
                                  ${c_header_source})
    add_test(NAME ${name}_wrong_offset
             COMMAND ${c_header_${compiler}} -std=${standard} ${c_header_flags}
                     -DTAM_CHECK_WRONG_OFFSET ${c_header_source})
    set_tests_properties(${name}_wrong_offset PROPERTIES
      PASS_REGULAR_EXPRESSION "TamHostList\\.Count must be at|TamStaticAssert[0-9]+.*negative")
  endforeach()
endforeach()
