#!/usr/bin/env bash
# Builds the fuzz targets (the "fuzz" preset: clang, libFuzzer, ASan and
# UBSan) and runs each one briefly on its seed corpus in fuzz/corpus, about
# a minute in all, so that a change that makes a target crash, hang or trip
# a sanitizer shows at once. Longer runs: FUZZ_SECONDS=600 scripts/fuzz-smoke.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --fuzz
seconds=${FUZZ_SECONDS:-15}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
for src in fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  mkdir -p "$work/$name" "fuzz/corpus/$name"
  echo "== $name: ${seconds} s"
  # New inputs go to the scratch folder; the seeds in the tree stay as they are.
  if ! "build/fuzz/fuzz/$name" -dict=fuzz/ini.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$work/$name" "fuzz/corpus/$name" \
      >"$work/$name.log" 2>&1; then
    tail -n 60 "$work/$name.log"
    echo "$name failed; the input is in $artifacts" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$work/$name.log" || true
done
