#!/usr/bin/env bash
# Configures and builds one CMake preset (dev, release or ci) after installing what the build needs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:?usage: tools/build.sh PRESET}"
bash "$root/tools/install-deps.sh"
# Units built with a precompiled header are cached only when ccache may ignore the header's
# definitions and time macros (we use neither __DATE__ nor __TIME__).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
