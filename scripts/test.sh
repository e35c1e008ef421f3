#!/bin/sh
# Installs the packages, builds and runs all tests (in parallel, offscreen);
# then builds the suite again with AddressSanitizer and UndefinedBehaviorSanitizer
# in a second folder and runs it there too.
#   BUILD_DIR (default build), ASAN_BUILD_DIR (default build-asan); TAVRION_NO_ASAN=1 skips the second run.
set -eu
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
ROOT="$(pwd)"
cd "${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure --timeout 300

[ "${TAVRION_NO_ASAN:-0}" = "1" ] && exit 0
cd "$ROOT"
ASAN_DIR="${ASAN_BUILD_DIR:-build-asan}"
# Qt keeps some allocations until exit on purpose: leaks are not looked for, every
# other finding (and any undefined behaviour) fails the run.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
BUILD_DIR="$ASAN_DIR" ./scripts/build.sh \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cd "$ASAN_DIR"
QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure --timeout 300
