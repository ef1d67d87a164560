#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# The benchmark's whole-program figures for the Windows build, under Wine: start-up, memory,
# idle CPU before and after a deal, and the celebration's CPU, beside the floor built by the
# same Qt and compiler and run under the same Wine, interleaved, on a private Xvfb.
# `bash scripts/windows.sh --bench` builds the programs into STAGE_FOLDER and runs it.
#   wine.sh STAGE_FOLDER [-n RUNS] [-o OUTPUT_FOLDER]
# -n: measured runs per program (default 7, after one warm-up); -o: output folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
stage="$(cd "$1" && pwd)"
shift
runs=7
out=/tmp/ombrisa-wine-bench-$(date +%Y%m%d-%H%M%S)
while getopts "n:o:h" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    o) out=$OPTARG ;;
    *) sed -n '2,10{s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}"; exit 64 ;;
    esac
done
mkdir -p "$out"
out=$(cd "$out" && pwd)
"$root/scripts/deps.sh" xvfb x11-utils dbus gcc libx11-dev libxdamage-dev wine wine64 >/dev/null

# One Wine prefix for every run, made once: a new one per run would time Wine setting itself
# up. Each run starts its own Wine server, which the run's end stops with the program.
prefix="$stage/../wine-bench"
wine_env=(WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=")
if [ ! -e "$prefix/system.reg" ]; then
    env "${wine_env[@]}" wine wineboot -i >/dev/null 2>&1
    env "${wine_env[@]}" wineserver -w
fi

# The game keeps its statistics in the folder it starts from: a scratch folder here.
scratch=$(mktemp -d /tmp/ombrisa-wine-bench-run.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

extra=()
for variable in "${wine_env[@]}"; do extra+=(-e "$variable"); done
echo "== whole programs under Wine: $runs runs each, interleaved (about $(((runs + 1) * 3)) minutes)" >&2
"$root/bench/perf/measure.sh" -n "$runs" -w 1 -o "$out/whole" -b floor "${extra[@]}" \
    floor "wine $stage/perf-floor.exe" \
    game "wine $stage/ombrisarivodozo.exe" \
    floor-wake "wine $stage/perf-floor.exe wake" \
    floor-clock "wine $stage/perf-floor.exe clock" \
    dealt "wine $stage/bench-dealt.exe" \
    floor-celebrate "wine $stage/perf-floor.exe celebrate" \
    celebrate "wine $stage/bench-celebrate.exe" >"$out/whole.txt" 2>"$out/whole.log"
{
    echo "Under Wine $(wine --version 2>/dev/null | sed 's/^wine-//'), the Windows build's programs."
    "$root/bench/summary.sh" "$out"
} | tee "$out/summary.txt"
echo "all figures and logs: $out" >&2
