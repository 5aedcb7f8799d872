#!/usr/bin/env bash
# Set-up for a fresh Debian machine: installs the Debian packages that are
# missing, configures and builds Domarel, then either starts the program
# ("run") or runs every test ("test").
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
build=${DOMAREL_BUILD:-build}

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6opengl6-dev libxkbcommon-dev qt6-charts-dev qt6-multimedia-dev qt6-translations-l10n
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-liberation2 fonts-dejavu poppler-utils xdg-utils
  libgtest-dev libbenchmark-dev libsodium-dev libfontconfig-dev libmp3lame-dev e2fsprogs
)

# The tests read exported files back with a real spreadsheet program and
# documents with a real word processor, and decode the shipped chime with a
# real MP3 decoder.
if [ "$mode" = test ]; then packages+=(libreoffice-calc-nogui libreoffice-writer-nogui sox libsox-fmt-mp3); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

case "$mode" in
  run)
    exec "$build/bin/domarel" ;;
  test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2 ;;
esac
