#!/usr/bin/env bash
# The start-up load of a modification the size of a real one, in CPU time
# against "wc -l" over the same archive: the cost of merely reading every
# line of the file once, which a load cannot undercut. The goal is a load of
# at most ten times that.
#
#   bash bench/bench_load.sh [BUILD_DIR [OBJECTS [RUNS]]]
#
# BUILD_DIR is a release build (default build/release, made by
# "cmake --preset release && cmake --build --preset release"); OBJECTS the
# size of the generated modification (default 11100, an archive of about
# 34 MB); RUNS the number of runs of each, whose median counts (default 7).
# Both archives are generated into a temporary folder and read once before
# the runs, so that both sides find the file in the system's cache. CPU is
# user plus system time of the whole process, a fresh process per run.
set -euo pipefail

build=$(cd "${1:-build/release}" && pwd)
objects=${2:-11100}
runs=${3:-7}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/morvane-gen" "$objects" "$dir/main.big" "$dir/english.big" >/dev/null
mkdir -p "$dir/Einstellungen"
printf 'DamageNugget\r\nDOTNugget\r\nMetaImpactNugget\r\nProjectileNugget\r\n' >"$dir/Einstellungen/NuggetList.txt"
cat "$dir/main.big" "$dir/english.big" >/dev/null

# CPU milliseconds (user + system) of one run of the command.
cpu_ms() {
    local TIMEFORMAT='%3U %3S' t
    t=$( { time "$@" >/dev/null 2>&1; } 2>&1 )
    awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%.0f\n", (a[1] + a[2]) * 1000 }'
}

# Wall milliseconds of one run of the command: the load reads with up to
# three threads, so that a player waits for less than its CPU time.
wall_ms() {
    local TIMEFORMAT='%3R' t
    t=$( { time "$@" >/dev/null 2>&1; } 2>&1 )
    awk -v t="$t" 'BEGIN { printf "%.0f\n", t * 1000 }'
}

# The median of RUNS runs of the command, in milliseconds: CPU, or with
# MEASURE=wall_ms the wall time.
median_ms() {
    local i
    for ((i = 0; i < runs; ++i)); do "${MEASURE:-cpu_ms}" "$@"; done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

cd "$dir"
wc_ms=$(median_ms wc -l main.big)
load_ms=$(median_ms "$build/bench/bench_load" --once main.big english.big)
load_wall_ms=$(MEASURE=wall_ms median_ms "$build/bench/bench_load" --once main.big english.big)
mb=$(awk -v b="$(wc -c <main.big)" 'BEGIN { printf "%.1f", b / 1e6 }')
ratio=$(awk -v l="$load_ms" -v w="$wc_ms" 'BEGIN { printf "%.1f", (w > 0 ? l / w : 0) }')
echo "archive: $objects objects, $mb MB (and its English string table)"
echo "wc -l:   $wc_ms ms CPU (median of $runs)"
echo "load:    $load_ms ms CPU, $load_wall_ms ms wall (medians of $runs)"
echo "ratio:   $ratio (goal: at most 10)"
