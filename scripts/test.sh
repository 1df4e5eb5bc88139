#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the core and CLI tests, the
# window tests (offscreen), then the core and CLI tests again under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# ccache answers a rebuild of unchanged sources from its cache; an empty launcher clears an
# earlier choice when ccache is gone.
launcher=""
if [ -x /usr/bin/ccache ]; then launcher=/usr/bin/ccache; fi

jobs="$(nproc)"
cmake --preset release -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"
cmake --build --preset release -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --preset release -j"$jobs"

cmake --preset asan -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"
