#!/usr/bin/env bash
# Installs what the guide needs and is missing, builds the guide alone, and starts it with the
# arguments given:
#   tools/run-guide.sh [ARGUMENTS]        e.g. tools/run-guide.sh --page weapons
# A second start with nothing changed starts at once. The tests, the benchmarks and the art
# generator are the test command's (tools/run-tests.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/bootstrap.sh" --guide "$here/build" >&2
exec "$here/build/bin/vostrel" "$@"
