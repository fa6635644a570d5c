#!/usr/bin/env bash
# Configures and builds one CMake preset (dev, release or ci) after installing what the build needs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:?usage: tools/build.sh PRESET}"
bash "$root/tools/install-deps.sh"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
