#!/usr/bin/env bash
# The game in a real window under Xvfb: the frame it shows must be a picture.
set -euo pipefail
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" env SDL_AUDIODRIVER=dummy \
  "$bin" --frames 200 --data-dir "$dir/data" --screenshot "190:$dir/window.png" > "$dir/out.log" 2>&1
size=$(stat -c %s "$dir/window.png")
# A black or single-colour 1280x720 frame compresses to a few kilobytes.
if [ "$size" -lt 20000 ]; then
  echo "window screenshot looks empty ($size bytes)"
  exit 1
fi
echo "window screenshot: $size bytes"
