#!/usr/bin/env bash
# Publishes how hard the authored levels are: plays levels A-B with the `player` bot (a typical
# person) over N seeds, one session per seed, and writes a Markdown table of each level's win rate
# and median player seconds, with what the `aim` and `idle` bots did on seed 1 beside it.
# usage: tools/difficulty-table.sh [--lumo PATH] [--assets DIR] [--levels A-B] [--seeds N] [--jobs J]
#                                  [--out FILE]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lumo=""
assets="$root/assets"
levels="1-18"
seeds=20
jobs=4
out="$root/docs/difficulty.md"
while [[ $# -gt 0 ]]; do
  case "$1" in
    --lumo) lumo="$2"; shift 2 ;;
    --assets) assets="$2"; shift 2 ;;
    --levels) levels="$2"; shift 2 ;;
    --seeds) seeds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "difficulty-table: unknown option '$1'." >&2; exit 2 ;;
  esac
done
if [[ -z "$lumo" ]]; then
  for candidate in "$root/build/release/app/lumo" "$root/build/ci/app/lumo" "$root/build/dev/app/lumo"; do
    if [[ -x "$candidate" ]]; then lumo="$candidate"; break; fi
  done
fi
if [[ -z "$lumo" || ! -x "$lumo" ]]; then
  echo "difficulty-table: no lumo program found; build one or pass --lumo PATH." >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$root"

# One line per level of one run: bot seed level result playerSeconds.
play() {
  local bot="$1" seed="$2"
  if ! "$lumo" sim --levels "$levels" --bot "$bot" --seed "$seed" --json --assets "$assets" >"$work/$bot.$seed.json"; then
    echo "difficulty-table: the $bot bot's run with seed $seed failed." >&2
    return 255
  fi
  jq -r --arg bot "$bot" --arg seed "$seed" \
    'select(.level != null) | "\($bot) \($seed) \(.level) \(.result) \(.playerSeconds)"' \
    "$work/$bot.$seed.json" >"$work/$bot.$seed.runs"
}
export -f play
export lumo levels assets work
{
  seq 1 "$seeds" | sed 's/^/player /'
  echo "aim 1"
  echo "idle 1"
} | xargs -P "$jobs" -L 1 bash -c 'play "$0" "$1"'
cat "$work"/*.runs >"$work/all"

# Per level: the player bot's wins and its median player seconds, and the other two bots' results.
{
  echo "# Level difficulty"
  echo
  echo "Written by \`tools/difficulty-table.sh\` (do not edit by hand): levels $levels played in one session"
  echo "per seed by the \`player\` bot over seeds 1-$seeds (\`lumo sim --levels $levels --bot player --seed S\`)."
  echo "Player seconds are the level's frames at 60 Hz, slow motion included. The last two columns are"
  echo "the \`aim\` and \`idle\` bots on seed 1."
  echo
  echo "| Level | Win rate | Median player seconds | Shortest - longest | aim | idle |"
  echo "|---:|---:|---:|---:|---|---|"
  for level in $(awk '{print $3}' "$work/all" | sort -n -u); do
    awk -v l="$level" '$1 == "player" && $3 == l {print $5}' "$work/all" | sort -g >"$work/seconds"
    runs=$(awk -v l="$level" '$1 == "player" && $3 == l' "$work/all" | wc -l)
    wins=$(awk -v l="$level" '$1 == "player" && $3 == l && $4 == "won"' "$work/all" | wc -l)
    median=$(awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) printf "%.1f", v[(NR + 1) / 2]; else printf "%.1f", (v[NR / 2] + v[NR / 2 + 1]) / 2}' "$work/seconds")
    range=$(awk 'NR == 1 {first = $1} {last = $1} END {if (NR) printf "%.1f - %.1f", first, last}' "$work/seconds")
    aim=$(awk -v l="$level" '$1 == "aim" && $3 == l {print $4}' "$work/all")
    idle=$(awk -v l="$level" '$1 == "idle" && $3 == l {print $4}' "$work/all")
    echo "| $level | $((100 * wins / runs))% ($wins/$runs) | $median | $range | ${aim:--} | ${idle:--} |"
  done
} >"$out"
echo "difficulty-table: wrote $out" >&2
