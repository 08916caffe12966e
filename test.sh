#!/bin/sh
# Installs what is missing, builds everything and runs the tests, which need no display or audio device.
# Arguments go to ctest: `./test.sh -R Store` runs the tests whose name holds "Store". Once built, the binary
# runs them as well: `build/bin/tests --gtest_filter='Store.*'` (docs/tools.md).
set -eu
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh
[ -f build/build.ninja ] || cmake --preset default
cmake --build build
exec ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
