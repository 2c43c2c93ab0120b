#!/usr/bin/env bash
# One end-to-end case of the designer, run on a display of its own (xvfb-run):
#   designer_test.sh CASE DESIGNER TOOL CLOSEWINDOW [TARNWICK]
# edit:    open a skin, select Button1 by Tab, move it by keys (the title shows a *), undo
#          (the * goes), move it by a mouse drag on the canvas, add a button from the
#          palette, undo and redo that, save with Ctrl+S (the text rendering of the saved
#          skin differs by Button1's Left and the new Button2 alone), move again, then
#          close: "Unsaved changes" asks, Discard ends with 0 and leaves the saved skin.
# realskin: a real skin (a dialog with Button1 and an OK button): Tab selects Button1,
#          Ctrl+Right moves it, a mouse drag moves it on, F11 and the inspector give it
#          the caption 'Pay', a button from the palette is added, undone and redone,
#          Ctrl+S saves: the saved skin's text differs by exactly those changes.
# newrun:  New, then a label, an edit and two buttons from the palette, the buttons'
#          captions set in the inspector, saved (its text holds exactly those four
#          components and captions); the program shows the saved skin, and clicking
#          each button shows its click message box.
# badskin: a file that is no skin shows the reader's message in an "Open" box; the
#          blank form stays, and closing it ends with 0 without a question.
set -euo pipefail
case_name=$1 designer=$2 tool=$3 closewindow=$4 tarnwick=${5:-}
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

# The tops of the palette's tiles, from the first (TButton) down, one a line; sets X and Y.
tiles() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window "$1" -depth 8 rgb:- | python3 -c '
import sys
data, width = sys.stdin.buffer.read(), int(sys.argv[1])
colour = bytes.fromhex("3C78B4")
at = data.find(colour)
while at >= 0 and at % 3:
    at = data.find(colour, at + 1)
x, y = at // 3 % width, at // 3 // width
# A tile is a run of rows with its colour just right of the first pixel found (left of
# its letters); a few white rows part the tiles.
rows, last = [], -100
for row in range(y, len(data) // 3 // width):
    i = (row * width + x) * 3
    if colour in [data[i + 3 * k:i + 3 * k + 3] for k in range(8)]:
        if row - last > 2:
            rows.append(row)
        last = row
for row in rows:
    print(x, row)' "$WIDTH"
}
# Picks the tile number $2 (1 for the first) of the palette and clicks the form's client
# area of window $1 at $3, $4.
place() {
  local tx ty
  read -r tx ty < <(tiles "$1" | sed -n "$2p")
  xdotool mousemove $((X + tx + 6)) $((Y + ty + 6)) click 1
  sleep 0.3
  xdotool mousemove $((X + cx + $3)) $((Y + cy + $4)) click 1
  sleep 0.3
}
# Types a value for the current component's property $1 in the inspector (F11, the
# property's name, Return, the value, Return).
set_property() {
  xdotool key F11
  sleep 0.3
  xdotool type --delay 30 "$1"
  sleep 0.2
  xdotool key Return
  sleep 0.2
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
  sleep 0.3
}

