#!/usr/bin/env bash
# Builds the program and starts it on the bundled demo data, in the
# prepared working directory build/dev/work.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
cd build/dev/work
exec ../morvane "$@"
