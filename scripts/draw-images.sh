#!/usr/bin/env bash
# Draws the program's own pictures (splash logos, check-box and radio-button
# images) into resources/images with the small Qt program in scripts/images.
# The pictures are committed; run this again after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -O1 scripts/images/drawimages.cpp -o "$work/drawimages" $(pkg-config --cflags --libs Qt5Gui)
QT_QPA_PLATFORM=offscreen "$work/drawimages" resources/images
