#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build's tests under Wine, on a private X server: every test class of the test
# programs under the offscreen platform, then the game as a player gets it, started from the
# zip and from the Start menu entry that the installer makes, each in a fresh Wine prefix.
# scripts/windows.sh runs it after the build.
#   run-tests.sh BUILD_FOLDER QT_FOLDER
set -euo pipefail
build="$1"
qt="$2"
tree="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
version="$(sed -n 's/^project(OmbrisaRivodozo VERSION \([0-9.]*\).*/\1/p' "$tree/CMakeLists.txt")"
package="ombrisarivodozo-$version-win64"
results="$build/test-results"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe="
cross=x86_64-w64-mingw32

# A private X server for Wine's windows, on the first free display.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$display"
cleanup() {
    for prefix in "$build"/wine-*; do
        [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    done
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
done

# A fresh Wine prefix in `folder`.
# A fresh Wine prefix, made in the given locale (default: the caller's), as a Windows set up
# in that language.
new_prefix() {
    local folder="$1" language="${2:-${LANG:-C}}"
    [ -d "$folder" ] && WINEPREFIX="$folder" wineserver -k 2>/dev/null || true
    rm -rf "$folder"
    env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LANG="$language" WINEPREFIX="$folder" \
        wine wineboot -i >/dev/null 2>&1
    WINEPREFIX="$folder" wineserver -w
}

# A Unix path as Wine's Z: drive names it.
# Wine takes the Windows locale from LANG, through the C library: where the system has no
# compiled Italian locale, one is compiled into the build folder and found through LOCPATH.
italian_locale() {
    if ! locale -a 2>/dev/null | grep -qix 'it_IT.utf-*8'; then
        mkdir -p "$build/locale"
        localedef -i it_IT -f UTF-8 "$build/locale/it_IT.UTF-8" 2>/dev/null || true
        export LOCPATH="$build/locale"
    fi
}

windows_path() {
    echo "Z:$1" | sed 's|/|\\|g'
}

# ---- The test programs
#
# Each test class runs alone, as Qt Test writes one class's results to one file. The programs
# find Qt's and the compiler's DLLs through WINEPATH.
run_test_programs() {
    local prefix="$build/wine-tests" program class log failed=0 passed=0 classes=0
    new_prefix "$prefix"
    rm -rf "$results" && mkdir -p "$results"
    local gcc_dir
    gcc_dir="$(dirname "$($cross-g++-posix -print-file-name=libstdc++-6.dll)")"
    export WINEPATH
    WINEPATH="$(windows_path "$qt/bin");$(windows_path "$gcc_dir");$(windows_path "/usr/$cross/lib")"
    # The offscreen platform of a Windows Qt looks for fonts in the fonts folder of its library
    # folder alone: there it finds the Liberation fonts, which fontconfig gives the Linux tests.
    ln -sfn /usr/share/fonts/truetype/liberation2 "$qt/lib/fonts"
    echo "Running the tests under Wine ($(wine --version))"
    while read -r program; do
        # The Italian tests run as an Italian player's Windows starts them, at 1x and at 2x;
        # the others as CTest runs them, in the C locale, the toolkit's at 1x and at 2x.
        local runs=(C:1) run language scale name
        [ "$(basename "$program")" = test_italian.exe ] && runs=(it_IT.UTF-8:1 it_IT.UTF-8:2)
        [ "$(basename "$program")" = test_toolkit.exe ] && runs=(C:1 C:2)
        for run in "${runs[@]}"; do
            language=${run%:*} scale=${run#*:}
            while read -r class; do
                classes=$((classes + 1))
                name="$(basename "$program" .exe)-$class"
                [ "$scale" = 1 ] || name="$name-${scale}x"
                log="$results/$name.txt"
                (cd "$(dirname "$program")" && env -u LC_ALL -u LANGUAGE -u LC_MESSAGES \
                    LANG="$language" QT_SCALE_FACTOR="$scale" WINEPREFIX="$prefix" timeout 900 \
                    wine "$program" "$class" -platform offscreen -o "$(windows_path "$log"),txt" \
                    >"$log.out" 2>&1) || true
                if grep -q '^Totals: .* 0 failed' "$log" 2>/dev/null; then
                    passed=$((passed + 1))
                    printf '  %-40s %s\n' "${name/-/ }" \
                        "$(grep '^Totals:' "$log" | sed 's/, [0-9]*ms$//')"
                else
                    failed=$((failed + 1))
                    printf '  %-40s FAILED\n' "${name/-/ }"
                    grep -E '^(FAIL|XPASS)|Loc:' "$log" 2>/dev/null | head -n 20 | sed 's/^/      /' ||
                        tail -n 20 "$log.out" | sed 's/^/      /'
                fi
            done < <(WINEPREFIX="$prefix" wine "$program" --list-classes 2>/dev/null | tr -d '\r')
        done
    done < <(find "$build/game" -maxdepth 1 -name 'test_*.exe' | sort)
    echo "Test classes under Wine: $passed of $classes passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# ---- The game as a player gets it

# Waits for the game's window in a prefix and prints its X window id.
game_window() {
    local id=""
    for _ in $(seq 300); do
        id="$(xdotool search --name '^Ombrisa Rivodozo$' 2>/dev/null | head -n 1)" || true
        [ -n "$id" ] && break
        sleep 0.2
    done
    [ -n "$id" ] || { echo "the game's window did not appear" >&2 && return 1; }
    echo "$id"
}

# Waits until the window's picture holds still: the deal lays the cards out one by one, a
# drawn card slides to the waste, and keys that come meanwhile are not taken. The clock
# changes the picture once a second, so two shots a third of a second apart often match.
settled() {
    local window="$1" last="" now
    for _ in $(seq 200); do
        now="$(import -window "$window" png:- 2>/dev/null | md5sum)"
        [ "$now" = "$last" ] && return 0
        last="$now"
        sleep 0.3
    done
    echo "the game's window never held still" >&2
    return 1
}

# Deals, then with the keyboard draws four cards (Enter on the stock; the focus lands on
# the card drawn, and Left goes back to the stock), looks, and closes the window: the game
# counts as lost and the record is written in the folder the game started in.
play_a_little() {
    local window="$1" shot="$2" key
    # Keys go through XTEST to the focused window: Wine drops keys sent to a window directly.
    xdotool windowfocus --sync "$window"
    for key in F2 Tab Return Left Return Left Return Left Return; do
        xdotool key "$key"
        settled "$window"
    done
    import -window root "$shot"
    xdotool key Escape
}

# Waits until `file` is whole: the game writes the record as it closes.
record_written() {
    local file="$1"
    for _ in $(seq 150); do
        [ -f "$file" ] && [ "$(stat -c %s "$file")" -eq 172 ] && return 0
        sleep 0.2
    done
    echo "no 172-byte record at $file" >&2
    return 1
}

run_from_zip() {
    local prefix="$build/wine-zip" folder window
    echo "The game from the zip, in a fresh prefix, as an Italian player's Windows starts it"
    new_prefix "$prefix" it_IT.UTF-8
    folder="$prefix/drive_c/games"
    mkdir -p "$folder/player"
    unzip -q "$build/$package.zip" -d "$folder"
    (cd "$folder/player" && env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LANG=it_IT.UTF-8 \
        WINEPREFIX="$prefix" wine "$folder/$package/ombrisarivodozo.exe" &)
    window="$(game_window)"
    play_a_little "$window" "$build/windows-zip.png"
    record_written "$folder/player/statistiche.dat"
    WINEPREFIX="$prefix" wineserver -w
    echo "  played; 172-byte record in the folder it started in; screenshot $build/windows-zip.png"
}

# Installs silently, in the language that Windows shows its texts in (Wine takes it from LANG),
# and checks that the Start menu entry is there with its description in that language.
install() {
    local language="$1" description="$2"
    WINEPREFIX="$prefix" LANG="$language" wine "$build/$package-setup.exe" /S
    WINEPREFIX="$prefix" wineserver -w
    [ -f "$programs/ombrisarivodozo.exe" ] || { echo "not installed" >&2 && return 1; }
    [ -d "$data" ] || { echo "no data folder $data" >&2 && return 1; }
    [ -f "$entry" ] || { echo "no Start menu entry $entry" >&2 && return 1; }
    strings -el "$entry" | grep -qx "$description" ||
        { echo "the entry's description under $language is not \"$description\"" >&2 && return 1; }
}

uninstall() {
    WINEPREFIX="$prefix" wine "$programs/Uninstall.exe" /S
    WINEPREFIX="$prefix" wineserver -w
    for _ in $(seq 50); do
        [ -e "$programs" ] || break
        sleep 0.2 # the uninstaller runs from a copy of itself, which goes on after it returns
    done
    [ ! -e "$programs" ] || { echo "uninstall left $programs" >&2 && return 1; }
    [ ! -e "$entry" ] || { echo "uninstall left the Start menu entry" >&2 && return 1; }
    [ -f "$data/statistiche.dat" ] || { echo "uninstall took the statistics" >&2 && return 1; }
}

run_installed() {
    local prefix="$build/wine-installed" user programs data entry window
    echo "The game installed, started from its Start menu entry, then uninstalled; then the same in Italian"
    new_prefix "$prefix"
    user="$prefix/drive_c/users/$(id -un)"
    programs="$user/AppData/Local/Programs/Ombrisa Rivodozo"
    data="$user/AppData/Roaming/Ombrisa Rivodozo"
    entry="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Ombrisa Rivodozo.lnk"
    install en_US.UTF-8 "A pyramid patience" || return 1
    WINEPREFIX="$prefix" wine start /unix "$entry"
    window="$(game_window)"
    play_a_little "$window" "$build/windows-installed.png"
    record_written "$data/statistiche.dat"
    WINEPREFIX="$prefix" wineserver -w
    uninstall || return 1
    install it_IT.UTF-8 "Un solitario a piramide" || return 1
    uninstall || return 1
    echo "  installed, played, 172-byte record in $data; uninstalled, record kept;" \
        "screenshot $build/windows-installed.png; installed in Italian with the entry described so"
}

status=0
italian_locale
run_test_programs || status=1
run_from_zip || status=1
run_installed || status=1
exit "$status"
