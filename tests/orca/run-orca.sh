#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays keys to the game beside a real Orca screen reader and writes down what Orca spoke
# after each step. Everything runs private to this run, in namespaces of its own: an X
# server, a window manager, a D-Bus session with the accessibility bus, speech-dispatcher
# writing to ALSA's null device, Orca, and the game in a folder of its own (for its
# statistics file).
#   run-orca.sh [-w FOLDER] [-s SEED] [-l LOCALE] [-a AWAITED]... GAME OUTPUT STEP...
# Each STEP is one or more xdotool key names pressed in turn ("Tab", "shift+Tab", "F2",
# "Return space"), or a mouse action on places named by their accessible names, each a Python
# regular expression: "mouse click NAME", "mouse click*6 NAME", "mouse dclick NAME", "mouse
# drag NAME => NAME"; optionally followed by tabs and the texts awaited after it, each a Perl
# regular expression: the step ends once they have all been spoken and Orca has then stood
# still for a moment, or after a limit that grows with how long Orca took to start on this
# machine (45 s for a start of 5 s or less). -a gives what is awaited as the window opens.
# -l runs Orca, speech-dispatcher and the game in that locale (default C.UTF-8), Orca with its
# voice in the locale's language; one the system lacks is compiled for the run (localedef).
# OUTPUT gets a first line with Orca's version, then one line per step, the first for
# start-up: the texts Orca spoke, joined by " | ". FOLDER (default: a new temporary folder)
# keeps Orca's whole log, orca.log, for a look after a failure, run.log with the time of each
# stage, and scale, the factor of every limit, as soon as it is known. Exit status 77: Orca is
# not installed; 1: anything else the run needs is missing or fails, with the reason.
set -uo pipefail

work=""
seed=1
locale_name=C.UTF-8
awaited=()
while getopts "w:s:l:a:" option; do
    case $option in
    w) work=$OPTARG ;;
    s) seed=$OPTARG ;;
    l) locale_name=$OPTARG ;;
    a) awaited+=("$OPTARG") ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -lt 2 ]; then
    echo "usage: $0 [-w FOLDER] [-s SEED] [-l LOCALE] [-a AWAITED]... GAME OUTPUT STEP..." >&2
    exit 2
fi
game=$(realpath "$1")
output=$(realpath -m "$2")
shift 2

if ! command -v orca >/dev/null; then
    echo "Orca is not installed (bash scripts/test.sh installs it)" >&2
    exit 77
fi
for tool in Xvfb openbox dbus-daemon dbus-send script xdotool xprop speech-dispatcher unshare \
    /usr/bin/python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "run-orca: missing program: $tool (bash scripts/test.sh installs it)" >&2
        exit 1
    fi
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "run-orca: missing program: $launcher (at-spi2-core)" >&2 && exit 1; }

if [ -z "${RUN_ORCA_INSIDE:-}" ]; then
    if [ -z "$work" ]; then
        work=$(mktemp -d /tmp/run-orca.XXXXXX)
    else
        rm -rf "$work" && mkdir -p "$work"
    fi
    # The run goes into namespaces of its own: its Orca sees no other Orca of this user (Orca
    # refuses to start beside one), its X server and buses are out of reach of other programs'
    # (X and D-Bus listen on abstract sockets too), and every program it started ends with it.
    namespaces=(--pid --fork --kill-child --mount-proc --net)
    [ "$(id -u)" -ne 0 ] && namespaces=(--user --map-root-user "${namespaces[@]}")
    if ! why=$(unshare "${namespaces[@]}" true 2>&1); then
        echo "run-orca: cannot make the run's namespaces (unshare ${namespaces[*]}): $why" >&2
        exit 1
    fi
    options=()
    for text in "${awaited[@]}"; do options+=(-a "$text"); done
    RUN_ORCA_INSIDE=1 exec unshare "${namespaces[@]}" "$(realpath "$0")" \
        -w "$(realpath "$work")" -s "$seed" -l "$locale_name" "${options[@]}" "$game" "$output" "$@"
fi
unset RUN_ORCA_INSIDE
log=$work/orca.log

