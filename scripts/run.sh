#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on its default data folder
# (the program's folder build/release/app). Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# ccache answers a rebuild of unchanged sources from its cache; an empty launcher clears an
# earlier choice when ccache is gone.
launcher=""
if [ -x /usr/bin/ccache ]; then launcher=/usr/bin/ccache; fi

cmake --preset release -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"
cmake --build --preset release -j"$(nproc)" --target tessaro tessaro-cli
exec ./build/release/app/tessaro "$@"
