#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: scripts/deps.sh [build|run|test]...
set -euo pipefail

build_packages=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-5compat-dev qt6-multimedia-dev qt6-httpserver-dev qt6-websockets-dev
  libqt6sql6-sqlite qtkeychain-qt6-dev libsodium-dev libgl-dev fonts-dejavu-core fonts-dejavu-extra)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth)
run_packages=(qt6-qpa-plugins gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav)

wanted=()
for kind in "${@:-build}"; do
  case "$kind" in
    build) wanted+=("${build_packages[@]}") ;;
    test) wanted+=("${build_packages[@]}" "${test_packages[@]}") ;;
    run) wanted+=("${build_packages[@]}" "${run_packages[@]}") ;;
    *) echo "unknown package set: $kind" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and there is no sudo to install them: ${missing[*]}" >&2
  exit 1
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
