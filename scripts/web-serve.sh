#!/usr/bin/env bash
# Builds the web program and serves it on 127.0.0.1 (port from PORT,
# default 8765); the address is printed. Ctrl+C ends it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-build.sh
exec node web/serve.mjs build/web-page/static
