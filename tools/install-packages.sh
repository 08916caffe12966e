#!/bin/sh
# Installs the Debian packages that the build needs and the machine lacks, plus any given as arguments.
set -eu

tools="g++ cmake ninja-build ccache pkg-config"
libraries="libsdl2-dev libsdl2-image-dev libcairo2-dev libfreetype-dev librsvg2-dev libpugixml-dev
    libopenal-dev libsndfile1-dev libvorbis-dev nlohmann-json3-dev libcurl4-openssl-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev"
sound="abcmidi fluidsynth musescore-general-soundfont-small sox"
fonts="fonts-yanone-kaffeesatz fonts-dejavu-core fonts-lobster"

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. The build needs the equivalents of:" $tools $libraries $sound $fonts "$@" >&2
    exit 0
fi

missing=
for package in $tools $libraries $sound $fonts "$@"; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
        missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
as_root=
[ "$(id -u)" -eq 0 ] || as_root=sudo
# One unreachable source need not stop us: the install says so if it matters.
$as_root apt-get update -qq || true
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
