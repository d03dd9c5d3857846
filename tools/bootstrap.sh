#!/usr/bin/env bash
# Sets up a Debian 12 machine for the guide: installs the Debian packages that are missing,
# then configures and builds into the given folder (default: build).
#   tools/bootstrap.sh [build-folder] [extra cmake arguments...]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
shift || true

# Everything the build, the tests, the art generator and the packaging checks need, on a Debian 12
# that has nothing but its base system. Add a package with a comment saying what it is for.
packages=(
    # building
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-webengine-dev libgl-dev
    # testing and measuring, and the format every C++ file keeps
    libgtest-dev libgmock-dev libbenchmark-dev clang-format-14
    # the sanitizers' run-time libraries, for the sanitizer build
    libasan8 liblsan0 libubsan1
    # the text panels' face: Liberation Sans, Arial's metric twin (the art generator brings its
    # own fonts in tools/artgen/fonts and needs none installed)
    fonts-liberation
    # packaging checks: the desktop entry's and metainfo's validators; the Debian package
    # (dpkg-deb, dpkg-shlibdeps, and file, which CPack's DEB generator runs on what it packs)
    desktop-file-utils appstream dpkg-dev file
    # the program's window on a virtual display
    xvfb xauth x11-utils xdotool
    # the accessibility test reading the program over a private accessibility bus: the buses and libatspi
    at-spi2-core dbus libatspi2.0-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja "$@"
cmake --build "$build" -j "$(nproc)"
