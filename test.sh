#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs every test, plainly and under the sanitizers.
# Needs neither a display nor a sound card.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror

# Under the sanitizers the tests draw with the plain software rasteriser (the asan test preset says so): the leak
# checker cannot walk the thread storage of the compiling one, and stops with a fault of its own.
for preset in release asan; do
    cmake --preset $preset --log-level=WARNING
    cmake --build --preset $preset
    ctest --preset $preset --parallel "$(nproc)"
done
