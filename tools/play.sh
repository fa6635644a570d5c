#!/usr/bin/env bash
# Installs, builds the optimised game and runs it. Extra arguments go to the `lumo` command.
# The windowed game is not built yet: until it is, this runs the headless frame loop.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/build.sh" release
echo "Lumo has no window yet; running the headless frame loop instead."
exec "$root/build/release/app/lumo" sim "$@"
