#!/usr/bin/env bash
# The page's browser tests: headless Chromium (the one on PATH) driven by
# playwright-core loads the demo archives of the dev build into the built
# page and uses it as a player would. Run after scripts/web-build.sh and
# the dev build (which packs the demo archives).
set -euo pipefail
cd "$(dirname "$0")/.."
demo=build/dev/work/Demo
for f in build/web-page/static/index.html build/web-page/morvane-razezado.html "$demo/Morvane_Demo.big" "$demo/_____english_ini.big"; do
  [ -f "$f" ] || { echo "web-test: $f is missing (run the dev build and scripts/web-build.sh first)" >&2; exit 1; }
done
command -v chromium >/dev/null || { echo "web-test: chromium is not on PATH" >&2; exit 1; }
cd web
node --test --test-concurrency=1 test/
