#!/usr/bin/env bash
# Loading a skin of N controls against rendering it as text, whole process against whole
# process: `tarnwick-tool load SKIN` (the class list from the skin's rendering, the
# registration, the form reader, the listing of the components) beside
# `tarnwick-tool text SKIN` (the rendering, written out). The skin holds buttons, labels,
# edits and scroll bars in turn, each with its bounds, its caption or text, its font
# colour and style, a scroll bar's range and position, and a tab order for those that
# take the focus. The two alternate, the first run of each is left out (it fills the
# file cache), and the medians of the wall-clock and CPU times are printed with their
# ratio.
#
#   bench/load_bench.sh [BUILD_DIR] [CONTROLS] [RUNS]    (defaults: build, 100000, 11)
set -euo pipefail
build=${1:-build}
controls=${2:-100000}
runs=${3:-11}
tool="${TOOL:-$build/tarnwick-tool}"
[[ -x $tool ]] || { echo "load_bench.sh: $tool is missing; build the project first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$controls" 'BEGIN {
  ORS = "\r\n"
  print "object Form1: TForm1"; print "  Left = 192"; print "  Top = 107"
  print "  Caption = '\''Benchmark'\''"; print "  Font.Style = [fsBold]"
  split("TButton TLabel TEdit TScrollBar", kinds, " ")
  for (i = 0; i < n; i++) {
    kind = kinds[i % 4 + 1]
    print "  object C" i ": " kind
    print "    Left = " (8 + i % 600); print "    Top = " (8 + (i * 7) % 40000)
    print "    Width = 75"; print "    Height = 25"
    if (kind == "TEdit") print "    Text = '\''Component number " i "'\''"
    else if (kind == "TScrollBar") { print "    Max = 1000"; print "    Position = " (i % 1000) }
    else print "    Caption = '\''Component number " i "'\''"
    if (kind != "TScrollBar") { print "    Font.Color = clWindowText"; print "    Font.Style = [fsBold, fsItalic]" }
    if (kind != "TLabel") print "    TabOrder = " (i % 32768)
    print "  end"
  }
  print "end"
}' >"$work/skin.txt"
"$tool" compile "$work/skin.txt" -o "$work/skin.bin"

# Runs the command once; appends its wall-clock and CPU (user + system) milliseconds.
time_run() {
  local out=$1; shift
  local TIMEFORMAT='%R %U %S'
  { time "$@" >/dev/null 2>&1; } 2>>"$work/times"
  tail -n 1 "$work/times" | awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }' >>"$out"
}
for ((i = 0; i <= runs; i++)); do
  time_run "$work/text.$((i > 0))" "$tool" text "$work/skin.bin"
  time_run "$work/load.$((i > 0))" "$tool" load "$work/skin.bin"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
text_wall=$(cut -d' ' -f1 "$work/text.1" | median)
text_cpu=$(cut -d' ' -f2 "$work/text.1" | median)
load_wall=$(cut -d' ' -f1 "$work/load.1" | median)
load_cpu=$(cut -d' ' -f2 "$work/load.1" | median)
echo "skin of $controls controls, $(stat -c %s "$work/skin.bin") bytes; medians of $runs runs each"
printf '%-6s %10s %10s\n' "" "wall ms" "CPU ms"
printf '%-6s %10s %10s\n' text "$text_wall" "$text_cpu" load "$load_wall" "$load_cpu"
awk -v lw="$load_wall" -v tw="$text_wall" -v lc="$load_cpu" -v tc="$text_cpu" \
  'BEGIN { printf "load / text: %.2f wall, %.2f CPU\n", lw / tw, lc / tc }'
