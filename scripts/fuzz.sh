#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/, then runs each for the given number of seconds (default 60) from its
# seed corpus. Any crash, leak, hang, sanitizer report or (for the window target, which
# shows each skin on the offscreen platform) more than 2 GB of memory fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shared="$(cd .. && pwd)/shared"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTARNWICK_FUZZ=ON -DTARNWICK_FUZZ_ONLY=ON -DTARNWICK_TESTS=OFF -DTARNWICK_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"
for fuzzer in build-fuzz/fuzz/*_fuzzer; do
  [ -x "$fuzzer" ] || continue
  name="$(basename "$fuzzer")"
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=("fuzz/seeds/$name")
  [ -d "$shared/skins/real" ] && [ -f "fuzz/seeds/$name.skins" ] && seeds+=("$shared/skins/real")
  existing=()
  for s in "${seeds[@]}"; do [ -d "$s" ] && existing+=("$s"); done
  # The window target shows what it loads: a skin of a few kilobytes must stay cheap there.
  rss=4096
  [ "$name" = window_fuzzer ] && rss=2048
  echo "fuzzing $name for ${seconds}s"
  "$fuzzer" "$corpus" "${existing[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb="$rss" \
    -max_len=65536 -print_final_stats=1 2>&1 | tail -n 15
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzzer $name failed"; exit 1; }
done
