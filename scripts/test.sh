#!/usr/bin/env bash
# Installs the dependencies, builds, runs every test, then a short fuzzing run of each
# fuzz target from its seed corpus (FUZZ_SECONDS each, default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DTARNWICK_WERROR=ON
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
ctest --test-dir build --output-on-failure --parallel "$(nproc)" 2>&1 | tee "$log"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
# The suite's count once more, last, after the fuzzers' output.
total=$(sed -n 's/.* tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
failed=$(sed -n 's/.*, \([0-9]*\) tests failed out of.*/\1/p' "$log" | tail -n 1)
echo "tests: $((total - failed)) passed, ${failed} failed"
