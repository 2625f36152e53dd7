#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (leak checking on)
# into its own folder and runs the whole suite there. Slower than the normal
# run, so CI does not call it.
set -euo pipefail
cd "$(dirname "$0")/.."
SOURCE_DIR="$PWD"
BUILD_DIR="${BUILD_DIR:-build-sanitize}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSURVIVOR_SANITIZE=ON -DSURVIVOR_TESTS=ON \
  -DSURVIVOR_BENCH=OFF "$@"
cmake --build "$BUILD_DIR" -j"$(nproc)"
cd "$BUILD_DIR"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$SOURCE_DIR/tests/sanitizer-leaks.supp:print_suppressions=0}"
# Mesa's GL driver leaks at exit and is unloaded before the leak check, so
# its leaks can be neither told apart nor suppressed: windows draw with SDL's
# software renderer here (headless runs always do).
export SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
export SDL_FRAMEBUFFER_ACCELERATION="${SDL_FRAMEBUFFER_ACCELERATION:-0}"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j"$(nproc)" --timeout 1200
fi
exec ctest --output-on-failure -j"$(nproc)" --timeout 1200
