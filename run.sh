#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game with the given arguments.
# With --build-only it builds every program and stops.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
pushd "$root" >/dev/null
source tools/build.sh

install_missing_packages
if [ "${1:-}" = --build-only ]; then
    build release
    exit
fi
build release velunder
popd >/dev/null
exec "$root/build/release/velunder" "$@"
