#!/usr/bin/env bash
# Installs the dependencies, builds, runs every test, then a short fuzzing run of each
# fuzz target from its seed corpus (FUZZ_SECONDS each, default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
