#!/bin/sh
# Installs the packages, builds, puts the pictures in place and starts Tavrion.
set -eu
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
./scripts/install-data.sh
exec "${BUILD_DIR:-build}/tavrion" "$@"
