#!/usr/bin/env bash
# Installs, builds the optimised game and runs it. Extra arguments go to the `lumo` command.
# The windowed game is not built yet: until it is, this runs the game headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/build.sh" release
echo "Lumo has no window yet; running the game headless (lumo sim) instead."
cd "$root"
exec "$root/build/release/app/lumo" sim "$@"
