#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time.
#   scripts/fuzz.sh [SECONDS_EACH]     (default 60)
# Each target starts from its seed corpus in fuzz/corpus/ (left untouched); what it
# finds goes to build-fuzz/corpus/<target>, a crash reproducer to build-fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
out="${COMMONUI_FUZZ_DIR:-$root/build-fuzz}"
"$root/scripts/install-deps.sh"

cmake -S "$root/fuzz" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$out/bin" >/dev/null
cmake --build "$out" -j"$(nproc)"

run() {
  local target="$1" seeds="$2"; shift 2
  mkdir -p "$out/corpus/$target" "$out/artifacts"
  echo "== $target: $seconds s"
  QT_QPA_PLATFORM=offscreen "$out/bin/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$out/artifacts/$target-" "$@" "$out/corpus/$target" "$root/fuzz/corpus/$seeds" \
      2>&1 | grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)|ERROR|SUMMARY|broken|invariant"
}
# The INI reader prints its own diagnostics on stdout; -close_fd_mask=1 keeps them out.
run fuzz_inifile ini -close_fd_mask=1 -dict="$root/fuzz/ini.dict"
run fuzz_chathtml chathtml
run fuzz_hosttext hosttext
echo "fuzzing: no finding"
