#!/bin/sh
# Fuzzes one target for a bounded time: run-fuzz.sh FUZZ_PROGRAM SECONDS SEED...
# The corpus starts from the seed files (a folder: every file below it); it lives in a temporary
# folder. A finding stops the run with a non-zero exit and leaves the crashing input as crash-* in
# the current folder. The JSON targets use the asset dictionary.
set -eu
program=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
corpus=$(mktemp -d "${TMPDIR:-/tmp}/lumo-fuzz-corpus-XXXXXX")
trap 'rm -rf "$corpus"' EXIT
for seed in "$@"; do
    find "$seed" -type f | while read -r file; do
        cp "$file" "$corpus/seed-$(echo "$file" | md5sum | cut -c1-12)"
    done
done
dictionary=""
case "$(basename "$program")" in
    fuzz_assets | fuzz_sim_script | fuzz_level_overlay | fuzz_remote_config) dictionary="-dict=$here/assets.dict" ;;
esac
"$program" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    $dictionary -print_final_stats=1 "$corpus"
