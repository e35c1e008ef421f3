#!/bin/sh
# Debian 12 packages that the build, the tests and the screenshots need.
set -eu
PACKAGES="build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-charts-dev \
libqt6opengl6-dev libgl1-mesa-dev fonts-dejavu-core xvfb xauth"
missing=""
for p in $PACKAGES; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
fi
