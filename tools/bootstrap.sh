#!/usr/bin/env bash
# Sets up a Debian 12 machine for the guide: installs the Debian packages that are missing,
# then configures and builds into the given folder (default: build).
#   tools/bootstrap.sh [build-folder] [extra cmake arguments...]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
shift || true

packages=(
    # building
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-webengine-dev libgl-dev
    # testing and measuring; the sanitizers' run-time libraries for the sanitizer build
    libgtest-dev libgmock-dev libbenchmark-dev
    libasan8 liblsan0 libubsan1
    # fonts: Arial's metric twin for the text panels; the art generator's faces
    fonts-liberation fonts-dejavu-core fonts-urw-base35
    # packaging checks: desktop files, the Debian package, the program's window on a virtual display
    desktop-file-utils appstream dpkg-dev xvfb xauth x11-utils xdotool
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