# The programs this run started, stopped in the reverse order by the trap, whatever happens;
# anything else they started ends with this script, the first process of the namespace.
pids=()
cleanup() {
    local i pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill -TERM "$pid" 2>/dev/null || continue
        for _ in $(seq 30); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    note "stopped"
    return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() {
    echo "run-orca: $*" >&2
    exit 1
}

# Polls a command every 0.1 s until it succeeds, for at most the given seconds of the clock.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    while [ "$SECONDS" -lt "$deadline" ]; do
        "$@" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
nonempty() { [ -s "$1" ]; }
in_log() { grep -aq -- "$1" "$log"; }
# A line with the time into the run's own log, to see where the time goes.
note() { echo "$(date +%T.%N | cut -c1-12) $*" >>"$work/run.log"; }

lines() { wc -l <"$log"; }

# The centre of the place whose accessible name matches, on the screen: "X Y". Orca's own
# Python has the accessibility bindings.
here=$(dirname "$(realpath "$0")")
place_at() {
    /usr/bin/python3 "$here/locate.py" "$1"
}

# A mouse action of a step: clicks (as many as asked), a double-click, or a drag from the
# centre of one place to the centre of another, in steps, as a hand moves. Clicks in a row
# fall 12 pixels apart, further than a double-click may stray, so none makes a double-click.
mouse() {
    local action=$1 count=1 from to at x y tx ty i
    shift
    local names="$*"
    case $action in
    click\**) count=${action#click\*} action=click ;;
    esac
    case $action in
    click | dclick)
        at=$(place_at "$names") || fail "no place on screen named: $names"
        read -r x y <<<"$at"
        if [ "$action" = dclick ]; then
            xdotool mousemove --sync "$x" "$y" click --repeat 2 --delay 120 1 ||
                fail "xdotool could not double-click"
        else
            for ((i = 0; i < count; i++)); do
                xdotool mousemove --sync $((x - 6 + 12 * (i % 2))) "$y" click 1 ||
                    fail "xdotool could not click"
            done
        fi
        ;;
    drag)
        from=${names%% => *} to=${names##* => }
        at=$(place_at "$from") || fail "no place on screen named: $from"
        read -r x y <<<"$at"
        at=$(place_at "$to") || fail "no place on screen named: $to"
        read -r tx ty <<<"$at"
        xdotool mousemove --sync "$x" "$y" mousedown 1 || fail "xdotool could not press"
        for i in 1 2 3 4 5 6 7 8; do
            xdotool mousemove --sync $((x + (tx - x) * i / 8)) $((y + (ty - y) * i / 8)) ||
                fail "xdotool could not move the mouse"
        done
        xdotool mouseup 1 || fail "xdotool could not release"
        ;;
    *) fail "no such mouse action: $action" ;;
    esac
}

# Orca's log lines but those of events it drops at once for their role, such as the name
# changes of the status bar's clock each second, and the blank lines between events.
busy_lines() {
    grep -a -v -c -e 'accessible-name for \[label |' -e 'Ignoring event type due to role' \
        -e '^[[:space:]]*$' "$log"
}

# Every limit after Orca's start is a number of seconds times this factor: how long Orca took
# to start, in units of 5 s, and at least 1. A loaded machine gets longer limits.
scale=1

