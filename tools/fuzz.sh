#!/usr/bin/env bash
# Fuzzes every reader of outside data for a bounded time (default 60 s in all, split across the
# targets by how much each has to cover): builds the clang `fuzz` preset and runs each libFuzzer
# program over its seeds, the repository's own files.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
bash "$root/tools/build.sh" fuzz
cd "$root"
share() { echo $(( seconds * $1 / 100 > 0 ? seconds * $1 / 100 : 1 )); }
run() { bash tests/fuzz/run-fuzz.sh "build/fuzz/tests/fuzz/fuzz_$1" "$(share "$2")" "${@:3}"; }
run assets 30 tests/fuzz/corpus assets
run anim_text 20 assets/anim
run wav 10 assets/audio
run sim_script 10 tests/fuzz/corpus-script tools/sim-scripts
run level_overlay 25 assets/levels bench/levels
run remote_config 5 tests/fuzz/corpus-remote-config tools/remote-configs
