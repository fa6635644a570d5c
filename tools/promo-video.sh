#!/usr/bin/env bash
# Makes the promotional clip the cross-promotion panel plays: pictures of the game itself, taken
# with `lumo shot` while the aiming bot plays a level, encoded as a small MP4 (H.264 when Debian's
# ffmpeg has the x264 encoder, else MPEG-4 part 2; both are read by engine/video).
#
#   tools/promo-video.sh [LUMO_BINARY] [OUT.mp4]
#
# Defaults: the release build's lumo, else the ci build's; assets/video/Promo.mp4. The pictures
# are taken at fixed moments of a seeded headless run, so the clip changes only when the game does.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lumo="${1:-}"
if [[ -z "$lumo" ]]; then
  for candidate in "$root/build/release/app/lumo" "$root/build/ci/app/lumo"; do
    if [[ -x "$candidate" ]]; then lumo="$candidate"; break; fi
  done
fi
[[ -x "$lumo" ]] || { echo "promo-video: no lumo binary found; build one or name it" >&2; exit 2; }
out="${2:-$root/assets/video/Promo.mp4}"

level=2
first=2.0     # seconds into the level run
fps=12
frames=48     # four seconds
size=270x480

# A sanitizer build's leak check can trip over itself on a loaded machine; the pictures are what
# this tool needs from it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for ((i = 0; i < frames; i++)); do
  at="$(awk -v f="$first" -v i="$i" -v r="$fps" 'BEGIN { printf "%.4f", f + i / r }')"
  "$lumo" shot --level "$level" --bot aim --at "$at" --size "$size" --assets "$root/assets" \
    --out "$work/$(printf 'frame_%03d.png' "$i")" >/dev/null
done

# Listed first: grep -q would stop reading early, and the encoder list's broken pipe would count
# as a failure under pipefail.
encoders="$(ffmpeg -hide_banner -encoders 2>/dev/null)"
if grep -q ' libx264 ' <<<"$encoders"; then
  codec=(-c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p -tune animation)
else
  codec=(-c:v mpeg4 -q:v 6 -pix_fmt yuv420p)
fi
mkdir -p "$(dirname "$out")"
# Written beside the target and renamed, so a failed encode never leaves half a clip in place.
ffmpeg -hide_banner -loglevel error -y -framerate "$fps" -i "$work/frame_%03d.png" "${codec[@]}" \
  -movflags +faststart -an -map_metadata -1 -fflags +bitexact -flags:v +bitexact "$work/promo.mp4"
mv "$work/promo.mp4" "$out"
echo "promo-video: $(stat -c %s "$out") bytes, $frames frames at $fps fps, $size -> $out"
