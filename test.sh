#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: a dry run
# of the Ninja build, the normal build, the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, and the real backend's smoke test without a
# display.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
jobs=$(nproc)

# Both of CMake's usual generators must take the build. Ninja refuses a graph
# that Makefiles let pass (two rules making one path), so where it is
# installed a scratch Ninja build is configured and dry-run: seconds, nothing
# is built. clang++ is named whether or not it is installed, so the rules that
# exist only where it is (the libFuzzer program) are in the graph too.
if command -v ninja >/dev/null; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  cmake -G Ninja -S . -B "$scratch" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLANGXX=clang++ >/dev/null
  ninja -C "$scratch" -n >/dev/null
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPOCKLEBY_SANITIZE=ON -DPOCKLEBY_REAL_BACKEND=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
