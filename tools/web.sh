#!/usr/bin/env bash
# The game in a browser. Installs what the browser build needs (tools/debian-packages-web.txt),
# builds its libraries from Debian's source packages once into a cache outside the repository
# (tools/web/deps.sh; LUMO_WEB_CACHE, ~/.cache/lumo-web by default), builds the `web` preset, then:
#
#   bash tools/web.sh            serves build/web/web on 127.0.0.1 and prints the address
#   bash tools/web.sh build      only builds
#   bash tools/web.sh test       builds, then runs the browser tests in headless Chromium and
#                                compares `lumo sim` under Node with the native build's trace
#
# LUMO_WEB_PORT picks the port (default 8080); LUMO_WEB_JOBS the parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-serve}"
case "$mode" in serve | build | test) ;; *)
  echo "usage: tools/web.sh [serve|build|test]" >&2
  exit 2
  ;;
esac

bash "$root/tools/install-deps.sh" "$root/tools/debian-packages-web.txt"
# Debian's Emscripten runs its JavaScript parts with the machine's Node and Debian's Node modules.
export NODE_PATH=/usr/share/nodejs
bash "$root/tools/web/deps.sh"

export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
cd "$root"
cmake --preset web >/dev/null
cmake --build --preset web ${LUMO_WEB_JOBS:+-j "$LUMO_WEB_JOBS"}

case "$mode" in
build) ;;
test)
  bash "$root/tools/web/compare-sim.sh"
  node "$root/tools/web/browser-test.mjs" "$root/build/web/web" "$root/build/web-test"
  ;;
serve)
  node "$root/tools/web/serve.mjs" "$root/build/web/web" "${LUMO_WEB_PORT:-8080}"
  ;;
esac
