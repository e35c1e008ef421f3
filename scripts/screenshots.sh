#!/bin/sh
# Builds, powers the panel on against the simulated instrument and saves a PNG
# of the window on each of its six pages (and two extra looks), and of the
# "List Setup" tab with its pop-up panels, of a compared sweep with the tabs of its
# parameter panel and its result table, into the folder
# given (default: screenshots/ under the build folder).
#   BUILD_DIR=/path/to/build scripts/screenshots.sh [out-dir]
# Uses Xvfb when xvfb-run is installed, else Qt's offscreen platform.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target tst_panelscreens tst_listsetup tst_sweepui pictures
OUT="$(realpath -m "${1:-$BUILD_DIR/screenshots}")"
mkdir -p "$OUT"
export TAVRION_SCREENSHOT_DIR="$OUT"
export TAVRION_TEST_PICTURES="$(realpath "$BUILD_DIR")/GraphView"
if command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD_DIR/tests/tst_panelscreens"
    xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD_DIR/tests/tst_listsetup" pictures
    xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD_DIR/tests/tst_sweepui" screenOfAComparedRun
else
    QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tests/tst_panelscreens"
    QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tests/tst_listsetup" pictures
    QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tests/tst_sweepui" screenOfAComparedRun
fi
echo "Screenshots in $OUT:"
ls "$OUT"
