#!/bin/sh
# Backup import through the real shell and its SQL bridge (a JSON backup with 100,000 register
# entries, replaced and read back) against direct inserts in one transaction. Needs
# build/tallowmere, Xvfb and WebKitWebDriver.
set -eu
. "$(dirname "$0")/needs-shell.sh"
node tests/desktop/bench-backup-import.mjs "${1:-9}"
