#!/bin/sh
# Creates the data folder <root>/Tavrion with its subfolders and copies the
# panel pictures into <root>/Tavrion/GraphView. <root> is $TAVRION_ROOT or $HOME.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
ROOT="${TAVRION_ROOT:-$HOME}"
DATA="$ROOT/Tavrion"
mkdir -p "$DATA/GraphView" "$DATA/LiveMeasResult" "$DATA/ListSetup" "$DATA/ListMeasResult" "$DATA/SweepGraphResult"
find "$BUILD_DIR/GraphView" -maxdepth 1 -type f \( -name '*.bmp' -o -name '*.jpg' \) -exec cp {} "$DATA/GraphView/" \;
echo "Data folder: $DATA"
