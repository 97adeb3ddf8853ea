#!/bin/sh
# Statement import through the real shell and its SQL bridge (10,000 CSV rows, stage + commit)
# against direct inserts in one transaction. Needs build/tallowmere, Xvfb and WebKitWebDriver.
set -eu
cd "$(dirname "$0")/.."
if [ ! -x build/tallowmere ]; then
  echo "no build/tallowmere: run make build first" >&2
  exit 1
fi
node tests/desktop/bench-import.mjs "${1:-9}"
