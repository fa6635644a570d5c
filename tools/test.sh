#!/usr/bin/env bash
# The whole test suite from a fresh clone: installs, builds the ci preset (sanitizers on), runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/build.sh" ci
cd "$root"
ctest --preset ci
