#!/usr/bin/env bash
# Sets up a Debian 12 machine for the guide: installs the Debian packages that are missing,
# then configures and builds into the given folder (default: build).
#   tools/bootstrap.sh [--guide] [build-folder] [extra cmake arguments...]
# Without --guide: everything, for the tests, the benchmarks and the art generator as well; the
# folder is configured each time with all of them on, as a RelWithDebInfo build unless the
# arguments name another build type.
# With --guide: only what the guide needs to build and run, and only the guide is built (the
# program, its embedded assets and the modules it loads: the web view's and the book's). A folder
# that is not configured yet is configured without the tests, the benchmarks and the art
# generator, as a release build (no debugging information to write: the guide builds sooner); one
# that is, is left as it is, so that a second start finds nothing to do.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
guide_only=false
if [ "${1:-}" = --guide ]; then
    guide_only=true
    shift
fi
build=${1:-"$here/build"}
shift || true

# What the guide needs to be built and to run, on a Debian 12 that has nothing but its base
# system. Add a package with a comment saying what it is for.
guide_packages=(
    # building: the compiler, CMake and Ninja, Qt with its web engine, and the OpenGL headers
    # that Qt's own CMake files ask for
    g++ cmake ninja-build qt6-base-dev qt6-webengine-dev libgl-dev
    # running: Qt's platform plug-ins for X11 and for a desktop that offers only Wayland, and the
    # text panels' face, Liberation Sans, Arial's metric twin (the art generator brings its own
    # fonts in tools/artgen/fonts)
    qt6-qpa-plugins qt6-wayland fonts-liberation
    # the book (vostrel --export, and saving from the windows): zlib for the EPUB's archive, and
    # libqpdf, which finishes the PDF that Qt writes (links, bookmarks, the pictures' own bytes)
    zlib1g-dev libqpdf-dev
)

# What the tests, the benchmarks, the art generator and the packaging checks need besides.
test_packages=(
    build-essential pkg-config
    # testing and measuring, and the format every C++ file keeps
    libgtest-dev libgmock-dev libbenchmark-dev clang-format-14
    # the sanitizers' run-time libraries, for the sanitizer build
    libasan8 liblsan0 libubsan1
    # packaging checks: the desktop entry's and metainfo's validators; the Debian package
    # (dpkg-deb, dpkg-shlibdeps, and file, which CPack's DEB generator runs on what it packs)
    # and lintian, which judges it; man, which reads the manual page
    desktop-file-utils appstream dpkg-dev file lintian man-db
    # the program's window on a virtual display
    xvfb xauth x11-utils xdotool
    # the accessibility test reading the program over a private accessibility bus: the buses and libatspi
    at-spi2-core dbus libatspi2.0-dev
    # the program on a Wayland desktop: GNOME's compositor, with and without its X server; and
    # ImageMagick, whose import tells a window that has been drawn from one not drawn yet
    mutter xwayland imagemagick
    # the guide's own start on a clean Debian 12, made for the test, from the files git tracks
    debootstrap git
    # judging the book: epubcheck on a Java runtime for the EPUB; pdftotext, pdfimages, pdffonts
    # and pdftoppm (poppler-utils) and qpdf for the PDF; the locales' sources, from which the
    # paper test makes a US locale of its own (localedef)
    epubcheck default-jre-headless poppler-utils qpdf locales
)

packages=("${guide_packages[@]}")
if ! $guide_only; then
    packages+=("${test_packages[@]}")
fi

# One question to dpkg for all of them, so that a second start is quick and asks apt for nothing.
declare -A installed=()
while read -r status package; do
    [ "$status" = ii ] && installed[$package]=1
done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    [ -n "${installed[$package]:-}" ] || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if $guide_only; then
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DVOSTREL_BUILD_TESTS=OFF -DVOSTREL_BUILD_BENCHMARKS=OFF -DVOSTREL_BUILD_TOOLS=OFF "$@"
    fi
    # The program; the assets and the modules it loads come with it.
    cmake --build "$build" --target vostrel -j "$(nproc)"
else
    # On, whatever a start of the guide configured the folder with.
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVOSTREL_BUILD_TESTS=ON -DVOSTREL_BUILD_BENCHMARKS=ON -DVOSTREL_BUILD_TOOLS=ON "$@"
    cmake --build "$build" -j "$(nproc)"
fi
