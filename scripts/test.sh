#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test: once in a plain
# build, then again with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
jobs="$(nproc)"

run_tests() {
    local build="$1"
    shift
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$@" >/dev/null
    cmake --build "$build" -j"$jobs"
    (cd "$build" && ctest --output-on-failure -j"$jobs")
}

run_tests "$root/build-sanitize" -DOMBRISA_SANITIZE=ON
run_tests "$root/build-test"
