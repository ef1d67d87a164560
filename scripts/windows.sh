#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Windows build on Debian: installs what it needs, cross-builds Qt for
# x86_64-w64-mingw32 from Debian's source packages (once, then kept), cross-builds the game
# and its tests, runs the tests under Wine, and writes ombrisarivodozo-VERSION-win64.zip and
# ombrisarivodozo-VERSION-win64-setup.exe into build-windows/.
#   windows.sh [--no-tests | --bench [-n RUNS]]
# --bench: no tests; the benchmark's harnesses and the floor are built too, and bench/wine.sh
# measures them under Wine.
# OMBRISA_WINDOWS_CACHE names the folder kept between runs (default:
# $XDG_CACHE_HOME/ombrisarivodozo/windows); OMBRISA_QT_SOURCES a folder holding
# qtsvg-everywhere-src-VERSION.tar.xz, used when Debian's archive does not serve Qt SVG's
# source (default: the vendor/ folder of shared/ beside the work tree).
set -euo pipefail
tree="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${OMBRISA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ombrisarivodozo/windows}"
qt_sources="${OMBRISA_QT_SOURCES:-$tree/../shared/vendor}"
build="$tree/build-windows"
jobs="$(nproc)"
run_tests=1 run_bench=0
case "${1-}" in
--no-tests) run_tests=0 ;;
--bench) run_tests=0 run_bench=1 && shift ;;
esac

"$tree/scripts/deps.sh" qt6-base-dev qt6-svg-dev cmake ninja-build dpkg-dev xz-utils \
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales \
    g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 wine wine64 nsis \
    zip unzip xvfb xdotool imagemagick
export WINEDEBUG=-all

# Debian's host Qt builds the tools (moc, rcc, uic; lupdate and lrelease for the catalogues)
# the cross build runs, so the Windows Qt is the same version, from the source package of the
# host's own release; Qt's own catalogues come from the host too.
# The cached Qt is named for what it was built from and with: another Qt or another cross
# compiler makes a new one. It holds no path of the work tree: the game's configure names the
# tree's toolchain file itself, so any checkout uses it.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/^[0-9]*://; s/[-+~].*//')"
compiler_version="$(x86_64-w64-mingw32-g++-posix -dumpversion)"
qt="$cache/qt-$qt_version-gcc$compiler_version"
toolchain="$tree/cmake/mingw-w64.cmake"
host_qt=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

# The source of one Debian package at the host's version, unpacked into $cache/src: apt-get
# source needs a deb-src line, which a stock system lacks; one is added in a list of its own.
debian_source() {
    local package="$1" into="$2"
    if ! apt-get source --print-uris "$package" >/dev/null 2>&1; then
        local sudo=()
        [ "$(id -u)" -ne 0 ] && sudo=(sudo)
        local suite key options=""
        suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
        # The same key as the system's own line for the archive: apt refuses two lines of
        # one archive that name different keys.
        key="$(grep -hs -A4 'deb.debian.org/debian$' /etc/apt/sources.list.d/*.sources |
            sed -n 's/^Signed-By: *//p' | head -n 1)"
        [ -n "$key" ] && options="[signed-by=$key] "
        echo "deb-src ${options}http://deb.debian.org/debian $suite main" |
            "${sudo[@]}" tee /etc/apt/sources.list.d/ombrisarivodozo-src.list >/dev/null
        "${sudo[@]}" apt-get update -qq
    fi
    rm -rf "$into" && mkdir -p "$into"
    (cd "$into" && apt-get source -qq --download-only "$package=$(
        dpkg-query -W -f='${Version}' "${package}-dev" 2>/dev/null || true)" >/dev/null 2>&1 ||
        apt-get source -qq --download-only "$package" >/dev/null 2>&1) || return 1
    local orig
    orig="$(ls "$into"/*.orig.tar.* | head -n 1)"
    mkdir "$into/tree"
    tar -C "$into/tree" --strip-components=1 -xf "$orig"
}

