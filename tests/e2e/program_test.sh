#!/usr/bin/env bash
# One end-to-end case of the program, run on a display of its own (xvfb-run):
#   program_test.sh CASE TARNWICK TOOL CLOSEWINDOW
# click:   type a skin's path into "Select Skin", press Enter, click Button1 where the
#          skin puts it, see the message box, dismiss it, close the form: exit code 0.
# cancel:  Escape in the dialog: exit code 0, no form window.
# badskin: a file that is no skin: the "Application Error" box, then exit code 1.
# preview: tarnwick-tool preview --lenient of a skin with a class not carried and an
#          event: the window shows, the liberties are on standard error, closing it
#          ends with 0.
# type:    tarnwick SKIN (no dialog): the window shows with the focus in the first edit
#          in tab order; typed keys show in it at once, without a click.
# space:   tarnwick SKIN whose ActiveControl is Button1: Space presses it; the message
#          box is wide enough for its whole title beside a title bar's controls.
set -euo pipefail
case_name=$1 tarnwick=$2 tool=$3 closewindow=$4
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# fail, window, gone and expect_exit.
source "$(dirname "$0")/common.sh"
# Types a path into the dialog's name box and confirms it.
# On a busy machine keys typed before the dialog is ready are lost: the first of them and
# a path cut at the front, which the dialog takes as a file that does not exist (the
# program then loads nothing). So the path is typed, and typed again over the first
# once that has gone in; when the dialog still stays, the whole name once more.
choose() {
  xdotool type --delay 2 "$1"
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 2 "$1"
  xdotool key Return
  gone '^Select Skin$' && return 0
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 2 "$1"
  xdotool key Return
}
# Waits for a box named $1 and presses its OK button.
dismiss() {
  local box
  box=$(window "$1")
  [ -n "$box" ] || fail "no window named $1"
  xdotool windowfocus --sync "$box"
  xdotool key Return
}

cat > "$work/skin.txt" <<'SKIN'
object Form1: TForm
  Left = 0
  Top = 0
  Caption = 'End to end'
  ClientHeight = 120
  ClientWidth = 240
  Position = poDesigned
  object Button1: TButton
    Left = 20
    Top = 40
    Width = 100
    Height = 30
    Caption = 'Press'
  end
end
SKIN
"$tool" compile "$work/skin.txt" -o "$work/skin.bin"
printf 'no skin at all' > "$work/bad.bin"

if [ "$case_name" = preview ]; then
  sed -e 's/^  object Button1: TButton$/  object Panel1: TPanel\n    Width = 50\n    Height = 20\n  end\n  object Gauge1: TGauge\n    Left = 60\n    Width = 50\n    Height = 20\n  end\n&\n    OnClick = Button1Click/' \
    "$work/skin.txt" > "$work/any.txt"
  "$tool" compile "$work/any.txt" -o "$work/any.bin"
  "$tool" preview "$work/any.bin" 2> "$work/strict.log" && fail "preview without --lenient showed a skin the program refuses"
  grep -q "^EClassNotFound: Class TPanel not found$" "$work/strict.log" || fail "strict preview: $(cat "$work/strict.log")"
  "$tool" preview --lenient "$work/any.bin" > "$work/out.log" 2> "$work/err.log" &
  pid=$!
  form=$(window '^End to end$')
  [ -n "$form" ] || fail "no preview window"
  "$closewindow" "$form"
  expect_exit 0
  grep -q "^lenient: Form1.Panel1: class TPanel is not carried; the preview palette's stands in$" "$work/err.log" ||
    fail "no palette stand-in reported: $(cat "$work/err.log")"
  grep -q "^lenient: Form1.Gauge1: class TGauge is not carried; a placeholder stands in$" "$work/err.log" ||
    fail "no placeholder reported: $(cat "$work/err.log")"
  grep -q "^lenient: Form1.Button1.OnClick: event handler Button1Click ignored$" "$work/err.log" ||
    fail "no event reported: $(cat "$work/err.log")"
  echo "ok ($case_name)"
  exit 0
fi

if [ "$case_name" = type ] || [ "$case_name" = space ]; then
  # Edit1 comes first in tab order; ActiveControl names Button1 in the second skin.
  cat > "$work/keys.txt" <<'KEYS'
object Form1: TForm
  Left = 0
  Top = 0
  Caption = 'Keys'
  ClientHeight = 120
  ClientWidth = 240
  Position = poDesigned
  object Button1: TButton
    Left = 20
    Top = 70
    Width = 100
    Height = 30
    Caption = 'Press'
    TabOrder = 1
  end
  object Edit1: TEdit
    Left = 20
    Top = 20
    Width = 150
    Height = 24
    TabOrder = 0
  end
end
KEYS
  [ "$case_name" = space ] && sed -i 's/^  Caption = .Keys.$/&\n  ActiveControl = Button1/' "$work/keys.txt"
  "$tool" compile "$work/keys.txt" -o "$work/keys.bin"
  "$tarnwick" "$work/keys.bin" > "$work/out.log" 2>&1 &
  pid=$!
  form=$(window '^Keys$')
  [ -n "$form" ] || fail "no form window for the skin named on the command line"
  xdotool windowfocus --sync "$form"
  sleep 0.5
  # The edit's pixels, inside its frame.
  edit() { import -window "$form" -crop 140x16+25+24 rgb:- | md5sum; }
  if [ "$case_name" = type ]; then
    before=$(edit)
    xdotool type --delay 30 "typed"
    sleep 0.5
    [ "$(edit)" != "$before" ] || fail "the keys typed did not show in the edit"
  else
    xdotool key space
    box=$(window '^tarnwick$')
    [ -n "$box" ] || fail "Space on the focused button showed no message"
    eval "$(xdotool getwindowgeometry --shell "$box")"
    # "tarnwick" beside a title bar's icon and three buttons: well over 180 pixels.
    [ "$WIDTH" -ge 180 ] || fail "the message box is $WIDTH pixels wide: too narrow for its title"
    dismiss '^tarnwick$'
    gone '^tarnwick$' || fail "the message box stayed"
  fi
  "$closewindow" "$form"
  expect_exit 0
  echo "ok ($case_name)"
  exit 0
fi

"$tarnwick" > "$work/out.log" 2>&1 &
pid=$!
dialog=$(window '^Select Skin$')
[ -n "$dialog" ] || fail "no Select Skin dialog"
xdotool windowfocus --sync "$dialog"
sleep 0.3

case "$case_name" in
cancel)
  xdotool key Escape
  expect_exit 0
  ;;
click)
  choose "$work/skin.bin"
  form=$(window '^End to end$')
  [ -n "$form" ] || fail "no form window"
  sleep 0.3
  # Button1's middle, where the skin puts it inside the form's client area. On a busy
  # machine the first click can come before the button is ready: click again until the
  # message box shows (a shown box is modal, so a later click cannot make a second one).
  box=
  for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$form" 70 55 click 1
    box=$(timeout 4 xdotool search --sync --onlyvisible --name '^tarnwick$' 2>/dev/null | head -n 1) || true
    [ -n "$box" ] && break
  done
  dismiss '^tarnwick$'
  gone '^tarnwick$' || fail "the message box stayed"
  "$closewindow" "$form"
  expect_exit 0
  ;;
badskin)
  choose "$work/bad.bin"
  dismiss '^Application Error$'
  expect_exit 1
  ;;
*) fail "unknown case" ;;
esac
echo "ok ($case_name)"
