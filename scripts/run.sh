#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on its default data folder
# (the program's folder build/release/app). Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset release
cmake --build --preset release -j"$(nproc)" --target tessaro tessaro-cli
exec ./build/release/app/tessaro "$@"
