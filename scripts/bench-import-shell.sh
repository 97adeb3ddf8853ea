#!/bin/sh
# Statement import through the real shell and its SQL bridge (10,000 CSV rows, stage + commit)
# against direct inserts in one transaction. Needs build/tallowmere, Xvfb and WebKitWebDriver.
set -eu
. "$(dirname "$0")/needs-shell.sh"
node tests/desktop/bench-import.mjs "${1:-9}"
