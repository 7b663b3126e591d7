#!/usr/bin/env bash
# Installs the Debian packages that are missing: install-deps.sh play|test
set -euo pipefail
packages=(build-essential cmake pkg-config libsfml-dev)
if [ "${1:-play}" = test ]; then
    # dpkg-dev and file make the Debian package (dpkg-shlibdeps), desktop-file-utils checks its menu entry,
    # groff-base its manual pages and appstream its metainfo; libx11-dev builds the end-to-end tests' screen reader.
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils dpkg-dev file desktop-file-utils
               groff-base appstream libx11-dev)
fi
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
