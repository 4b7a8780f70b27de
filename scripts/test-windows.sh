#!/usr/bin/env bash
# Cross-builds the core, the tools and the core tests for 64-bit Windows with
# Debian's mingw-w64 (build/win) and runs them under wine: the core tests,
# then morvane-dump.exe on the demo archives, from the build's working folder
# and from a folder with a non-ASCII name, whose output must match the Linux
# build's (line ends aside). Needs the Linux dev build (scripts/test.sh makes
# it first); its morvane-dump prints the expected lines.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
jobs=$(nproc)

bash scripts/install-deps.sh --windows

# wine in a prefix of its own, without a display, quiet, its server kept
# running for the many short starts of the test run.
export WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/morvane-wine.XXXXXX")
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
export LC_ALL=C.UTF-8  # wine reads the Unix names and arguments as UTF-8
work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-win.XXXXXX")
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$work"
}
trap cleanup EXIT
wineserver -p
wine wineboot --init >/dev/null 2>&1 || true

# GoogleTest for Windows, from Debian's source package: the Linux libraries
# cannot be linked into Windows programs.
toolchain=$src/cmake/mingw-w64-x86_64.cmake
gtest=$src/build/win/googletest
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B build/win/googletest-build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
  cmake --build build/win/googletest-build -j "$jobs"
  cmake --install build/win/googletest-build >/dev/null
fi

# The core, the tools and the core tests; the window needs a Qt for Windows.
cmake -S . -B build/win/project -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DMR_WITH_APP=OFF \
  -DGTest_DIR="$gtest/lib/cmake/GTest" >/dev/null
cmake --build build/win/project -j "$jobs"
# Each test program runs once under wine with all its tests, in the folder
# ctest would run it in: one start of wine per program instead of one per
# test. Under wine a program's start now and then fails for wine's own
# reasons; such a start (no test summary printed) is tried again, up to
# three times. A test that fails fails the run at once.
mapfile -t programs < <(find build/win/project/tests -maxdepth 1 -name 'test_*.exe' | sort)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no test programs in build/win/project/tests" >&2
  exit 1
fi
for exe in "${programs[@]}"; do
  name=$(basename "$exe" .exe)
  for try in 1 2 3; do
    rc=0
    (cd build/win/project/tests && timeout 1800 wine "$src/$exe") >"$work/$name.log" 2>&1 || rc=$?
    if [ "$rc" -eq 0 ] && grep -q '^\[  PASSED  \]' "$work/$name.log"; then
      echo "$name: $(grep '^\[  PASSED  \]' "$work/$name.log")"
      break
    fi
    if grep -q '^\[==========\] .* ran\.' "$work/$name.log" || [ "$rc" -eq 124 ] || [ "$try" -eq 3 ]; then
      # The program ran and a test failed, it hung, or wine failed three times.
      tail -n 80 "$work/$name.log"
      echo "$name failed under wine (exit code $rc, start $try)" >&2
      exit 1
    fi
    echo "$name: wine did not start the program (exit code $rc), trying again"
  done
done

# morvane-dump.exe against the Linux build on the demo archives, every demo
# object printed. bigpack.exe packed the same archives as bigpack.
cmp build/dev/work/Demo/Morvane_Demo.big build/win/project/work/Demo/Morvane_Demo.big
cmp build/dev/work/Demo/_____english_ini.big build/win/project/work/Demo/_____english_ini.big
objects=()
while read -r _ name _; do objects+=(--object "$name"); done < <(grep -rh '^Object ' data/demo/main | tr -d '\r')
# Without the times of the load and the line ends.
lines() { tr -d '\r' | grep -Ev '^(Load|Archives|Resolution) [0-9.]+ ms$'; }
(cd build/dev/work && ../morvane-dump Demo/Morvane_Demo.big Demo/_____english_ini.big "${objects[@]}") | lines >"$work/linux.txt"
dump=$src/build/win/project/morvane-dump.exe
(cd build/win/project/work && wine "$dump" Demo/Morvane_Demo.big Demo/_____english_ini.big "${objects[@]}") \
  | lines >"$work/windows.txt"
diff -u "$work/linux.txt" "$work/windows.txt"
# The same from a folder named outside any ANSI code page, the archives
# given with their full Windows paths.
other="$work/Übung Кириллица €"
mkdir -p "$other"
cp -r build/win/project/work/Einstellungen build/win/project/work/Demo/*.big "$other/"
(cd "$other" && wine "$dump" "$(winepath -w "$other/Morvane_Demo.big")" "$(winepath -w "$other/_____english_ini.big")" \
  "${objects[@]}") | lines >"$work/windows-other.txt"
diff -u "$work/linux.txt" "$work/windows-other.txt"
echo "Windows build: core tests and morvane-dump.exe under wine match the Linux build ($(wc -l <"$work/linux.txt") lines)"
