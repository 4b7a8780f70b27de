# Cross build for 64-bit Windows with Debian's mingw-w64 g++ (the POSIX
# threads flavour, which std::thread and std::mutex need). The programs are
# linked statically, so they need none of the compiler's DLLs beside them,
# and run under wine here: in the build (the demo archives are packed by
# bigpack.exe, the test lists are read from the test programs) and in ctest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${_mingw}-gcc-posix ${_mingw}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${_mingw}-g++-posix ${_mingw}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(MR_WINE NAMES wine wine64)
if(MR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MR_WINE})
endif()
