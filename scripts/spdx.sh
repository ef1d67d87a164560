#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every file of the project carries its licence lines within its first lines:
# "SPDX-License-Identifier: GPL-3.0-or-later" and a copyright line naming Tavrek. It lists
# the files that lack them and fails if there is any. With --add it writes the missing lines
# into those files instead, in each kind's comment syntax; a second run changes nothing.
#   bash scripts/spdx.sh [--add]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

add=false
case "${1-}" in
--add) add=true ;;
"") ;;
*) echo "usage: $0 [--add]" >&2 && exit 2 ;;
esac

copyright_line="SPDX-FileCopyrightText: 2026 Tavrek"
first_lines=5 # the licence lines must lie within these

# How a file carries the lines, from its name (a template, NAME.in, is the kind of what it
# makes): slashes (C, C++), hash (CMake, shell, Python, desktop entries, the DEP-5 copyright
# file, YAML and ignore lists), xml (SVG, XML: after the XML declaration), markdown, roff
# (manual pages), notes (the help file, whose lines before its first topic are notes for
# editors); none for files that cannot or need not carry them; nothing for a kind this
# script does not know yet.
style_of() {
    local path=$1 name=${1##*/}
    name=${name%.in}
    case $name in
    COPYING) echo none ;;          # the licence's own text
    *.png | *.jpg | *.pyc) echo none ;; # binary; the package's copyright file covers them
    *.ts) echo none ;; # catalogues, which lupdate writes anew; the copyright file covers them
    *.cpp | *.h | *.c | *.rc) echo slashes ;;
    *.nsi) echo semicolons ;;
    *.py | *.sh | *.cmake | *.tsv | CMakeLists.txt | *.desktop | copyright | .clang-format | \
        .gitignore) echo hash ;;
    *.svg | *.xml) echo xml ;;
    *.md) echo markdown ;;
    *.[1-9]) echo roff ;;
    *.hlp | *.txt) echo notes ;;
    *) if [ "$(head -c 2 "$path")" = "#!" ]; then echo hash; fi ;;
    esac
}

# AppStream metadata is CC0-1.0, as its metadata_license says; everything else is the GPL's.
licence_of() {
    case $1 in
    *.metainfo.xml | *.metainfo.xml.in) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
    esac
}

has_licence_line() { head -n "$first_lines" "$1" | grep -qF "SPDX-License-Identifier: $2"; }
has_copyright_line() { head -n "$first_lines" "$1" | grep -qE '(SPDX-FileCopyrightText:|Copyright).*Tavrek'; }

# Writes the given lines into the file in its style: after a "#!" line or an XML
# declaration, else at the top; C, C++, hash and markdown files get a blank line after them.
insert_lines() {
    local path=$1 style=$2
    shift 2
    local open="" close="" after="" blank=true
    case $style in
    slashes) open="// " ;;
    semicolons) open="; " ;;
    hash) open="# " after='^#!' ;;
    xml) open="<!-- " close=" -->" after='^<[?]xml ' blank=false ;;
    markdown) open="<!-- " close=" -->" ;;
    roff) open='.\" ' blank=false ;;
    notes) blank=false ;;
    esac
    local header="" line
    for line in "$@"; do
        header+="$open$line$close"$'\n'
    done
    local tmp
    tmp="$(mktemp)"
    HEADER="$header" awk -v after="$after" -v blank="$blank" '
        function put() {
            printf "%s", ENVIRON["HEADER"]
            done = 1
            pending = (blank == "true")
        }
        NR == 1 && after != "" && $0 ~ after { print; next }
        !done { put() }
        pending { pending = 0; if ($0 != "") print "" }
        { print }
        END { if (!done) put() }
    ' "$path" >"$tmp"
    cat "$tmp" >"$path" # keeps the file's mode
    rm -f "$tmp"
}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files)
else
    mapfile -t files < <(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print |
        sed 's|^\./||' | sort)
fi

lacking=0
unknown=0
for path in "${files[@]}"; do
    [ -f "$path" ] || continue # deleted in the working tree
    style="$(style_of "$path")"
    if [ -z "$style" ]; then
        echo "unknown kind, decide how it carries its licence lines: $path" >&2
        unknown=$((unknown + 1))
        continue
    fi
    [ "$style" = none ] && continue
    licence="$(licence_of "$path")"
    missing=()
    has_copyright_line "$path" || missing+=("$copyright_line")
    has_licence_line "$path" "$licence" || missing+=("SPDX-License-Identifier: $licence")
    [ ${#missing[@]} -eq 0 ] && continue
    if $add; then
        insert_lines "$path" "$style" "${missing[@]}"
        echo "added: $path"
    else
        echo "no licence lines: $path"
        lacking=$((lacking + 1))
    fi
done

if [ $((lacking + unknown)) -gt 0 ]; then
    [ "$lacking" -gt 0 ] && echo "$lacking file(s) lack their licence lines: bash scripts/spdx.sh --add" >&2
    exit 1
fi