# Opens $work/$1 in the designer (its window in win); the canvas has the keyboard focus:
# Tab selects the first component, Ctrl+Right moves it, and the title shows a *.
open_and_nudge() {
  start "$work/$1"
  win=$(window "^${1//./\\.} - Tarnwick Designer\$")
  [ -n "$win" ] || fail "no designer window for $1"
  xdotool windowfocus --sync "$win"
  sleep 0.5
  xdotool key Tab ctrl+Right
  named "$win" "$1* - Tarnwick Designer" || fail "a move by keys left the title unmarked"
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
  open_and_nudge skin.bin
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
realskin)
  cp "$(dirname "$0")/../../../shared/skins/real/6be72d47504c.bin" "$work/real.bin"
  cp "$work/real.bin" "$work/original.bin"
  open_and_nudge real.bin
  read -r cx cy < <(client_origin "$win")
  eval "$(xdotool getwindowgeometry --shell "$win")"
  # Button1 (at 193, 64 now) grabbed in its middle and dragged 40 pixels right: 232 on the grid.
  bx=$((X + cx + 193 + 37)) by=$((Y + cy + 64 + 12))
  xdotool mousemove "$bx" "$by" mousedown 1 mousemove $((bx + 20)) "$by" mousemove $((bx + 40)) "$by" mouseup 1
  sleep 0.3
  set_property Caption "'Pay'"
  place "$win" 1 301 201
  xdotool key ctrl+z ctrl+y
  xdotool key ctrl+s
  named "$win" 'real.bin - Tarnwick Designer' || fail "saving left the title marked"
  "$tool" text "$work/original.bin" > "$work/original.txt"
  "$tool" text "$work/real.bin" > "$work/saved.txt"
  changes=$(diff "$work/original.txt" "$work/saved.txt" | grep '^[<>]' | tr -d '\r' | tr '\n' '|' || true)
  expected="<     Left = 192|>     Left = 232|<     Caption = 'Button1'|>     Caption = 'Pay'|"
  expected+=">   end|>   object Button2: TButton|>     Left = 304|>     Top = 200|>     Width = 75|>     Height = 25|"
  expected+=">     Caption = 'Button2'|>     TabOrder = 2|"
  [ "$changes" = "$expected" ] || fail "the saved skin differs by: $changes"
  "$closewindow" "$win"
  expect_exit 0
  ;;
newrun)
  [ -x "$tarnwick" ] || fail "newrun needs the program"
  start
  win=$(window '^Untitled - Tarnwick Designer$')
  [ -n "$win" ] || fail "no designer window"
  xdotool windowfocus --sync "$win"
  sleep 0.5
  read -r cx cy < <(client_origin "$win")
  eval "$(xdotool getwindowgeometry --shell "$win")"
  place "$win" 2 16 16   # Label1
  place "$win" 3 16 48   # Edit1
  place "$win" 1 16 96   # Button1
  set_property Caption "'Yes'"
  place "$win" 1 112 96  # Button2
  set_property Caption "'No'"
  xdotool key ctrl+s
  box=$(window '^Save Skin As$')
  [ -n "$box" ] || fail "no Save As dialog for a new form"
  xdotool windowfocus --sync "$box"
  sleep 0.5
  xdotool type --delay 10 "$work/new.bin"
  xdotool key Return
  named "$win" 'new.bin - Tarnwick Designer' || fail "the new form was not saved"
  "$tool" check "$work/new.bin" > /dev/null || fail "the program refuses the new skin: $("$tool" check "$work/new.bin")"
  made=$("$tool" text "$work/new.bin" | tr -d '\r' | grep -E '^  object|^    Caption' | tr '\n' '|')
  expected="  object Label1: TLabel|    Caption = 'Label1'|  object Edit1: TEdit|  object Button1: TButton|"
  expected+="    Caption = 'Yes'|  object Button2: TButton|    Caption = 'No'|"
  [ "$made" = "$expected" ] || fail "the new skin holds: $made"
  "$closewindow" "$win"
  expect_exit 0
  # The program shows it; each button's click shows its message.
  "$tarnwick" "$work/new.bin" > "$work/out.log" 2>&1 &
  pid=$!
  form=$(window '^Form1$')
  [ -n "$form" ] || fail "the program shows no Form1"
  sleep 0.5
  for button in "112 Yes" "208 No"; do
    read -r bx caption <<< "$button"
    box=
    for _ in 1 2 3 4 5; do
      xdotool mousemove --window "$form" "$((bx - 60))" 108 click 1
      box=$(timeout 4 xdotool search --sync --onlyvisible --name '^tarnwick$' 2>/dev/null | head -n 1) || true
      [ -n "$box" ] && break
    done
    [ -n "$box" ] || fail "no message for $caption"
    xdotool windowfocus --sync "$box"
    xdotool key Return
    gone '^tarnwick$' || fail "the message box stayed"
  done
  "$closewindow" "$form"
  expect_exit 0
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