build_qt() {
    [ -e "$qt/.complete" ] && return 0
    local started=$SECONDS src="$cache/src"
    echo "Building Qt $qt_version for Windows into $qt (about an hour, once)"
    mkdir -p "$cache"
    debian_source qt6-base "$src/qtbase" || { echo "no source for qt6-base" >&2 && exit 1; }
    if ! debian_source qt6-svg "$src/qtsvg"; then
        local tarball="$qt_sources/qtsvg-everywhere-src-$qt_version.tar.xz"
        [ -e "$tarball" ] || {
            echo "Debian's archive serves no source for qt6-svg, and $tarball is missing:" \
                "set OMBRISA_QT_SOURCES to the folder that holds it" >&2
            exit 1
        }
        rm -rf "$src/qtsvg" && mkdir -p "$src/qtsvg/tree"
        tar -C "$src/qtsvg/tree" --strip-components=1 -xf "$tarball"
    fi
    rm -rf "$qt" "$src/build-qtbase" "$src/build-qtsvg"
    # Only what the game uses: no OpenGL, network, SQL, D-Bus or printing. Debian's repack
    # leaves out the tablet (wintab) sources; the other libraries come with Qt's source.
    nice cmake -G Ninja -S "$src/qtbase/tree" -B "$src/build-qtbase" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${host_qt[@]}" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt" -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF \
        -DQT_BUILD_TESTS=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_network=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_concurrent=OFF -DFEATURE_system_zlib=OFF \
        -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF >"$cache/qtbase.log" 2>&1 ||
        { tail -n 30 "$cache/qtbase.log" >&2 && exit 1; }
    nice cmake --build "$src/build-qtbase" -j"$jobs" >>"$cache/qtbase.log" 2>&1 ||
        { tail -n 30 "$cache/qtbase.log" >&2 && exit 1; }
    cmake --install "$src/build-qtbase" >>"$cache/qtbase.log" 2>&1
    # qt-configure-module configures into the folder it runs in.
    mkdir -p "$src/build-qtsvg"
    (cd "$src/build-qtsvg" && nice "$qt/bin/qt-configure-module" "$src/qtsvg/tree" -- \
        "${host_qt[@]}") >"$cache/qtsvg.log" 2>&1 ||
        { tail -n 30 "$cache/qtsvg.log" >&2 && exit 1; }
    nice cmake --build "$src/build-qtsvg" -j"$jobs" >>"$cache/qtsvg.log" 2>&1 &&
        cmake --install "$src/build-qtsvg" >>"$cache/qtsvg.log" 2>&1 ||
        { tail -n 30 "$cache/qtsvg.log" >&2 && exit 1; }
    rm -rf "$src"
    touch "$qt/.complete"
    echo "Qt built in $(((SECONDS - started) / 60)) min"
}


version="$(sed -n 's/^project(OmbrisaRivodozo VERSION \([0-9.]*\).*/\1/p' "$tree/CMakeLists.txt")"
package="ombrisarivodozo-$version-win64"
cross=x86_64-w64-mingw32
runtime_dirs=("$qt/bin" "$(dirname "$($cross-g++-posix -print-file-name=libstdc++-6.dll)")"
    "/usr/$cross/lib")

# Whether the game's build folder compiles with the cross compiler: a folder configured without
# it (by an earlier version of this script) keeps the host's.
uses_cross_compiler() {
    grep -qs "set(CMAKE_CXX_COMPILER \".*$cross" "$build/game"/CMakeFiles/*/CMakeCXXCompiler.cmake
}

# Whether the game's build folder was configured against this Qt: one made with another
# cached Qt (another version, compiler or name) keeps that Qt's toolchain file for good, and
# is made anew, as is one without the cross compiler.
made_for_this_qt() {
    grep -qsF "include(\"$qt/" "$build/game"/CMakeFiles/*/CMakeSystem.cmake && uses_cross_compiler
}

# The game and its tests for Windows. The icon is drawn by rendericon of a native build.
build_game() {
    echo "Building the game for Windows in $build"
    cmake -S "$tree" -B "$build/host" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build/host" -j"$jobs" --target rendericon >/dev/null
    local testing=OFF bench=OFF
    [ "$run_tests" = 1 ] && testing=ON
    [ "$run_bench" = 1 ] && bench=ON
    [ -d "$build/game" ] && ! made_for_this_qt && rm -rf "$build/game"
    "$qt/bin/qt-cmake" -G Ninja -S "$tree" -B "$build/game" "${host_qt[@]}" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING="$testing" -DOMBRISA_BENCH="$bench" \
        -DOMBRISA_HOST_RENDERICON="$build/host/desktop/rendericon" >/dev/null
    # Without the cross compiler the build would go on with the host's, against Windows Qt.
    uses_cross_compiler || {
        echo "The game's build in $build/game does not use the cross compiler $cross" >&2
        exit 1
    }
    cmake --build "$build/game" -j"$jobs"
}

# The DLLs a program or library imports, as its import table names them.
imports() {
    $cross-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}