# Waits until Orca's log has stood still for 0.6 s, for at most the given seconds: Orca
# logs every event it hears of, so the game has done what the keys asked and Orca has said
# all it will say about it.
settle() {
    local seconds=$1 count last=-1 quiet=0 deadline=$((SECONDS + $1))
    while [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.1
        count=$(busy_lines)
        if [ "$count" = "$last" ]; then
            quiet=$((quiet + 1))
            [ $quiet -ge 6 ] && return 0
        else
            quiet=0
            last=$count
        fi
    done
    echo "run-orca: Orca did not settle within $seconds s" >&2
}

# Waits until each awaited text (a Perl regular expression) has been spoken since the given
# log line, for at most 45 s times the scale in all, and then until Orca has stood still:
# what a step awaits has come, and whatever else it says about the step too. Orca 48 on a
# loaded machine may take half a minute over a window with many parts, the help's.
await() {
    local from=$1 text deadline=$((SECONDS + 45 * scale))
    shift
    for text in "$@"; do
        while ! spoken "$from" | grep -Pq -- "$text"; do
            if [ "$SECONDS" -ge "$deadline" ]; then
                echo "run-orca: not heard within $((45 * scale)) s: $text" >&2
                break
            fi
            sleep 0.1
        done
    done
    settle $((15 * scale))
}

# The texts spoken from the given log line on, one step's line of the output.
spoken() {
    # The log comes through a terminal, with a carriage return ending each line.
    tail -n +"$1" "$log" | tr -d '\r' | grep -a "SPEECH OUTPUT: '" |
        sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/'[[:space:]]*{.*}[[:space:]]*$//" \
            -e "s/'[[:space:]]*$//" |
        awk '{ printf "%s%s", (NR > 1 ? " | " : ""), $0 } END { print "" }'
}

export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$work/game"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS LANGUAGE
if [ "$locale_name" != C.UTF-8 ] &&
    ! locale -a 2>/dev/null | grep -qix "$(echo "${locale_name%%.*}.utf-*8")"; then
    mkdir -p "$work/locale"
    localedef -i "${locale_name%%.*}" -f UTF-8 "$work/locale/$locale_name" >"$work/localedef.log" 2>&1
    [ -d "$work/locale/$locale_name" ] ||
        fail "cannot compile the locale $locale_name: $(cat "$work/localedef.log") (package locales)"
    export LOCPATH=$work/locale
fi
export LC_ALL=$locale_name LANG=$locale_name

# The X server's sockets in a folder of this run's own; with no other X server in sight, it
# needs no lock file (which would be shared with the machine's). It must not reset when its
# last client leaves, as it would after the first check that it answers.
mkdir -p "$work/x11" && chmod 1777 "$work/x11"
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
mount --bind "$work/x11" /tmp/.X11-unix || fail "could not mount the X socket folder"
export DISPLAY=:1
Xvfb "$DISPLAY" -nolock -noreset -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
display_answers() { xprop -root >/dev/null; }
wait_for 20 display_answers || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
note "X server up"

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
pids+=($!)
wait_for 10 nonempty "$work/bus" || fail "the D-Bus session did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus, with accessibility switched on as a desktop does for a screen reader.
"$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
a11y() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"; }
wait_for 10 a11y org.a11y.Bus.GetAddress >/dev/null || fail "the accessibility bus did not start"
a11y org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null || fail "could not switch accessibility on"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 10 wm_running || fail "openbox did not start: $(cat "$work/openbox.log")"

# Speech goes nowhere: no sound server is needed, and speech-dispatcher never waits for one.
{
    cat /etc/speech-dispatcher/speechd.conf
    echo 'AudioOutputMethod "alsa"'
    echo 'AudioALSADevice "null"'
    [ "$locale_name" = C.UTF-8 ] || echo "DefaultLanguage \"${locale_name%%_*}\""
} >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path default >"$work/speechd.log" 2>&1 &
pids+=($!)
wait_for 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    fail "speech-dispatcher did not start"
note "buses, window manager and speech up"

# Orca writes its log in blocks to a file, but line by line to a terminal: script gives it one.
# Its start is the measure of the machine: the limits of the run grow with it.
orca_launched=$(date +%s%N)
script -q -f -c "echo \$\$ >'$work/orca.pid'; exec orca --debug-file=/dev/stdout" "$log" \
    </dev/null >/dev/null 2>&1 &
pids+=($!)
wait_for 60 nonempty "$work/orca.pid" || fail "Orca did not start"
pids+=("$(cat "$work/orca.pid")")
# Its first words say that it is on, in the locale's language ("Screen reader on.").
wait_for 300 in_log "SPEECH OUTPUT: '" || fail "Orca did not start"
# Orca 43 logs that its start is complete; Orca 48 that its event loop starts.
started() { in_log "ORCA: Startup complete" || in_log "Starting Atspi main event loop"; }
wait_for 300 started || fail "Orca did not finish starting"
orca_start_ms=$((($(date +%s%N) - orca_launched) / 1000000))
scale=$(((orca_start_ms + 4999) / 5000))
[ "$scale" -ge 1 ] || scale=1
echo "$scale" >"$work/scale"
note "Orca up in $orca_start_ms ms: limits times $scale"

start=$(($(lines) + 1))
(cd "$work/game" && exec env QT_QPA_PLATFORM=xcb "$game" "$seed" >"$work/game.log" 2>&1) &
game_pid=$!
pids+=($game_pid)
window_active() { tail -n +"$start" "$log" | grep -aq 'window:activate for \[frame'; }
wait_for $((30 * scale)) window_active || fail "the game's window was not activated"
note "game's window active"
await "$start" "${awaited[@]}"
note "game up"
orca --version | head -n 1 >"$output"
spoken "$start" >>"$output"

for step in "$@"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the step: $step"
    start=$(($(lines) + 1))
    IFS=$'\t' read -r -a parts <<<"$step"
    read -r -a keys <<<"${parts[0]}"
    if [ "${keys[0]}" = mouse ]; then
        mouse "${keys[@]:1}"
        note "mouse action done"
    else
        xdotool key --delay 150 "${keys[@]}" || fail "xdotool could not press: ${parts[0]}"
    fi
    await "$start" "${parts[@]:1}"
    note "step done: ${parts[0]}"
    spoken "$start" >>"$output"
done
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the last step"
note "stopping"
exit 0
