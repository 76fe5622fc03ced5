#!/usr/bin/env bash
# Installs the Debian packages the project needs; quick when they are all present.
#   setup.sh        what building and playing the game need (scripts/run.sh)
#   setup.sh test   that and what the tests, the benchmarks and the art tool need
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools
  # The wave players talk to the sound server (PulseAudio, or PipeWire's pulse server).
  libpulse-dev
  # Started early, beside the connection to the display (app/main.cpp).
  libfontconfig-dev
  # The pictures are packed by LZ4 and zstd (windows/pack/PicturePack.cpp).
  liblz4-dev
  libzstd-dev
  # Qt's Russian texts for its own dialogs, and the labels' font with Cyrillic letters.
  qt6-translations-l10n fonts-dejavu-core
)
if [ "${1:-}" = test ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    # The fuzz build.
    clang libclang-rt-14-dev
    # The layout check of the sources (scripts/format-check.sh) and their static analysis
    # (scripts/tidy-check.sh).
    clang-format clang-tidy
    # The art tool draws with DejaVu Sans Condensed.
    fonts-dejavu-extra
    # The real program under an X server and a sound server of its own.
    python3 xvfb xdotool x11-utils openbox imagemagick pulseaudio pulseaudio-utils
    # The real program on Wayland: Weston nested in the X server, Qt's Wayland plugin, and
    # XWayland for the X clients of a Wayland session.
    weston qt6-wayland xwayland
    # xsetroot: the shaped window's scenario colours the desktop.
    x11-xserver-utils
    # setxkbmap: the keyboard scenario switches the X server to the Russian layout.
    x11-xkb-utils
    # The start-up benchmark's map watcher (which sees the first paint through the DAMAGE
    # extension) and bare window, and its session bus.
    libx11-dev libxdamage-dev dbus-daemon
    # The screen reader's view: the accessibility bus and its registry, read from Python.
    at-spi2-core python3-pyatspi
    # The install and the Debian package: their validators, the package build (which
    # dpkg-buildpackage checks build-essential for, and its upstream tarball's xz) and
    # its checks (lintian, hardening-check from devscripts, blhc), and its autopkgtest.
    desktop-file-utils appstream man-db groff-base file
    build-essential dpkg-dev debhelper fakeroot xz-utils lintian devscripts blhc autopkgtest
    # The source package's upstream tarball is made from git (scripts/orig-tarball.sh).
    git
  )
elif [ $# -gt 0 ]; then
  echo "usage: setup.sh [test]" >&2
  exit 2
fi

# One query for them all: a start of the game waits for it.
installed=" $(dpkg-query -W -f='${db:Status-Abbrev}${Package} ' "${packages[@]}" 2>/dev/null || true)"
missing=()
for p in "${packages[@]}"; do
  [[ $installed == *" ii $p "* ]] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  bash "$(dirname "$0")/apt-install.sh" "${missing[@]}"
fi
