#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -eu
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh
[ -f build/build.ninja ] || cmake --preset default
cmake --build build --target thornvale
exec build/bin/thornvale
