#!/usr/bin/env bash
# One end-to-end case of the designer, run on a display of its own (xvfb-run):
#   designer_test.sh CASE DESIGNER TOOL CLOSEWINDOW
# edit:    open a skin, select Button1 by Tab, move it by keys (the title shows a *), undo
#          (the * goes), move it by a mouse drag on the canvas, add a button from the
#          palette, undo and redo that, save with Ctrl+S (the text rendering of the saved
#          skin differs by Button1's Left and the new Button2 alone), move again, then
#          close: "Unsaved changes" asks, Discard ends with 0 and leaves the saved skin.
# badskin: a file that is no skin shows the reader's message in an "Open" box; the
#          blank form stays, and closing it ends with 0 without a question.
set -euo pipefail
case_name=$1 designer=$2 tool=$3 closewindow=$4
work=$(mktemp -d)
pid=
# The recent files go to a settings file of the case's own.
export XDG_CONFIG_HOME="$work/config"
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# fail, window, gone and expect_exit.
source "$(dirname "$0")/common.sh"
start() {
  "$designer" "$@" > "$work/out.log" 2>&1 &
  pid=$!
}
# Waits (10 seconds at most) for the window to bear the name.
named() { for _ in $(seq 100); do [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ] && return 0; sleep 0.1; done; return 1; }
# The first pixel of colour $2 (RRGGBB) in a picture of window $1, as "X Y" within it;
# sets WIDTH, X and Y of the window as getwindowgeometry does.
first_pixel() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window "$1" -depth 8 rgb:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
width, colour = int(sys.argv[1]), bytes.fromhex(sys.argv[2])
at = data.find(colour)
while at >= 0 and at % 3:
    at = data.find(colour, at + 1)
if at < 0:
    sys.exit("no pixel of that colour")
print(at // 3 % width, at // 3 // width)' "$WIDTH" "$2"
}
# The top-left corner of the form's client area in the window: just below the title bar
# that the canvas draws in the colour of an active caption (#99B4D1).
client_origin() {
  local tx ty
  read -r tx ty < <(first_pixel "$1" 99B4D1)
  echo "$tx" $((ty + 22))
}

cat > "$work/skin.txt" <<'SKIN'
object Form1: TForm
  Left = 0
  Top = 0
  Caption = 'End to end'
  ClientHeight = 160
  ClientWidth = 320
  object Button1: TButton
    Left = 16
    Top = 40
    Width = 96
    Height = 32
    Caption = 'Press'
    TabOrder = 0
  end
  object Edit1: TEdit
    Left = 16
    Top = 8
    Width = 120
    Height = 21
    TabOrder = 1
  end
end
SKIN
"$tool" compile "$work/skin.txt" -o "$work/skin.bin"
printf 'no skin at all' > "$work/bad.bin"

case "$case_name" in
edit)
  start "$work/skin.bin"
  win=$(window '^skin\.bin - Tarnwick Designer$')
  [ -n "$win" ] || fail "no designer window for the skin"
  xdotool windowfocus --sync "$win"
  sleep 0.5
  # The canvas has the keyboard focus: Tab selects Button1, Ctrl+Right moves it.
  xdotool key Tab ctrl+Right
  named "$win" 'skin.bin* - Tarnwick Designer' || fail "a move by keys left the title unmarked"
  xdotool key ctrl+z
  named "$win" 'skin.bin - Tarnwick Designer' || fail "undo left the title marked"
  read -r x y < <(client_origin "$win")
  eval "$(xdotool getwindowgeometry --shell "$win")"
  # Button1's middle, dragged 40 pixels to the right.
  bx=$((X + x + 16 + 48)) by=$((Y + y + 40 + 16))
  xdotool mousemove "$bx" "$by" mousedown 1 mousemove $((bx + 20)) "$by" mousemove $((bx + 40)) "$by" mouseup 1
  named "$win" 'skin.bin* - Tarnwick Designer' || fail "a drag of Button1 changed nothing"
  # A button from the palette (its tile is the first of the palette's colour), placed by a
  # click on the form at 200, 101: on the grid at 200, 104. Undone, then done again.
  read -r tx ty < <(first_pixel "$win" 3C78B4)
  xdotool mousemove $((X + tx + 6)) $((Y + ty + 6)) click 1
  sleep 0.3
  xdotool mousemove $((X + x + 200)) $((Y + y + 101)) click 1
  sleep 0.3
  xdotool key ctrl+z ctrl+y
  # Ctrl+S writes the skin: its rendering differs from the original by Button1's Left,
  # moved 40 pixels on the grid, and the new Button2.
  cp "$work/skin.bin" "$work/original.bin"
  xdotool key ctrl+s
  named "$win" 'skin.bin - Tarnwick Designer' || fail "saving left the title marked"
  "$tool" text "$work/original.bin" > "$work/original.txt"
  "$tool" text "$work/skin.bin" > "$work/saved.txt"
  changes=$(diff "$work/original.txt" "$work/saved.txt" | grep '^[<>]' | tr -d '\r' | tr '\n' '|' || true)
  # (diff pairs the new object's end with Edit1's, and lists Button2's lines after it.)
  expected="<     Left = 16|>     Left = 56|>   end|>   object Button2: TButton|>     Left = 200|>     Top = 104|"
  expected+=">     Width = 75|>     Height = 25|>     Caption = 'Button2'|>     TabOrder = 2|"
  [ "$changes" = "$expected" ] || fail "the saved skin differs by: $changes"
  # One more move, then closing asks; Discard leaves the saved file as it was.
  xdotool key ctrl+Down
  named "$win" 'skin.bin* - Tarnwick Designer' || fail "a second move left the title unmarked"
  "$closewindow" "$win"
  box=$(window '^Unsaved changes$')
  [ -n "$box" ] || fail "closing with changes asked nothing"
  xdotool windowfocus --sync "$box"
  xdotool key alt+d # Discard
  expect_exit 0
  "$tool" text "$work/skin.bin" | cmp -s - "$work/saved.txt" || fail "Discard changed the saved skin"
  ;;
badskin)
  start "$work/bad.bin"
  box=$(window '^Open$')
  [ -n "$box" ] || fail "no Open box for a file that is no skin"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  win=$(window '^Untitled - Tarnwick Designer$')
  [ -n "$win" ] || fail "no blank form after the failed open"
  "$closewindow" "$win"
  expect_exit 0
  ;;
*) fail "unknown case" ;;
esac
echo "ok ($case_name)"
