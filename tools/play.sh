#!/usr/bin/env bash
# Installs, builds the optimised game and opens it in a portrait window (the mouse is the finger).
# Extra arguments go to `lumo play` (for example --level 2 or --size 1080x2340). Without a display
# there is no window to open: the game then runs headless (`lumo sim`) and says so.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/build.sh" release
cd "$root"
lumo="$root/build/release/app/lumo"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "There is no display to open the window on; running the game headless (lumo sim) instead."
  exec "$lumo" sim "$@"
fi
exec "$lumo" play "$@"
