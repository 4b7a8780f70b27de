#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ qt6-base-dev qt6-charts-dev libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev)
if [ "${1:-}" = "--app" ]; then pkgs+=(xvfb xauth); fi
# The start-up measurement: screenshots and the window list of the X server.
if [ "${1:-}" = "--startup" ]; then pkgs+=(xvfb xauth imagemagick x11-utils); fi
# The fuzz targets: clang with libFuzzer and the sanitizer runtimes, and
# llvm for readable stack traces.
if [ "${1:-}" = "--fuzz" ]; then pkgs+=(clang libclang-rt-dev llvm); fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
