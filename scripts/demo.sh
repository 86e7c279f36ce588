#!/usr/bin/env bash
# Builds and starts the demo host. Without a display it runs offscreen, writes a
# screenshot of the room window and says where.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${COMMONUI_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
demo="$build/bin/commonui-demo"
if { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; } || [ "${QT_QPA_PLATFORM:-}" = "offscreen" ]; then
  shot="$build/demo-screenshot.png"
  QT_QPA_PLATFORM=offscreen "$demo" --screenshot "$shot" "$@"
  echo "No display found: the demo ran offscreen and wrote its screenshot to $shot"
else
  exec "$demo" "$@"
fi
