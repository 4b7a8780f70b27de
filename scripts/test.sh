#!/usr/bin/env bash
# Checks the sources, builds everything and runs every test: first the
# quick checks of scripts/check.sh (format, include layers), then the whole
# program (window tests offscreen), then the core for WebAssembly under node
# (scripts/test-web.sh) and the web page in headless Chromium
# (scripts/web-build.sh, scripts/web-test.sh), then the core tests again
# under ASan and UBSan and on the portable eight-byte path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check.sh
jobs=$(nproc)
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --preset dev -j "$jobs"
bash scripts/test-web.sh
bash scripts/web-build.sh
bash scripts/web-test.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
# The core and its tests once more on the eight-byte path that processors
# without SSE2 take (ARM64, WebAssembly): no window, no benchmarks.
cmake --preset portable >/dev/null
cmake --build --preset portable -j "$jobs"
ctest --preset portable -j "$jobs"
bash scripts/test-windows.sh
bash scripts/fuzz-smoke.sh
