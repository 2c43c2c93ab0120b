#!/usr/bin/env bash
# Lists the font families that skins name, each with the number of skins that name it,
# most named first: `bash scripts/font-families.sh TOOL SKIN-OR-FOLDER...`.
set -euo pipefail
tool="$1"; shift
find "$@" -name '*.bin' -type f | sort | while read -r skin; do
  "$tool" text "$skin" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *\([A-Za-z]*Font\)\.Name = \(.*\)$/\2/p" | sort -u
done | sort | uniq -c | sort -k1,1nr -k2
