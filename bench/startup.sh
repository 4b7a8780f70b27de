#!/usr/bin/env bash
# Start-up of the window on a large generated modification, under a virtual
# X server: how long until the first frame of the window is painted, how
# long until the load message appears (the load is over), and how many
# different frames the screen showed in between (the window repaints and
# the progress bar moves while the archives are read).
#
#   bash bench/startup.sh [objects] [screen]     (defaults: 40000 1366x768)
#
# Needs the release preset built (cmake --preset release && cmake --build
# --preset release) and xvfb, imagemagick and x11-utils
# (bash scripts/install-deps.sh --startup).
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:-40000}
SCREEN=${2:-1366x768}
BIN=$(pwd)/${BUILD:-build/release}
for t in morvane morvane-gen; do
  [ -x "$BIN/$t" ] || { echo "missing $BIN/$t: build the release preset first" >&2; exit 1; }
done
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
cp -r data/Einstellungen "$W/"
mkdir -p "$W/mod"
"$BIN/morvane-gen" "$N" "$W/mod/Main.big" "$W/mod/_____english_ini.big" >/dev/null
printf '%s\r\nFehler=0\r\n0\r\n-1\r\n\r\n' "$W/mod/Main.big" >"$W/Einstellungen/Einstellungen.txt"
echo "archive: $(du -h "$W/mod/Main.big" | cut -f1), $N objects, screen $SCREEN"

cat >"$W/measure.sh" <<'INNER'
set -u
cd "$1"
now() { date +%s.%N; }
t0=$(now)
"$2/morvane" >/dev/null 2>&1 &
pid=$!
first=""; loaded=""; frames=0; last=""
while [ -z "$loaded" ]; do
  t=$(now)
  shot=$(import -window root -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32)
  if [ "$shot" != "$last" ]; then frames=$((frames + 1)); last=$shot; fi
  if [ -z "$first" ]; then
    mean=$(import -window root png:- 2>/dev/null | convert png:- -format '%[fx:mean]' info: 2>/dev/null || echo 0)
    if awk "BEGIN{exit !($mean > 0.01)}"; then first=$t; frames=1; fi
  fi
  # The load message is a second top-level window of the program.
  if [ "$(xwininfo -root -children 2>/dev/null | grep -c '("morvane" ')" -ge 2 ]; then loaded=$t; fi
  if awk "BEGIN{exit !($t - $t0 > 300)}"; then echo "gave up after 300 s" >&2; break; fi
done
kill "$pid" 2>/dev/null
awk -v a="$t0" -v f="$first" -v l="$loaded" -v n="$frames" 'BEGIN{
  printf "first painted frame: %.2f s\nload message:        %.2f s\ndifferent frames while loading: %d\n", f - a, l - a, n }'
INNER
xvfb-run -a -s "-screen 0 ${SCREEN}x24" bash "$W/measure.sh" "$W" "$BIN"
