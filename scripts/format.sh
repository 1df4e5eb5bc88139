#!/usr/bin/env bash
# Formats every C++ source git tracks with the repository's .clang-format. Listing the files
# through git keeps build outputs and untracked scratch files out, and the file lists out of
# CMake. CLANG_FORMAT names another clang-format binary.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z -- '*.cpp' '*.h' '*.hpp' | xargs -0 -r "${CLANG_FORMAT:-clang-format}" -i
