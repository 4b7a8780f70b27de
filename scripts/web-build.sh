#!/usr/bin/env bash
# Builds the web program: the core as WebAssembly (the `web` preset) and
# the page around it, into
#   build/web-page/static/                      the folder any static host serves
#   build/web-page/morvane-razezado.html        one file with everything inside, opens from disk
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --web
bash scripts/install-deps.sh --page
# emcc finds acorn through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cmake --preset web >/dev/null
cmake --build --preset web -j "${MR_JOBS:-$(nproc)}"
cd web
# The packages exactly as package-lock.json names them, once per change of it.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
npx tsc --noEmit -p .
npx vite build --logLevel warn
npx vite build --mode single --logLevel warn
mv -f ../build/web-page/single/index.html ../build/web-page/morvane-razezado.html
rmdir ../build/web-page/single
echo "Web page: build/web-page/static/ (static folder), build/web-page/morvane-razezado.html (one file)"
