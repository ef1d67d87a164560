#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the test command on Debian 13 from another Debian system, as root: a Debian 13 root
# made with debootstrap from Debian's packages (once, then kept), the work tree copied into
# it, and scripts/test.sh run there in a mount namespace of its own, with its own /proc and
# /tmp. The root keeps its packages and build folders between runs, so a later run installs
# nothing and builds only what changed. A command given runs in the copy instead of the test
# command. OMBRISA_DEBIAN13_ROOT names the root's folder (default:
# $XDG_CACHE_HOME/ombrisarivodozo/debian13).
#   debian13.sh [COMMAND...]
set -euo pipefail
tree="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
root="${OMBRISA_DEBIAN13_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/ombrisarivodozo/debian13}"
command=("$@")
[ ${#command[@]} -gt 0 ] || command=(bash scripts/test.sh)
mirror=http://deb.debian.org/debian

if [ "$(id -u)" -ne 0 ]; then
    echo "debian13.sh makes a root file system and mounts in it: run it as root" >&2
    exit 1
fi
"$tree/scripts/deps.sh" debootstrap rsync

if [ ! -e "$root/.complete" ]; then
    echo "Making a Debian 13 root in $root"
    rm -rf "$root.partial"
    mkdir -p "$(dirname "$root")"
    debootstrap --variant=minbase trixie "$root.partial" "$mirror" >"$root.log" 2>&1 ||
        { tail -n 20 "$root.log" >&2 && exit 1; }
    echo "deb $mirror trixie main" >"$root.partial/etc/apt/sources.list"
    echo "deb $mirror-security trixie-security main" >>"$root.partial/etc/apt/sources.list"
    rm -rf "$root"
    mv "$root.partial" "$root"
    touch "$root/.complete"
fi

# The work tree as git sees it (tracked files, and new ones it does not ignore), over the
# copy of the last run: only files whose contents changed are written, with the time of this
# run, so that the build folders kept there rebuild what changed and only that.
rm -rf "$root/staging" && mkdir -p "$root/staging" "$root/src"
(cd "$tree" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -C "$root/staging" -xf -
rsync --recursive --links --checksum --delete --exclude='/build*' "$root/staging/" "$root/src/"
rm -rf "$root/staging"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The root is a mount point of its own, so that the tests can make namespaces inside it.
exec unshare --mount --propagation private /bin/bash -euc '
    root=$1
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --rbind /sys "$root/sys"
    mount -t tmpfs tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/run"
    shift
    exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" CI="${CI:-}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /src && exec \"\$@\"" run "$@"
' debian13 "$root" "${command[@]}"
