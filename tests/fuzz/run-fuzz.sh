#!/bin/sh
# Fuzzes the asset loaders for a bounded time: run-fuzz.sh FUZZ_PROGRAM SECONDS [REPOSITORY]
# The corpus starts from the seeds in tests/fuzz/corpus and every JSON file of the repository's
# assets; it lives in a temporary folder. A finding stops the run with a non-zero exit and leaves
# the crashing input as crash-* in the current folder.
set -eu
program=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
repository=${3:-$(cd "$here/../.." && pwd)}
corpus=$(mktemp -d "${TMPDIR:-/tmp}/lumo-fuzz-corpus-XXXXXX")
trap 'rm -rf "$corpus"' EXIT
cp "$here"/corpus/* "$corpus"/
find "$repository/assets" -name '*.json' | while read -r file; do
    cp "$file" "$corpus/asset-$(echo "$file" | md5sum | cut -c1-12).json"
done
"$program" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/assets.dict" -print_final_stats=1 "$corpus"
