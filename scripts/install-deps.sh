#!/usr/bin/env bash
# Installs everything the build, the tests, the fuzzing and the benchmarks need, on Debian 12.
# Runs as root (or through sudo); safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang libclang-rt-14-dev llvm
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev
  # the .deb (dpkg-shlibdeps, and file, which CPack asks what each installed file is),
  # checking the installed desktop entry, MIME type and man pages, the git diff recipe's
  # test, and rendering the icon (scripts/render-icons.sh)
  dpkg-dev file desktop-file-utils shared-mime-info groff-base git librsvg2-bin
  qt6-base-dev
  # the export tests: QUiLoader reads the Qt Designer forms back (uic comes with qt6-base-dev;
  # the loader's CMake package asks for Qt6OpenGL)
  qt6-tools-dev libqt6opengl6-dev
  # showing skins: free fonts with the metrics of the fonts that skins name, and one for
  # the Chinese, Japanese and Korean captions of skins from those countries
  fonts-liberation2 fonts-dejavu-core fonts-crosextra-carlito fonts-wqy-microhei
  # the narrow face (Liberation Sans Narrow, for Arial Narrow; beside Liberation 2, which
  # the other faces still come from) and the Song and Kai faces that Chinese skins name
  fonts-liberation fonts-arphic-uming fonts-arphic-ukai
  # the end-to-end tests: a virtual display, a person's keyboard and mouse, window and
  # screen inspection, and X11 for the helper that closes a window
  xvfb xauth xdotool x11-utils imagemagick libx11-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
