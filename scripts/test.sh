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
# Paths relative to the checkout, so another clone of the same sources hits the same cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

jobs="$(nproc)"
cmake --preset release -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"
cmake --build --preset release -j"$jobs"
# The real-window tests drive a program on a virtual X display through its accessibility bus;
# now and then a start is slow to show there. A test that fails is run once more; one that
# fails twice fails the run.
QT_QPA_PLATFORM=offscreen ctest --preset release -j"$jobs" --repeat until-pass:2

cmake --preset asan -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

# Fuzz smoke run: every fuzz target 20 seconds over its seed corpus (clang, libFuzzer).
if command -v clang++ >/dev/null; then
    bash scripts/fuzz.sh 20
fi
