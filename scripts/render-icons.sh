#!/usr/bin/env bash
# Renders the application icon resources/tarnwick.svg into the PNGs of resources/icons/
# (tarnwick-16.png ... tarnwick-256.png) with rsvg-convert (Debian package librsvg2-bin).
# The PNGs are committed, so the build needs no SVG renderer; run this after editing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../resources"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" tarnwick.svg --output "icons/tarnwick-$size.png"
done
