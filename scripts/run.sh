#!/usr/bin/env bash
# Builds the optimised program (with the window) and starts it on the
# bundled demo data, in the prepared working directory build/release/work.
# The Debug build under build/dev stays for the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target morvane workdir demo_archives
cd build/release/work
exec ../morvane "$@"
