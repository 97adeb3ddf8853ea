#!/usr/bin/env bash
# Times the Monte Carlo of the planning engine under Node against a plain native build of the
# same algorithm, on the sample household, and the replay of the plan through every starting
# year of market history. Prints a table; writes nothing into the tree.
set -euo pipefail
cd "$(dirname "$0")/../interface"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -std=c++20 -o "$work/engine-native" bench/engine-native.cpp
node bench/build-bench.mjs bench/engine-bench.ts "$work"
node "$work/engine-bench.mjs" "$work/engine-native" "$work/plan.txt"
