#!/usr/bin/env bash
# Installs what is missing, builds, and starts the guide.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/bootstrap.sh" "$here/build"
exec "$here/build/bin/vostrel"
