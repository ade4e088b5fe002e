# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain
# (g++-mingw-w64-x86-64-posix, mingw-w64-tools). The -posix compilers give
# std::thread and std::mutex, which Qt and our code use.
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
#
# CORVANE_WIN_PREFIX (a cache variable or the environment variable of that name)
# is searched before the toolchain's own folder, for the Qt, libzip and
# libdeflate that scripts/setup-windows builds.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_AR ${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT CORVANE_WIN_PREFIX AND DEFINED ENV{CORVANE_WIN_PREFIX})
  set(CORVANE_WIN_PREFIX "$ENV{CORVANE_WIN_PREFIX}")
endif()
# try_compile projects see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CORVANE_WIN_PREFIX)

set(CMAKE_FIND_ROOT_PATH ${CORVANE_WIN_PREFIX} /usr/${_mingw})
# Programs (moc, rcc, windres...) come from the build machine, everything else
# from the Windows folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built here run under Wine, when it is there (try_run, tests).
find_program(CORVANE_WINE64 NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(CORVANE_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CORVANE_WINE64})
endif()

# The Windows Qt of scripts/setup-windows has no zstd, while the build machine's rcc
# compresses with it by default: resources it packed would not open.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)
