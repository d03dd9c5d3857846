#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless: no display needed).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/bootstrap.sh" "$here/build"
ctest --test-dir "$here/build" --output-on-failure -j "$(nproc)"
