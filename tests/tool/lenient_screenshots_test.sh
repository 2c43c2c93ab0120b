#!/usr/bin/env bash
# Every skin of a folder gives a lenient picture: `tarnwick-tool screenshot --lenient`
# exits 0 on each. Lists the skins that fail, with the last line of what the tool said.
#
#   lenient_screenshots_test.sh TOOL SKIN_DIR
set -uo pipefail
tool=$1
skins=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# One skin: its picture in the scratch folder, removed again; a failure leaves a line.
shoot() {
  local work=$1 tool=$2 skin=$3
  local name picture
  name=$(basename "$skin" .bin)
  picture="$work/$name.png"
  if ! "$tool" screenshot --lenient "$skin" -o "$picture" 2>"$work/$name.err" >/dev/null; then
    echo "FAIL $skin: $(grep -v '^lenient: ' "$work/$name.err" | tail -n 1)" >>"$work/failures"
  fi
  rm -f "$picture" "$work/$name.err"
}
export -f shoot

count=$(find "$skins" -maxdepth 1 -name '*.bin' | wc -l)
[ "$count" -gt 0 ] || { echo "no skins in $skins"; exit 1; }
find "$skins" -maxdepth 1 -name '*.bin' -print0 | sort -z |
  xargs -0 -n 1 -P "$(nproc)" bash -c 'shoot "$1" "$2" "$3"' shoot "$work" "$tool"
failed=0
[ -f "$work/failures" ] && failed=$(wc -l <"$work/failures")
[ "$failed" -eq 0 ] || sort "$work/failures"
echo "$((count - failed)) of $count skins give a lenient picture"
[ "$failed" -eq 0 ]
