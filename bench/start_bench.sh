#!/usr/bin/env bash
# Process start to the first painted frame of the 100-control benchmark skin: the
# program's way (start_skin: the program's Qt application, the form made by the
# application object, LoadComponentFromBinFile from the file, the click bindings, the
# form shown) beside the floor (start_floor: a plain Qt program that builds the same 100
# widgets in code and shows them). Each run is timed from just before bash starts the
# process to the moment, printed by the process, that its window's first frame has been
# painted; the processes' full run times to exit are shown too. The two alternate, the
# first run of each is left out (it fills the file cache), and medians are printed.
#
#   bench/start_bench.sh [BUILD_DIR] [RUNS]    (defaults: build, 21)
#
# Runs on the offscreen platform unless QT_QPA_PLATFORM names another.
set -euo pipefail
build=${1:-build}
runs=${2:-21}
skin_probe="$build/bench/start_skin"
floor_probe="$build/bench/start_floor"
for probe in "$skin_probe" "$floor_probe"; do
  [[ -x $probe ]] || { echo "start_bench.sh: $probe is missing; build the benchmarks first" >&2; exit 1; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
skin="$work/show100.bin"
"$skin_probe" --write 100 "$skin"

micros() { local t=${1/./}; echo $((10#$t)); }

# Runs the command once; appends the microseconds to its first frame and to its exit.
time_run() {
  local out=$1; shift
  local start end frame
  start=$EPOCHREALTIME
  frame=$("$@" 2>/dev/null | sed -n 's/^first-frame //p')
  end=$EPOCHREALTIME
  [[ -n $frame ]] || { echo "start_bench.sh: $* painted no frame" >&2; exit 1; }
  echo "$((frame - $(micros "$start"))) $(($(micros "$end") - $(micros "$start")))" >>"$out"
}

time_run /dev/null "$skin_probe" "$skin"
time_run /dev/null "$floor_probe" 100
for ((i = 0; i < runs; i++)); do
  if ((i % 2)); then
    time_run "$work/skin" "$skin_probe" "$skin"
    time_run "$work/floor" "$floor_probe" 100
  else
    time_run "$work/floor" "$floor_probe" 100
    time_run "$work/skin" "$skin_probe" "$skin"
  fi
done

# The median of one column of a file of figures.
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

frame_skin=$(median "$work/skin" 1)
frame_floor=$(median "$work/floor" 1)
exit_skin=$(median "$work/skin" 2)
exit_floor=$(median "$work/floor" 2)
printf 'process start to first painted frame, 100 controls, %s runs each, %s platform (medians)\n' \
  "$runs" "$QT_QPA_PLATFORM"
awk -v fs="$frame_skin" -v ff="$frame_floor" -v es="$exit_skin" -v ef="$exit_floor" 'BEGIN {
  printf "%-26s %12s %12s\n", "probe", "first frame", "exit"
  printf "%-26s %9.1f ms %9.1f ms\n", "start_skin (ours)", fs / 1000, es / 1000
  printf "%-26s %9.1f ms %9.1f ms\n", "start_floor (Qt in code)", ff / 1000, ef / 1000
  printf "%-26s %12.2f %12.2f\n", "ratio", fs / ff, es / ef
}'
