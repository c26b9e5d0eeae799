#!/usr/bin/env bash
# The Windows build, checked on Debian: the engine, the file layer, quendry-cli and their tests
# cross-compiled with mingw-w64 (the windows-cross preset, in build-windows/) and their tests run
# under wine, which the toolchain file makes CMake's cross-compiling emulator. .ci/run calls it;
# tools/setup.sh installs what it needs. See docs/windows.md.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS

# wine's server for the build's own prefix stays a few seconds after the last program: wait for
# it, so that nothing of this step outlives it.
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
trap 'WINEPREFIX="$PWD/build-windows/wine-prefix" "$wineserver" -w 2>/dev/null || true' EXIT

cmake --preset windows-cross
cmake --build --preset windows-cross
ctest --preset windows-cross --timeout 900

# The reference-list tables are prepared during the build by one of the built programs, here a
# Windows one under wine; they must be the very bytes a native build prepares.
native_tables=build/analysis/BuiltInTables.cpp
if [ -f "$native_tables" ]; then
  cmp "$native_tables" build-windows/analysis/BuiltInTables.cpp
  echo "windows-cross: the tables prepared under wine match the native build's, byte for byte"
else
  echo "windows-cross: no native build in build/, so the prepared tables were not compared"
fi
echo "windows-cross: configured, built and tested in $((SECONDS - start)) s"
