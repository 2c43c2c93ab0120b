#!/usr/bin/env bash
# Installs the dependencies, builds, and starts Tarnwick in the desktop session: it opens
# the "Select Skin" dialog (in the sample skins' folder when Tarnwick is not installed).
# Where there is no display it says so and writes a picture of a sample skin instead (a
# skin path may be given for that picture).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  skin="${1:-resources/skins/hello.bin}"
  picture="${TMPDIR:-/tmp}/tarnwick-$(basename "$skin" .bin).png"
  echo "There is no display here (DISPLAY and WAYLAND_DISPLAY are empty), so the window cannot be shown."
  ./build/tarnwick-tool screenshot "$skin" -o "$picture"
  echo "A picture of $skin as Tarnwick shows it: $picture"
  exit 0
fi
# The dialog opens in the installed skins' folder; where there is none, in this one.
cd resources/skins
exec ../../build/tarnwick
