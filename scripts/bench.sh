#!/usr/bin/env bash
# Builds and runs every benchmark program (bench/), then prints one Markdown table:
# each measure beside its baseline from the same run, the ratio and the goal.
# It reports and does not gate: a missed goal still exits 0; a program that fails
# to run exits 1.
#
#   scripts/bench.sh
#
# Environment:
#   COMMONUI_BUILD_DIR   build directory (default: build/); results go to <build>/bench-results/
#   BENCH_MIN_TIME       minimum seconds per benchmark (default 0.5; benchmarks with a
#                        fixed iteration count take their own time)
#   COMMONUI_FUZZ_DIR    fuzz build (default: build-fuzz/); when it holds the fuzz targets,
#                        each runs BENCH_FUZZ_SECONDS (default 10, 0 skips them) for the
#                        inputs/s row. This script does not build them: scripts/fuzz.sh does.
#   COMMONUI_BUILD_LOCK  a lock file: configure and build run under flock on it (for a
#                        build directory that others build in at the same time)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${COMMONUI_BUILD_DIR:-$root/build}"
results="$build/bench-results"
min_time="${BENCH_MIN_TIME:-0.5}"
fuzz_dir="${COMMONUI_FUZZ_DIR:-$root/build-fuzz}"
fuzz_seconds="${BENCH_FUZZ_SECONDS:-10}"
"$root/scripts/install-deps.sh"

locked() {
  if [ -n "${COMMONUI_BUILD_LOCK:-}" ]; then flock "$COMMONUI_BUILD_LOCK" "$@"; else "$@"; fi
}

locked cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" \
      -DCOMMONUI_BUILD_BENCH=ON >/dev/null
# Every bench program the configuration has (some need the in-memory host or the service).
mapfile -t programs < <(cmake --build "$build" --target help |
  sed -nE 's/^(\.\.\. )?(bench_[A-Za-z0-9_]+)(: phony)?$/\2/p' | grep -v '_autogen' | sort -u)
[ ${#programs[@]} -gt 0 ] || { echo "bench.sh: no bench programs in $build" >&2; exit 1; }
locked cmake --build "$build" --target "${programs[@]}" -j"$(nproc)" >/dev/null

# Google Benchmark 1.8 and later want a unit on the minimum time.
case "$min_time" in
  *[0-9])
    version="$(pkg-config --modversion benchmark 2>/dev/null || echo 0)"
    if [ "$(printf '%s\n' 1.8 "$version" | sort -V | head -1)" = 1.8 ]; then min_time="${min_time}s"; fi
    ;;
esac

mkdir -p "$results"
rm -f "$results"/bench_*.json "$results"/bench_*.log "$results"/fuzz_*.log "$results"/fuzz_*.seconds "$results/status"
failed=()
for program in "${programs[@]}"; do
  echo "== $program" >&2
  if QT_QPA_PLATFORM=offscreen "$build/bin/$program" --benchmark_min_time="$min_time" \
       --benchmark_out="$results/$program.json" --benchmark_out_format=json >"$results/$program.log" 2>&1; then
    echo "$program ok" >>"$results/status"
  else
    echo "$program failed" >>"$results/status"
    failed+=("$program")
  fi
done

# The fuzz targets' rates, as scripts/fuzz.sh runs them; what they find goes to a
# scratch folder (the corpora stay as they are), a crash reproducer to bench-results/.
fuzz_note=""
if [ "$fuzz_seconds" = 0 ]; then
  fuzz_note="BENCH_FUZZ_SECONDS=0"
elif [ -x "$fuzz_dir/bin/fuzz_hosttext" ]; then
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  fuzz() {
    local target="$1" seeds="$2"; shift 2
    [ -x "$fuzz_dir/bin/$target" ] || return 0
    echo "== $target: $fuzz_seconds s" >&2
    local found="$scratch/$target" start end
    mkdir -p "$found"
    local corpora=("$found")
    [ -d "$fuzz_dir/corpus/$target" ] && corpora+=("$fuzz_dir/corpus/$target")
    corpora+=("$root/fuzz/corpus/$seeds")
    start="$(date +%s.%N)"
    if QT_QPA_PLATFORM=offscreen "$fuzz_dir/bin/$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
         -artifact_prefix="$results/$target-" "$@" "${corpora[@]}" >"$results/$target.log" 2>&1; then
      echo "$target ok" >>"$results/status"
    else
      echo "$target failed" >>"$results/status"
      failed+=("$target")
    fi
    end="$(date +%s.%N)"
    python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$start" "$end" >"$results/$target.seconds"
  }
  fuzz fuzz_inifile ini -close_fd_mask=1 -dict="$root/fuzz/ini.dict"
  fuzz fuzz_chathtml chathtml
  fuzz fuzz_hosttext hosttext
fi

python3 "$root/scripts/bench_table.py" "$results" --min-time "$min_time" --fuzz-note "$fuzz_note"
if [ ${#failed[@]} -gt 0 ]; then
  echo "bench.sh: failed to run: ${failed[*]} (logs in $results)" >&2
  exit 1
fi
