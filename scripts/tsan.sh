#!/usr/bin/env bash
# Builds the threaded parts (reference counting, notifications, the simulated host's
# call record, the SVGA worker and its player stand-in, the library's notification
# handlers fed from worker threads) with ThreadSanitizer and runs
# their tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${COMMONUI_TSAN_DIR:-$root/build-tsan}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOMMONUI_TSAN=ON \
      -DCOMMONUI_BUILD_BENCH=OFF -DCOMMONUI_BUILD_DEMO=OFF >/dev/null
cmake --build "$out" -j"$(nproc)" --target tst_componentsfactory tst_hostsim tst_svga tst_notifythreads svga-service CommonUI
cd "$out"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -R '^(tst_componentsfactory|tst_hostsim|tst_svga|tst_notifythreads)$'
