#!/bin/sh
# Runs clang-tidy with the checks of .clang-tidy over the game and its tools, which takes some minutes.
# Arguments narrow it down: `tools/tidy.sh /kit/ Tween` checks the files whose path holds either.
# TIDY_JOBS sets how many files are checked at once; all processors by default.
set -eu
cd "$(dirname "$(readlink -f "$0")")/.."

tools/install-packages.sh clang-tidy-16
[ -f build/compile_commands.json ] || cmake --preset default
[ $# -gt 0 ] || set -- /src/ /tools/
# The build's flags are GCC's; clang need not know every warning among them.
exec run-clang-tidy-16 -p build -quiet -extra-arg=-Wno-unknown-warning-option -j "${TIDY_JOBS:-$(nproc)}" "$@"