# Copies into `to` every DLL that the given files need, found in Qt's and the compiler's
# folders, and the DLLs those need in turn; the system's own DLLs are found in none of them.
copy_imports() {
    local to="$1"
    shift
    local queue=("$@") file name dir found
    while [ ${#queue[@]} -gt 0 ]; do
        file="${queue[0]}"
        queue=("${queue[@]:1}")
        while read -r name; do
            [ -n "$name" ] && [ ! -e "$to/$name" ] || continue
            found=""
            for dir in "${runtime_dirs[@]}"; do
                found="$(find "$dir" -maxdepth 1 -iname "$name" -print -quit)"
                [ -n "$found" ] && break
            done
            [ -n "$found" ] || continue
            cp "$found" "$to/$name"
            queue+=("$to/$name")
        done < <(imports "$file" | tr -d '\r')
    done
}

# The folder the zip holds and the installer installs: the program (its own catalogues are
# built into it), the Qt plugins it loads (platform, style, SVG pictures and icons), the DLLs
# all of them import, Qt's catalogue for each language the program speaks, in translations/,
# the help files, and the licences: the game's, and Qt's (LGPL-3 or GPL-3), with the compiler
# run-time's GPL exception named in the notice.
stage_package() {
    local stage="$build/$package" plugin
    rm -rf "$stage" && mkdir -p "$stage"
    cp "$build/game/ombrisarivodozo.exe" "$stage/"
    $cross-strip "$stage/ombrisarivodozo.exe"
    for plugin in platforms/qwindows styles/qwindowsvistastyle imageformats/qsvg \
        iconengines/qsvgicon; do
        mkdir -p "$stage/$(dirname "$plugin")"
        cp "$qt/plugins/$plugin.dll" "$stage/$plugin.dll"
    done
    copy_imports "$stage" "$stage/ombrisarivodozo.exe" "$stage"/*/*.dll
    find "$stage" -name '*.dll' -exec $cross-strip --strip-unneeded {} +
    mkdir -p "$stage/translations"
    local catalogue language
    for catalogue in "$tree"/i18n/ombrisarivodozo_*.ts; do
        language="$(basename "$catalogue" .ts)"
        language="${language#ombrisarivodozo_}"
        [ "$language" = en ] && continue
        cp "/usr/share/qt6/translations/qtbase_$language.qm" "$stage/translations/"
    done
    cp "$tree"/assets/help/ombrisarivodozo*.hlp "$stage/"
    mkdir -p "$stage/licences"
    sed 's/$/\r/' "$tree/COPYING" >"$stage/licences/COPYING.txt"
    sed 's/$/\r/' /usr/share/common-licenses/LGPL-3 >"$stage/licences/Qt-LGPL-3.txt"
    sed 's/$/\r/' "$tree/windows/NOTICE.txt" >"$stage/licences/NOTICE.txt"
    rm -f "$build/$package.zip"
    (cd "$build" && zip -qr9 "$package.zip" "$package")
    echo "Wrote $build/$package.zip ($(du -k "$build/$package.zip" | cut -f1) KiB)"
}

# The installer. The uninstaller removes the files the installer put there, by a list made
# here, and nothing else.
make_installer() {
    local stage="$build/$package"
    (cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort) |
        sed 's|.*|Delete "$INSTDIR\\&"|' >"$build/uninstall.nsh"
    (cd "$stage" && find . -depth -type d ! -name . | sed 's|^\./||; s|/|\\|g') |
        sed 's|.*|RMDir "$INSTDIR\\&"|' >>"$build/uninstall.nsh"
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DUNINSTALL_LIST="$build/uninstall.nsh" \
        -DOUTFILE="$build/$package-setup.exe" -DICON="$build/game/windows/ombrisarivodozo.ico" \
        "$tree/windows/installer.nsi"
    echo "Wrote $build/$package-setup.exe ($(du -k "$build/$package-setup.exe" | cut -f1) KiB)"
}

# The benchmark's programs beside the game's files: its harnesses, and the floor built by
# this Qt and compiler as a Windows program with a window, as the game is.
stage_bench() {
    local stage="$build/bench"
    "$qt/bin/qt-cmake" -G Ninja -S "$tree/bench/perf/floor" -B "$build/floor" "${host_qt[@]}" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_WIN32_EXECUTABLE=ON >/dev/null
    cmake --build "$build/floor" -j"$jobs" >/dev/null
    rm -rf "$stage" && cp -a "$build/$package" "$stage"
    cp "$build/floor/perf-floor.exe" "$stage/"
    cp "$(find "$build/game" -name bench-dealt.exe -print -quit)" \
        "$(find "$build/game" -name bench-celebrate.exe -print -quit)" "$stage/"
    copy_imports "$stage" "$stage"/*.exe
}

started=$SECONDS
build_qt
build_game
stage_package
make_installer
echo "Built in $(((SECONDS - started) / 60)) min"
if [ "$run_tests" = 1 ]; then
    bash "$tree/windows/run-tests.sh" "$build" "$qt"
fi
if [ "$run_bench" = 1 ]; then
    stage_bench
    bash "$tree/bench/wine.sh" "$build/bench" "$@"
fi
echo "Done in $(((SECONDS - started) / 60)) min"
