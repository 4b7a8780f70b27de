#!/usr/bin/env bash
# Builds the web preset (the core, the tools and the core tests for
# WebAssembly with emscripten, and the page's module) and checks it under
# node: every core test program once with all its tests (a test that needs
# threads or named pipes skips there and says why), then morvane-report.js
# against the native morvane-report on a table of demo cases, byte for byte,
# and the module's start and one load through its bridge. Needs the Linux dev
# build (scripts/test.sh makes it first): its morvane-report prints the
# expected output.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
jobs=$(nproc)

bash scripts/install-deps.sh --web
export NODE_PATH=/usr/share/nodejs
node=(node --no-experimental-fetch)
work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-web.XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

# The core tests, one node start per program, in the folder ctest runs them in.
mapfile -t programs < <(find build/web/tests -maxdepth 1 -name 'test_*.js' | sort)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no test programs in build/web/tests" >&2
  exit 1
fi
for js in "${programs[@]}"; do
  name=$(basename "$js" .js)
  rc=0
  (cd build/web/tests && timeout 1800 "${node[@]}" "$src/$js") >"$work/$name.log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ] || ! grep -aq '^\[  PASSED  \]' "$work/$name.log"; then
    tail -n 80 "$work/$name.log"
    echo "$name failed under node (exit code $rc)" >&2
    exit 1
  fi
  echo "$name: $(grep -a '^\[  PASSED  \]' "$work/$name.log")"
  # Each skipped test with the reason it gave.
  grep -a -B1 '^\[  SKIPPED \] .*(' "$work/$name.log" | grep -av '^\[  SKIPPED \]\|^--$' | sed "s/^/  $name skips: /" || true
done

# morvane-report.js against the native morvane-report: the same panes, byte
# for byte, for every case.
native=build/dev/morvane-report
if [ ! -x "$native" ]; then
  echo "$native is missing: build the dev preset first" >&2
  exit 1
fi
# Both in the dev build's working folder, whose Einstellungen they read.
dir=build/dev/work
main=Demo/Morvane_Demo.big
english=Demo/_____english_ini.big
cases=(
  "--unit VarnSwordsman --horde VarnSwordsmanHorde"
  "--unit VarnSwordsman --horde VarnSwordsmanHorde --lang en --format json"
  "--unit VarnSwordsman --horde VarnSwordsmanHorde --level 3 --upgrade Upgrade_VarnForgedBlades --stance 0"
  "--unit VarnMarshalOrren --level 5 --stance 2 --ability 1 --qyx"
  "--unit VarnSeerIlva --ability 2 --lang en"
  "--unit AshenWarlordGrask --ability 1"
  "--unit AshenSpellbook --ability 1"
  "--unit VarnKnight --horde VarnKnightHorde --unit2 AshenRaider --horde2 AshenRaiderHorde --level2 2 --matchup"
  "--unit VarnArcher --horde VarnArcherHorde --against-all --lang en"
  "--unit NoSuchUnit"
)
n=0
for c in "${cases[@]}"; do
  n=$((n + 1))
  read -r -a args <<<"$c"
  rc_native=0 rc_web=0
  (cd "$dir" && "$src/$native" "$main" "$english" "${args[@]}") >"$work/native.out" 2>/dev/null || rc_native=$?
  (cd "$dir" && "${node[@]}" "$src/build/web/morvane-report.js" "$main" "$english" "${args[@]}") >"$work/web.out" \
    2>/dev/null || rc_web=$?
  if [ "$rc_native" -ne "$rc_web" ] || ! cmp -s "$work/native.out" "$work/web.out"; then
    echo "morvane-report.js differs from morvane-report for: $c (exit codes $rc_native, $rc_web)" >&2
    diff "$work/native.out" "$work/web.out" | head -n 20 >&2 || true
    exit 1
  fi
done
echo "morvane-report.js: the same output as morvane-report in $n cases"

# The module: it starts, takes a load of the demo archives through its file
# system and shows a unit.
"${node[@]}" web/bridge/smoke.mjs build/web/web/bridge/morvane-web.js "$dir/$main" "$dir/$english"
