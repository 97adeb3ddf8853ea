#!/bin/sh
# The Excel workbook of 20,000 register entries exported and imported on the Settings page of the
# real shell, under its content policy. Needs build/tallowmere, Xvfb and WebKitWebDriver.
set -eu
. "$(dirname "$0")/needs-shell.sh"
node tests/desktop/bench-workbook.mjs "${1:-3}"
