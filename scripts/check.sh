#!/usr/bin/env bash
# The quick checks before any build (seconds): every C++ source formatted
# with the project's .clang-format, the include rules of src/, tools/ and
# tests/ (no include from a higher layer, no circle of includes; see
# scripts/check-includes.py), that every field of the database's records
# starts with a value, and the size of the functions in the files changed
# against main (clang-tidy, see scripts/check-functions.py). Prints every
# fault and fails when there is one.
#
#   bash scripts/check.sh
#
# A file that fails the format check is mended with "clang-format -i FILE".
# scripts/install-hooks.sh makes git run this before every commit.
set -uo pipefail
cd "$(dirname "$0")/.."
failed=0

# The tracked sources (every source when this is not a git checkout).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' \
    'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
else
  mapfile -t files < <(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi

echo "== format: ${#files[@]} files, $(clang-format --version | head -n 1)"
log=$(mktemp)
trap 'rm -rf "$log"' EXIT
if ! clang-format --style=file --dry-run -Werror "${files[@]}" >"$log" 2>&1; then
  mapfile -t bad < <(grep -oE '^[^:]+\.(cpp|h):[0-9]+' "$log" | cut -d: -f1 | uniq | sort -u)
  for f in "${bad[@]}"; do
    echo "$f: not formatted, first at line $(grep -m 1 -oE "^$f:[0-9]+" "$log" | cut -d: -f2)"
  done
  # clang-format's own message for the first few places.
  head -n 12 "$log"
  echo "format: ${#bad[@]} file(s) to mend with \"clang-format -i FILE\""
  failed=1
fi

echo "== includes: layers and circles of src/, layers of tools/ and tests/"
python3 scripts/check-includes.py . || failed=1

# A record's field without an initialiser (a tracked value left out) would
# start as whatever the memory held: clang-tidy's member-init check over
# the units of src/model, their headers included, one file per core.
echo "== records: every field of a record starts with a value"
if command -v clang-tidy >/dev/null 2>&1; then
  printf '%s\n' src/model/*.cpp | xargs -P 4 -I{} clang-tidy --quiet --header-filter='src/model/.*' \
    --checks='-*,cppcoreguidelines-pro-type-member-init' {} -- -std=c++20 -Isrc >"$log" 2>&1
  if grep -E ': (warning|error):' "$log" | sort -u | grep .; then
    echo "records: give each field above its start value beside it (docs/DEVELOPING.md)"
    failed=1
  fi
else
  echo "records: clang-tidy is not installed (bash scripts/install-deps.sh), not checked"
fi

echo "== functions: size and cognitive complexity of the changed files"
python3 scripts/check-functions.py || failed=1

if [ "$failed" -ne 0 ]; then
  echo "check: failed" >&2
  exit 1
fi
echo "check: passed"
