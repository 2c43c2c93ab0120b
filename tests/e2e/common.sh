# What the end-to-end cases share; sourced by each case's script, which sets case_name,
# work (its scratch folder, the program's output in $work/out.log) and pid (the program
# under test, while it runs).

# Says what went wrong, with the windows on the screen and what the program wrote.
fail() {
  echo "FAIL ($case_name): $*" >&2
  echo "windows shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
  [ -s "$work/out.log" ] && { echo "the program wrote:" >&2; tail -n 20 "$work/out.log" >&2; }
  if [ -n "$pid" ]; then
    if kill -0 "$pid" 2>/dev/null; then echo "the program is still running" >&2
    else local code=0; wait "$pid" || code=$?; pid=; echo "the program ended with $code" >&2; fi
  fi
  exit 1
}
# The id of the first visible window whose name matches, within 20 seconds.
# Empty when there is none, so that the caller says which window is missing.
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
gone() { for _ in $(seq 100); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0; sleep 0.1; done; return 1; }
# Waits (20 seconds at most) for the program to end and checks its exit code.
expect_exit() {
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end"
  local code=0
  wait "$pid" || code=$?
  pid=
  [ "$code" = "$1" ] || fail "exit code $code, expected $1"
}
