#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# The benchmark. Builds the game and its harness programs (Release), then measures, beside
# the floor (the cheapest Qt 6 Widgets window with the same chrome) in the same run:
# start-up to the first window, memory, idle CPU before and after a deal, the celebration's
# CPU and memory over time, one drag move, and the deal's rhythm at scale 1 and 2.
#
#   bash bench/run.sh [-n RUNS] [-o DIR]
#
# -n: measured runs per program (default 7, after one warm-up); -o: output folder.
# It is not a test: it prints figures and targets, and fails only when it cannot measure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs=7
out=/tmp/ombrisa-bench-$(date +%Y%m%d-%H%M%S)
while getopts "n:o:h" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    o) out=$OPTARG ;;
    *) sed -n '2,10{s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}"; exit 64 ;;
    esac
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

# ------------------------------------------------------------- packages, build ---
"$root/scripts/deps.sh" xvfb x11-utils dbus gcc libx11-dev libxdamage-dev valgrind
build="$root/build-bench"
jobs=$(nproc)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DOMBRISA_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target ombrisarivodozo bench-dealt bench-celebrate bench-probe bench-wake >/dev/null
cmake -S "$root/bench/perf/floor" -B "$build/floor" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/floor" -j"$jobs" >/dev/null
floor="$build/floor/perf-floor"
game="$build/app/ombrisarivodozo"
probe="$build/bench/bench-probe"

# The game keeps its statistics in the folder it starts from: a scratch folder here.
scratch=$(mktemp -d /tmp/ombrisa-bench-run.XXXXXX)
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
    rm -rf "$scratch"
}
trap cleanup EXIT
cd "$scratch"

# ------------------------------------------------ whole programs, side by side ---
echo "== whole programs: $runs runs each, interleaved (about $(((runs + 1) * 5 / 2)) minutes)" >&2
"$root/bench/perf/measure.sh" -n "$runs" -w 1 -o "$out/whole" -b floor \
    floor "$floor" \
    game "$game" \
    floor-wake "$floor wake" \
    floor-clock "$floor clock" \
    dealt "$build/bench/bench-dealt" \
    floor-celebrate "$floor celebrate" \
    celebrate "$build/bench/bench-celebrate" >"$out/whole.txt" 2>"$out/whole.log"

# ------------------------------------------- what a wake-up costs on this machine ---
echo "== a program with no framework, waking each second for 30 s" >&2
"$build/bench/bench-wake" 30 >"$out/wake.txt"

# ----------------------------------------------------- a private X server ---
display=""
for n in $(seq 60 90); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$out/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        if DISPLAY=:$n xdpyinfo >/dev/null 2>&1; then display=:$n; break; fi
        sleep 0.1
    done
    [ -n "$display" ] && break
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
done
[ -n "$display" ] || { echo "run.sh: no free display for Xvfb" >&2; exit 2; }
x_env=(env -i PATH=/usr/bin:/bin HOME="$scratch" LANG=C.UTF-8 DISPLAY="$display")
on_x() { "${x_env[@]}" "$@"; }

# ------------------------------------------------ the celebration over a minute ---
echo "== celebration memory over 60 s" >&2
rss_kib() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$1/status"; }
"${x_env[@]}" "$build/bench/bench-celebrate" >/dev/null 2>&1 & # env execs it: $! is its PID
pid=$!
: >"$out/celebration-rss.txt"
elapsed=0
for at in 5 15 30 45 60; do
    sleep $((at - elapsed))
    elapsed=$at
    echo "celebration_rss_kib_at_${at}s=$(rss_kib "$pid")" >>"$out/celebration-rss.txt"
done
kill -TERM "$pid"
wait "$pid" || true

# ---------------------------------------------------------------- the probes ---
echo "== probes: deal rhythm, clock, celebration, drag" >&2
on_x "$probe" rhythm >"$out/rhythm-1x.txt" 2>/dev/null
on_x QT_SCALE_FACTOR=2 "$probe" rhythm >"$out/rhythm-2x.txt" 2>/dev/null
on_x "$probe" clock 10 >"$out/clock.txt" 2>/dev/null
on_x "$probe" celebration 200 >"$out/celebration.txt" 2>/dev/null
env QT_QPA_PLATFORM=offscreen "$probe" drag 200 >"$out/drag.txt" 2>/dev/null
env QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --toggle-collect='TFormTable::ImageMouseMove*' \
    --callgrind-out-file="$out/drag.callgrind" "$probe" drag 200 >/dev/null 2>"$out/drag-callgrind.log"
{
    echo "drag_instructions_total=$(sed -n 's/^totals: *//p' "$out/drag.callgrind")"
    echo "drag_instructions_control_move=$(callgrind_annotate --inclusive=yes "$out/drag.callgrind" 2>/dev/null |
        grep -m1 'QWidget::move(QPoint const&)' | awk '{gsub(",", "", $1); print $1}')"
} >"$out/drag-instructions.txt"

# The celebration's instructions per tick, the whole program over 10 s, beside the floor's:
# callgrind counts what a program runs whatever else the machine does, where the CPU time
# of two runs of one program can differ by half.
celebration_instructions() { # label command...
    local label=$1 file="$out/celebration-$1.callgrind"
    shift
    "${x_env[@]}" valgrind --tool=callgrind --callgrind-out-file="$file" "$@" \
        >/dev/null 2>"$out/celebration-$label-callgrind.log" &
    local pid=$!
    sleep 15 # valgrind's start, and the game's deal
    callgrind_control -z "$pid" >/dev/null
    sleep 10
    callgrind_control -d "$pid" >/dev/null
    kill -TERM "$pid"
    wait "$pid" || true
    local total ticks
    total=$(sed -n 's/^totals: *//p' "$file.1")
    callgrind_annotate --tree=caller --threshold=100 "$file.1" >"$file.callers" 2>/dev/null
    ticks=$(grep -m1 -o '< ???:QTimer::timerEvent(QTimerEvent\*) ([0-9,]*x)' "$file.callers" |
        tr -dc '0-9')
    echo "celebration_instructions_per_tick_$label=$((total / ticks))"
}
echo "== the celebration's instructions under callgrind" >&2
{
    celebration_instructions floor "$floor" celebrate
    celebration_instructions game "$build/bench/bench-celebrate"
} >"$out/celebration-instructions.txt"

# ------------------------------------------------------------------- summary ---
"$root/bench/summary.sh" "$out" | tee "$out/summary.txt"
echo "all figures and logs: $out" >&2
