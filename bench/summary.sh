#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the benchmark's table from the figures bench/run.sh (or bench/wine.sh) left in its
# output folder: each figure of the game beside the floor's, with the ratio and the figure to
# reach. The rows of the probes appear where the probes ran.
#   bash bench/summary.sh OUTPUT_FOLDER
set -euo pipefail
out=$1
figures=$(cat "$out"/*.txt "$out"/celebration-rss.txt 2>/dev/null | grep -E '^[a-z0-9_]+=' || true)
# Four significant digits are plenty for figures that move by several per cent.
short() { awk -v v="$1" 'BEGIN { if (v ~ /^-?[0-9.]+$/) printf "%.4g", v; else printf "%s", v }'; }
value() { short "$(sed -n "s/^$1=//p" <<<"$figures" | head -1)"; }

# Medians of the measured (not warm-up) runs of one label in runs.tsv.
median() { # label column
    awk -F'\t' -v label="$1" -v column="$2" '
        NR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }
        $1 == label && $3 == 0 && $(col[column]) ~ /^[0-9.]+$/ { v[++n] = $(col[column]) }
        END {
            if (!n) { print "NA"; exit }
            for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
            print (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        }' "$out/whole/runs.tsv"
}
mib() { awk -v k="$1" 'BEGIN { if (k == "NA") print "NA"; else printf "%.1f", k / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "NA" || b == "NA" || b == 0) print "-"; else printf "%.2f", a / b }'; }
row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }

runs=$(awk -F'\t' 'NR > 1 && $1 == "floor" && $3 == 0' "$out/whole/runs.tsv" | wc -l)
load=$(awk -F'\t' 'NR > 1 { s += $4; n++ } END { printf "%.2f", s / n }' "$out/whole/runs.tsv")
echo "Medians of $runs interleaved runs per program (load average during the runs: $load)."
echo
row "figure" "floor" "game" "game / floor" "to reach"
row "---" "---" "---" "---" "---"

fm=$(short "$(median floor map_ms)") gm=$(short "$(median game map_ms)")
row "start-up: exec to first window mapped (ms)" "$fm" "$gm" "$(ratio "$gm" "$fm")" "<= 1.2 x"
fr=$(median floor rss_kib) gr=$(median game rss_kib) dr=$(median dealt rss_kib)
row "memory 3 s after the window maps (MiB RSS)" "$(mib "$fr")" "$(mib "$gr")" "$(ratio "$gr" "$fr")" "<= 1.25 x"
row "memory after a deal (MiB RSS)" "$(mib "$fr")" "$(mib "$dr")" "$(ratio "$dr" "$fr")" "<= 1.4 x"
row "idle CPU before the first deal (ms / 10 s)" "$(short "$(median floor idle_cpu_ms)")" \
    "$(short "$(median game idle_cpu_ms)")" "-" "0"
row "a Qt timer waking each second and doing nothing (ms / 10 s): what 10 wake-ups cost in Qt here" \
    "$(short "$(median floor-wake idle_cpu_ms)")" "-" "-" "-"
fc=$(short "$(median floor-clock idle_cpu_ms)") dc=$(short "$(median dealt idle_cpu_ms)")
row "idle CPU, game dealt, clock running (ms / 10 s; floor: one label set each second)" \
    "$fc" "$dc" "$(ratio "$dc" "$fc")" "<= 1.05 x"
fce=$(short "$(median floor-celebrate idle_cpu_ms)") ce=$(short "$(median celebrate idle_cpu_ms)")
row "celebration CPU (ms / 10 s; floor: the same picture drawn at the same rhythm)" \
    "$fce" "$ce" "$(ratio "$ce" "$fce")" "<= 1.1 x"
hf=$(short "$(median floor-celebrate helper_idle_cpu_ms)") hc=$(short "$(median celebrate helper_idle_cpu_ms)")
row "processes the program started (under Wine: the Wine server and Wine's services), their CPU while the celebration runs (ms / 10 s)" \
    "$hf" "$hc" "-" "-"
if [ -e "$out/celebration-rss.txt" ]; then
    r5=$(value celebration_rss_kib_at_5s) r15=$(value celebration_rss_kib_at_15s)
    r60=$(value celebration_rss_kib_at_60s)
    row "celebration memory at 5 / 15 / 30 / 45 / 60 s (MiB RSS)" "$(mib "$fr")" \
        "$(for s in 5 15 30 45 60; do printf '%s ' "$(mib "$(value "celebration_rss_kib_at_${s}s")")"; done)" \
        "$(ratio "$r60" "$fr")" "flat (15 to 60 s: $(awk -v a="$r15" -v b="$r60" 'BEGIN { printf "%+d KiB", b - a }'))"
fi

# The probes, run on Linux only.
[ -e "$out/celebration.txt" ] || exit 0
row "a program with no framework waking each second, C and poll() (ms / 10 s): this machine's wake-ups" \
    "$(value wake_cpu_ms_per_10s)" "-" "-" "-"
ct=$(value clock_tick_cpu_us_median) pt=$(value clock_plain_window_tick_cpu_us_median)
row "clock tick inside the program, timer and event loop left out (us; floor: a plain window's status label set the same way)" \
    "$pt" "$ct" "$(ratio "$ct" "$pt")" "-"
row "clock tick: area repainted (px; floor: the clock panel)" "$(value clock_panel_px)" \
    "$(value clock_painted_px_median)" "-" "its panel only (ticks outside: $(value clock_ticks_painting_outside))"
tick=$(value celebration_tick_cpu_us_median) plain=$(value celebration_plain_window_tick_cpu_us_median)
row "celebration tick inside the program, timer and event loop left out (us; floor: the same pictures in a plain window, measured the same way)" \
    "$plain" "$tick" "$(ratio "$tick" "$plain")" "-"
alone=$(value celebration_drawing_alone_cpu_us) caption=$(value celebration_drawing_with_caption_cpu_us)
row "celebration tick's drawing alone on plain images, without / with the caption's letters (us)" \
    "$alone / $caption" "$tick" "$(ratio "$tick" "$alone") / $(ratio "$tick" "$caption")" "<= 2 x"
# The whole program's CPU over what its 200 ticks cost inside it: the rest is waking up,
# the event loop and the display's round trips, which the floor's program pays alike.
over() { awk -v c="$1" -v t="$2" 'BEGIN { if (t > 0) printf "%.4g / %.4g = %.1f", c, t * 0.2, c / (t * 0.2); else print "-" }'; }
row "celebration CPU over its ticks: CPU over 10 s / 200 ticks inside the program (ms; floor: its CPU over the plain window's ticks)" \
    "$(over "$fce" "$plain")" "$(over "$ce" "$tick")" "-" "-"
fi=$(sed -n 's/^celebration_instructions_per_tick_floor=//p' <<<"$figures")
gi=$(sed -n 's/^celebration_instructions_per_tick_game=//p' <<<"$figures")
row "celebration: instructions per tick, callgrind, the whole program over 10 s (floor: the same picture drawn at the same rhythm)" \
    "$fi" "$gi" "$(ratio "$gi" "$fi")" "-"
row "celebration tick: area repainted (px; floor: the new picture)" \
    "$(value celebration_picture_px)" "$(value celebration_painted_px_median)" "-" \
    "the picture only (ticks outside: $(value celebration_ticks_painting_outside))"
moves=$(value drag_moves)
ti=$(value drag_instructions_total) mi=$(value drag_instructions_control_move)
row "drag: instructions per move, callgrind (floor: Qt moving the control)" \
    "$(awk -v m="$mi" -v n="$moves" 'BEGIN { printf "%.0f", m / n }')" \
    "$(awk -v t="$ti" -v n="$moves" 'BEGIN { printf "%.0f", t / n }')" "$(ratio "$ti" "$mi")" "-"
row "drag: allocations per move in the handler (floor: Qt moving the control)" \
    "$(value drag_control_move_allocs_per_move)" "$(value drag_handler_allocs_per_move)" "-" \
    "none of its own ($(value drag_handler_own_allocs_per_move))"
row "drag: allocations per move, event delivery / repaint (Qt)" "-" \
    "$(value drag_delivery_allocs_per_move) / $(value drag_repaint_allocs_per_move)" "-" "-"
row "drag: area repainted per move (px; floor: the card's old and new area)" \
    "$(value drag_card_old_new_px_median)" "$(value drag_painted_px_median)" "-" \
    "old and new area only (moves outside: $(value drag_moves_painting_outside))"

for scale in 1x 2x; do
    f=$(grep -E '^rhythm_' "$out/rhythm-$scale.txt" || true)
    get() { short "$(sed -n "s/^$1=//p" <<<"$f")"; }
    row "deal at scale $scale: first card placed to last card painted (ms)" "1400" \
        "$(get rhythm_total_ms)" "$(ratio "$(get rhythm_total_ms)" 1400)" "about 1.4 s"
    row "deal at scale $scale: interval between cards, median / max (ms)" "50" \
        "$(get rhythm_interval_median_ms) / $(get rhythm_interval_max_ms)" "-" "50"
    row "deal at scale $scale: cards painted before the next is placed" "28" \
        "$(get rhythm_painted_before_next)" "-" "all 28"
done
