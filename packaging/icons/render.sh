#!/bin/sh
# Renders the checked-in PNG icons from the SVG (needs rsvg-convert, package librsvg2-bin).
# Run after changing the SVG; the build uses the PNGs as they are.
set -eu
cd "$(dirname "$0")"
for size in 48 128 256; do
  rsvg-convert -w "$size" -h "$size" com.tallowmerelabs.tallowmere.svg -o "tallowmere-$size.png"
done
