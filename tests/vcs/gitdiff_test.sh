#!/usr/bin/env bash
# The README's recipe for seeing skins as text in git: a scratch repository holds a skin
# and then a second version of it, made by rendering it as text, editing one property
# line and compiling it back. With the recipe, git diff shows that line as - and + text
# lines and nothing else; without it, only that the binary files differ.
#
# Arguments: TOOL SKIN   (the built tarnwick-tool, a skin whose form has a Caption)
set -uo pipefail
tool=$1 skin=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A repository of its own, untouched by the user's and the system's git configuration.
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null HOME="$scratch"
export GIT_AUTHOR_NAME=Test GIT_AUTHOR_EMAIL=test@example.org
export GIT_COMMITTER_NAME=Test GIT_COMMITTER_EMAIL=test@example.org
cd "$scratch" && git init -q repo && cd repo || exit 1

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cp "$skin" form.bin
git add form.bin && git commit -q -m "first version" || exit 1

# The second version: the form's caption (the first property line at the form's own
# indentation) edited in the text rendering, compiled back.
"$tool" text form.bin -o "$scratch/form.txt" || exit 1
old=$(grep -m1 "^  Caption = " "$scratch/form.txt" | tr -d '\r')
[ -n "$old" ] || { echo "FAIL: the skin's form has no Caption"; exit 1; }
sed -i "0,/^  Caption = .*/s//  Caption = 'Edited in a text editor'\r/" "$scratch/form.txt"
"$tool" compile "$scratch/form.txt" -o form.bin || exit 1
cmp -s "$skin" form.bin && fail "the edit did not change the skin"

plain=$(git diff form.bin)
printf '%s\n' "$plain" | grep -q '^Binary files a/form.bin and b/form.bin differ$' ||
  fail "without the recipe git diff shows: $plain"

# The recipe, with the built tool's absolute path.
echo '*.bin diff=skin' >.gitattributes
git config diff.skin.textconv "'$tool' text"

diff=$(git diff form.bin | tr -d '\r')
changed=$(printf '%s\n' "$diff" | grep '^[-+]' | grep -v '^\(---\|+++\) ')
expected="-$old
+  Caption = 'Edited in a text editor'"
[ "$changed" = "$expected" ] || fail "git diff shows
$diff
expected the changed lines
$expected"

# The recipe serves the history too: the commit's patch is text.
git add form.bin .gitattributes && git commit -q -m "caption edited" || exit 1
git log -p -1 form.bin | tr -d '\r' | grep -qx "+  Caption = 'Edited in a text editor'" ||
  fail "git log -p does not show the edited line"

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "git diff shows skins as text"
