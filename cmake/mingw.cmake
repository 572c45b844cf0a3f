# Cross-build for Windows with mingw-w64, posix thread model (GoogleTest needs std::mutex).
# TAMRIVEL_WINDOWS_ARCH picks the target: i686 (32-bit, the default) or x86_64 (64-bit); the
# presets win32 and win64 set it. Everything else about the two builds is the same.
set(TAMRIVEL_WINDOWS_ARCH i686 CACHE STRING "Windows target processor: i686 or x86_64")
set_property(CACHE TAMRIVEL_WINDOWS_ARCH PROPERTY STRINGS i686 x86_64)
if(NOT TAMRIVEL_WINDOWS_ARCH MATCHES "^(i686|x86_64)$")
  message(FATAL_ERROR "TAMRIVEL_WINDOWS_ARCH is ${TAMRIVEL_WINDOWS_ARCH}: use i686 or x86_64")
endif()
# Try-compiles run in a project of their own; they need the target too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAMRIVEL_WINDOWS_ARCH)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TAMRIVEL_WINDOWS_ARCH})
set(TAMRIVEL_MINGW_TRIPLE ${TAMRIVEL_WINDOWS_ARCH}-w64-mingw32)
# The same target in the Visual C++ ABI, for the hosts and checks that clang builds in it.
set(TAMRIVEL_MSVC_TRIPLE ${TAMRIVEL_WINDOWS_ARCH}-pc-windows-msvc)

set(CMAKE_C_COMPILER ${TAMRIVEL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAMRIVEL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TAMRIVEL_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TAMRIVEL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The runtime is linked in, so the DLL and the programs import only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest runs each Windows program through scripts/wine-test.sh, which gives it a display and a
# copy of the prefix that the test script prepares. One wine command runs both kinds of program
# once wine64 is installed beside wine32.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-test.sh)
