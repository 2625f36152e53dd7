#!/usr/bin/env bash
# Sets everything up and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/survivor "$@"
