#!/usr/bin/env bash
# The window's pictures in docs/ on a generated modification (morvane-gen),
# at 1366 x 768 and 1920 x 1080, drawn by the real window system under a
# virtual X server: a generated hero at level 3 with his rally switched on.
#
#   bash scripts/screenshots.sh [OUT_DIR]     (default: docs)
#
# Needs the dev preset built and xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=$(cd "${1:-docs}" && pwd)
BIN=$(pwd)/${BUILD:-build/dev}
[ -x "$BIN/tests/test_app" ] || { echo "missing $BIN/tests/test_app: build the dev preset first" >&2; exit 1; }
MR_SCREENSHOTS="$OUT" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$BIN/tests/test_app" --gtest_filter='WindowTest.ScreenshotsOfAGeneratedModification'
ls -l "$OUT"/window_1366x768.png "$OUT"/window_1920x1080.png
