#!/bin/sh
# The Banking page with one account of 20,000 entries (5,000 uncleared): opening the tab to the
# register drawn, a cleared toggle to the redraw, and a keystroke in "Add entry", in the browser
# preview and through the real shell; then through the shell again with 100,000 entries. Needs interface/dist, build/tallowmere, Xvfb and WebKitWebDriver.
set -eu
cd "$(dirname "$0")/.."
if [ ! -f interface/dist/index.html ] || [ ! -x build/tallowmere ]; then
  echo "no interface/dist or build/tallowmere: run make build first" >&2
  exit 1
fi
node interface/bench/banking-bench.mjs
node tests/desktop/bench-banking.mjs
node tests/desktop/bench-banking.mjs --entries 100000
