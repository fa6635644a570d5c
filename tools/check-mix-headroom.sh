#!/usr/bin/env bash
# Plays the busiest level with the aim bot while the game mixes its sound into a file through SDL's
# disk driver, then checks the file with sox: its peak must stay under full scale (0 dBFS) and it
# must not be silent. Runs in real time, as long as the level lasts (a few seconds).
# Usage: tools/check-mix-headroom.sh [LUMO] (default build/ci/app/lumo)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lumo="${1:-$root/build/ci/app/lumo}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mix="$folder/mix.raw"

cd "$root"
"$lumo" sim --level-file bench/levels/Busiest.json --bot aim --seed 1 --audio-file "$mix" 2>/dev/null
statistics="$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$mix" -n stat 2>&1)"
figure() { awk -v name="$1" -F: '$1 ~ name { gsub(/ /, "", $2); print $2 }' <<<"$statistics"; }
maximum="$(figure '^Maximum amplitude')"
minimum="$(figure '^Minimum amplitude')"
rms="$(figure '^RMS +amplitude')"
seconds="$(figure '^Length')"
echo "sox: ${seconds} s, maximum ${maximum}, minimum ${minimum}, RMS ${rms}"
# Full scale is 32767/32768 upwards and -1 downwards; a mix that clipped reaches it.
awk -v max="$maximum" -v min="$minimum" -v rms="$rms" -v seconds="$seconds" 'BEGIN {
  if (seconds + 0 < 1) { print "the mix is shorter than a second"; exit 1 }
  if (max + 0 >= 32767 / 32768 || -min >= 32767 / 32768) { print "the mix reaches full scale: it clipped"; exit 1 }
  if (rms + 0 < 0.001) { print "the mix is silent (RMS under -60 dBFS)"; exit 1 }
  print "the mix peaks under 0 dBFS and is not silent"
}'
