#!/bin/sh
# Backup import through the real shell and its SQL bridge (a JSON backup with 100,000 register
# entries, replaced and read back) against direct inserts in one transaction. Needs
# build/tallowmere, Xvfb and WebKitWebDriver.
set -eu
cd "$(dirname "$0")/.."
if [ ! -x build/tallowmere ]; then
  echo "no build/tallowmere: run make build first" >&2
  exit 1
fi
node tests/desktop/bench-backup-import.mjs "${1:-9}"
