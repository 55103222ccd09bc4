#!/usr/bin/env bash
# Installs what is needed, builds the suite and runs every test, then builds and runs it all
# again with AddressSanitizer and UndefinedBehaviorSanitizer, and last runs the fuzz targets for a
# bounded time. Exits non-zero when anything fails.
#   bash scripts/test.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/suite.bash"

suite_setup build test
suite_setup_locales

jobs=$(nproc)

echo "== Build and test (RelWithDebInfo)"
suite_build "$suite_root/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$suite_root/build-tests" --output-on-failure -j "$jobs" --timeout 600

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
suite_build "$suite_root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    ctest --test-dir "$suite_root/build-sanitize" --output-on-failure -j "$jobs" --timeout 900

echo "== Fuzz the number rules and the calculator presses (clang, libFuzzer)"
if [ ! -f "$suite_root/build-fuzz/build.ninja" ]; then
    cmake -S "$suite_root" -B "$suite_root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++-14 -DSUITE_SANITIZE=ON -DSUITE_FUZZ=ON
fi
cmake --build "$suite_root/build-fuzz" --target fuzz_targets
ctest --test-dir "$suite_root/build-fuzz" -L fuzz --output-on-failure -j "$jobs"
