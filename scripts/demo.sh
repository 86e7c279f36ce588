#!/usr/bin/env bash
# Builds what the demo needs (the library, the simulated host, the demo and the player
# service stand-in; no tests, no benchmarks) and starts the demo host. Without a
# display it runs offscreen, writes a screenshot of the room window and says where.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${COMMONUI_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target commonui-demo svga-service
demo="$build/bin/commonui-demo"
if { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; } || [ "${QT_QPA_PLATFORM:-}" = "offscreen" ]; then
  shot="$build/demo-screenshot.png"
  QT_QPA_PLATFORM=offscreen "$demo" --screenshot "$shot" "$@"
  echo "No display found: the demo ran offscreen and wrote its screenshot to $shot"
else
  exec "$demo" "$@"
fi
