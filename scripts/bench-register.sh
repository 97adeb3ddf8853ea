#!/bin/sh
# The register's search, filters and orders on one account of 100,000 entries: typed to painted
# in the browser preview and through the real shell, and the same searches as SQL through the
# shell's bridge for comparison. Needs interface/dist, build/tallowmere, Xvfb and WebKitWebDriver.
set -eu
cd "$(dirname "$0")/.."
if [ ! -f interface/dist/index.html ] || [ ! -x build/tallowmere ]; then
  echo "no interface/dist or build/tallowmere: run make build first" >&2
  exit 1
fi
node interface/bench/register-search-bench.mjs
node tests/desktop/bench-register.mjs
