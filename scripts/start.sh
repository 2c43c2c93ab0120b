#!/usr/bin/env bash
# Installs the dependencies, builds, and shows a skin: for now the text rendering of a
# sample skin through the command-line tool (a skin path may be given instead).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
skin="${1:-../shared/skins/real/0373448aa6b6.bin}"
./build/tarnwick-tool text "$skin"
