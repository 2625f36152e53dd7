#!/usr/bin/env bash
# Sets everything up and runs every test (unit, headless behaviour and screenshot checks).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cd build
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
  # A virtual display, so the tests that open a real window run too.
  exec xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j"$(nproc)" --timeout 600
fi
exec ctest --output-on-failure -j"$(nproc)" --timeout 600
