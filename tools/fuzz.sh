#!/usr/bin/env bash
# Fuzzes the asset loaders for a bounded time (default 60 s): builds the clang `fuzz` preset and
# runs the libFuzzer program over the seeds and the repository's assets.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
bash "$root/tools/build.sh" fuzz
cd "$root"
bash tests/fuzz/run-fuzz.sh build/fuzz/tests/fuzz/fuzz_assets "$seconds" "$root"
