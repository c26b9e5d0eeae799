# Cross-compiles for 64-bit Windows from Debian with the mingw-w64 toolchain (the "posix" thread
# model, which std::thread, std::mutex and std::call_once need), and runs the programs the build
# and the tests start under wine:
#
#   cmake --preset windows-cross    (see CMakePresets.json and docs/windows.md)
#
# Debian packages: g++-mingw-w64-x86-64-posix, wine, wine64 (tools/setup.sh installs them).

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUENDRY_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUENDRY_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUENDRY_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUENDRY_MINGW_TRIPLET}-windres)

# Libraries and headers come from the mingw-w64 tree only, never from the host's /usr; programs
# (the compilers' helpers, wine) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${QUENDRY_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime (libgcc, libstdc++, winpthread) is linked into each program, so that
# an .exe runs by itself, under wine or on Windows, without DLLs copied beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs run during the build (quendry_prepare_tables, the test list) and by ctest go through
# wine: CMake puts the emulator before every command that names one of the project's programs.
# Debian's wine64 package keeps the 64-bit loader out of PATH, in /usr/lib/wine.
find_program(QUENDRY_WINE NAMES wine64 wine HINTS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(QUENDRY_WINE)
  # A wine prefix of the build's own, kept out of the user's ~/.wine; no messages from wine
  # itself, and no offer to install Mono or Gecko, which the programs do not use. Started without
  # a display, wine runs console programs as well.
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env
      WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix
      WINEDEBUG=-all
      WINEDLLOVERRIDES=mscoree,mshtml=
      ${QUENDRY_WINE})
endif()
