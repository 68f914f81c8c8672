#!/usr/bin/env bash
# The whole set-up on a fresh Debian 12 machine:
#   ./run.sh play   install dependencies, build Release, start the game
#   ./run.sh test   install dependencies, build, run every test, then the soak under the sanitizers
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)

configure() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$1" "${@:2}"
}

case "${1:-}" in
  play)
    shift
    scripts/install-deps.sh
    configure Release
    # The game alone (with its tables and baked art); the tests and benchmarks wait for ./run.sh test.
    cmake --build build -j "$jobs" --target purrade
    exec build/purrade "$@"
    ;;
  test)
    scripts/install-deps.sh
    configure RelWithDebInfo
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs"
    # The soak again under AddressSanitizer and UBSan, in a tree of its own that builds only the
    # runner and the soak driver.
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPURRADE_SANITIZE=ON -DPURRADE_BUILD_BENCH=OFF
    cmake --build build-asan -j "$jobs" --target soak purrade
    ctest --test-dir build-asan -L soak --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: ./run.sh play [game flags] | ./run.sh test" >&2
    exit 2
    ;;
esac
