#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything (installing what is missing) and runs every test: first the licence
# lines of every file and the format check, then the tests in a build with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, then again in a plain
# build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh" --test
jobs="$(nproc)"

# Every C and C++ file of the tree as .clang-format lays it out, by the clang-format of the
# system: the tree keeps a layout that clang-format 14 (Debian 12) and 19 (Debian 13) agree on,
# and scripts/debian13.sh checks it with the other one.
check_format() {
    echo "Format check by $(clang-format --version)"
    (cd "$root" && find . -path ./.git -prune -o -path './build*' -prune -o \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 |
        xargs -0 clang-format --dry-run -Werror)
}

run_tests() {
    local build="$1"
    shift
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$@" >/dev/null
    cmake --build "$build" -j"$jobs"
    (cd "$build" && ctest --output-on-failure -j"$jobs")
}

bash "$root/scripts/spdx.sh"
check_format
run_tests "$root/build-sanitize" -DOMBRISA_SANITIZE=ON
run_tests "$root/build-test"
