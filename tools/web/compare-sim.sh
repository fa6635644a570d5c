#!/usr/bin/env bash
# Plays scripted levels with `lumo sim --trace` under Node (the browser build's lumo.js) and
# natively, and fails when the traces differ. The closing line's real time per frame is the one
# part that may differ, and is left out of the comparison.
#
# LUMO_NATIVE names the native lumo (default: build/ci/app/lumo, else build/release/app/lumo).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
native="${LUMO_NATIVE:-}"
if [[ -z "$native" ]]; then
  for candidate in "$root/build/ci/app/lumo" "$root/build/release/app/lumo"; do
    [[ -x "$candidate" ]] && native="$candidate" && break
  done
fi
[[ -n "$native" ]] || { echo "compare-sim: no native lumo built (build the ci or release preset first)" >&2; exit 1; }
node_lumo="$root/build/web/node/lumo.js"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each run: its name, then the arguments of `lumo sim`.
runs=(
  "level1-script|--level 1 --script tools/sim-scripts/level1-kill-all.json --seconds 6 --seed 7"
  "levels1-3-bot|--levels 1-3 --bot aim --seed 3"
)
failed=0
cd "$root"
for run in "${runs[@]}"; do
  name="${run%%|*}"
  read -r -a arguments <<<"${run#*|}"
  "$native" sim "${arguments[@]}" --trace >"$work/$name.native" 2>&1
  node --no-experimental-fetch "$node_lumo" sim "${arguments[@]}" --trace >"$work/$name.node" 2>&1
  for side in native node; do
    sed -E -i -e 's/; [0-9.]+ us of real time per frame\.$/./' -e 's/ \([0-9.]+ ms real\)//' "$work/$name.$side"
  done
  if diff -u "$work/$name.native" "$work/$name.node" >"$work/$name.diff"; then
    echo "compare-sim: $name: the Node trace equals the native one ($(wc -l <"$work/$name.node") lines)"
  else
    echo "compare-sim: $name: the Node trace differs from the native one:" >&2
    head -40 "$work/$name.diff" >&2
    failed=1
  fi
done
exit "$failed"
