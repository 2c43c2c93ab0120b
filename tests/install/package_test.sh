#!/usr/bin/env bash
# Builds the .deb with CPack, installs it into a scratch root with dpkg-deb -x (with
# dpkg -i when CI=true and running as root, removed again at the end), and checks what a
# desktop needs of it: the programs, the desktop entry, the icons at every size, the MIME
# type of skins, the man pages and the sample skins; then runs the installed tool.
#
# Arguments: BUILD_DIR PREFIX HAS_PROGRAM SAMPLES_SRC INSTALLPATHS_H
#   PREFIX          the configured install prefix
#   HAS_PROGRAM     1 when the build has the program tarnwick, else 0
#   SAMPLES_SRC     resources/skins of the source tree, with each sample's .txt rendering
#   INSTALLPATHS_H  the generated tarnwick/installpaths.h
set -uo pipefail
build=$1 prefix=$2 has_program=$3 samples_src=$4 installpaths_h=$5

scratch=$(mktemp -d)
installed_with_dpkg=0
cleanup() {
  [ "$installed_with_dpkg" -eq 1 ] && dpkg -r tarnwick >/dev/null 2>&1
  rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The package, built into the scratch folder so that the build folder stays as it was.
if ! (cd "$build" && cpack -G DEB -B "$scratch/package") >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
deb=$(ls "$scratch"/package/*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb --field "$deb" Depends)
case "$depends" in
  *libc6*libstdc++6*) ;;
  *) fail "Depends does not list the libraries that dpkg-shlibdeps finds: '$depends'" ;;
esac
[ -n "$(dpkg-deb --field "$deb" Maintainer)" ] || fail "no Maintainer"

if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
  dpkg -i "$deb" >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; echo "FAIL: dpkg -i"; exit 1; }
  installed_with_dpkg=1
  root=""
  echo "installed with dpkg -i"
else
  dpkg-deb -x "$deb" "$scratch/root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
  root="$scratch/root"
  echo "extracted into a scratch root"
fi
p="$root$prefix"
share="$p/share"

# Every file that a desktop install needs.
expected=(
  bin/tarnwick-tool
  share/applications/tarnwick.desktop
  share/icons/hicolor/scalable/apps/tarnwick.svg
  share/mime/packages/tarnwick.xml
  share/man/man1/tarnwick.1
  share/man/man1/tarnwick-tool.1
  share/man/man1/tarnwick-designer.1
  share/applications/tarnwick-designer.desktop
)
sizes=(16 24 32 48 64 128 256)
for n in "${sizes[@]}"; do expected+=("share/icons/hicolor/${n}x${n}/apps/tarnwick.png"); done
[ "$has_program" = 1 ] && expected+=(bin/tarnwick bin/tarnwick-designer)
for f in "${expected[@]}"; do
  [ -f "$p/$f" ] || fail "missing $prefix/$f"
done
for program in tarnwick-tool tarnwick tarnwick-designer; do
  [ -f "$p/bin/$program" ] && { [ -x "$p/bin/$program" ] || fail "$program is not executable"; }
done

# Each PNG is as large as the folder it is in says: width and height are the two
# big-endian 32-bit numbers at offset 16 of the file.
for n in "${sizes[@]}"; do
  png="$share/icons/hicolor/${n}x${n}/apps/tarnwick.png"
  [ -f "$png" ] || continue
  read -r -a header <<<"$(od -An -tu1 -w24 -N24 "$png")"
  [ "${header[*]:0:4}" = "137 80 78 71" ] || fail "${n}x${n} icon is no PNG file"
  width=$(( (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19] ))
  height=$(( (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23] ))
  [ "$width" = "$n" ] && [ "$height" = "$n" ] || fail "${n}x${n} icon is ${width}x${height}"
done

desktop="$share/applications/tarnwick.desktop"
if [ -f "$desktop" ]; then
  validation=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
  [ -z "$validation" ] || fail "desktop-file-validate: $validation"
  grep -qx 'Exec=tarnwick %f' "$desktop" || fail "the desktop entry does not pass the file to tarnwick"
  grep -qx 'MimeType=application/x-tarnwick-skin;' "$desktop" || fail "the desktop entry does not list the skin MIME type"
  grep -qx 'Icon=tarnwick' "$desktop" || fail "the desktop entry does not name the icon tarnwick"
  grep -qx 'Exec=tarnwick-designer %f' "$desktop" || fail "the desktop entry has no Edit action in the designer"
fi
# The designer's entry: a development tool that opens skins.
designer="$share/applications/tarnwick-designer.desktop"
validation=$(desktop-file-validate "$designer" 2>&1) || fail "desktop-file-validate failed on the designer's entry"
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
grep -qx 'Exec=tarnwick-designer %f' "$designer" || fail "the designer's entry does not pass the file on"
grep -q '^Categories=Development;' "$designer" || fail "the designer's entry is not in the Development category"
grep -qx 'MimeType=application/x-tarnwick-skin;' "$designer" || fail "the designer's entry does not list the skin MIME type"

# The MIME type, compiled into a scratch database: TPF0 at offset 0 and a weak *.bin glob.
mime="$scratch/mime"
mkdir -p "$mime/packages"
cp "$share/mime/packages/tarnwick.xml" "$mime/packages/" 2>/dev/null
if update-mime-database "$mime" >"$scratch/mime.log" 2>&1; then
  grep -q '^[0-9]*:application/x-tarnwick-skin:\*\.bin$' "$mime/globs2" || fail "no *.bin glob for skins"
  weight=$(sed -n 's/^\([0-9]*\):application\/x-tarnwick-skin:\*\.bin$/\1/p' "$mime/globs2")
  [ "${weight:-50}" -lt 50 ] || fail "the *.bin glob is not weak (weight ${weight:-})"
  grep -aq 'application/x-tarnwick-skin' "$mime/magic" && grep -aq 'TPF0' "$mime/magic" ||
    fail "no TPF0 magic for skins"
else
  fail "update-mime-database: $(cat "$scratch/mime.log")"
fi

# The man pages format without a warning, and the tool's page names every command that
# the tool lists.
for page in tarnwick tarnwick-tool tarnwick-designer; do
  warnings=$(groff -man -Tutf8 -ww -z "$share/man/man1/$page.1" 2>&1) || fail "groff cannot format $page.1"
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done

# The installed tool runs from PATH.
export PATH="$p/bin:$PATH"
[ "$(command -v tarnwick-tool)" = "$p/bin/tarnwick-tool" ] || fail "tarnwick-tool is not found on PATH"
version=$(tarnwick-tool --version) || fail "tarnwick-tool --version failed"
[ "$version" = "$("$build/tarnwick-tool" --version)" ] || fail "installed version '$version'"
commands=$(tarnwick-tool --help | sed -n '/^Commands:/,/^$/s/^  \([a-z]*\) .*/\1/p')
[ -n "$commands" ] || fail "tarnwick-tool --help lists no command"
for command in $commands; do
  grep -qE "^\.B[IR]? \"?$command[ \"]" "$share/man/man1/tarnwick-tool.1" ||
    fail "tarnwick-tool.1 does not describe '$command'"
done

# The sample skins: in the folder the program's header names, each rendering as the text
# it was compiled from, each holding the buttons the program wires, and each loading as
# the program would once the tool can load.
skins="$share/tarnwick/skins"
grep -qF "\"$prefix/share/tarnwick/skins\"" "$installpaths_h" || fail "installpaths.h does not name $prefix/share/tarnwick/skins"
count=0
for text in "$samples_src"/*.txt; do
  name=$(basename "$text" .txt)
  skin="$skins/$name.bin"
  [ -f "$skin" ] || { fail "sample $name.bin is not installed"; continue; }
  count=$((count + 1))
  rendering=$(tarnwick-tool text "$skin") || { fail "tarnwick-tool text $name.bin failed"; continue; }
  [ "$(printf '%s\n' "$rendering" | tr -d '\r')" = "$(cat "$text")" ] || fail "$name.bin does not render as $name.txt"
  for button in Button1 Button2; do
    grep -q "^  *object $button: " "$text" || fail "$name has no $button"
  done
  if printf '%s\n' $commands | grep -qx load; then
    tarnwick-tool load "$skin" >/dev/null || fail "tarnwick-tool load $name.bin failed"
  fi
done
[ "$count" -ge 3 ] || fail "only $count sample skins"

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "package installs and runs"
