#!/usr/bin/env bash
# Runs every fuzz target of tests/fuzz for SECONDS seconds each (default 60),
# from a seed corpus made of real files, and prints per target the runs done
# and the failures found. Needs clang (scripts/setup.sh installs it).
#
#   bash bench/fuzz.sh [SECONDS] [TARGET ...]
#
# A crash leaves its input as build-fuzz/findings/<target>/crash-*; turn it
# into a fixture of the damaged-input corpus (tests/data/damaged) once mended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-60}
shift || true

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; run scripts/setup.sh" >&2
  exit 1
fi

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANTA_FUZZ=ON \
  -DSORVANTA_GUI=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

seeds="$build/seeds"
rm -rf "$seeds"
python3 tests/fuzz/make_seeds.py "$build/sorvanta-cli" tests/data "$seeds"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$build"/tests/fuzz/fuzz_*; do targets+=("$(basename "$t")"); done
fi

export ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
printf '%-22s %12s %9s\n' target runs failures
for target in "${targets[@]}"; do
  findings="$build/findings/$target"
  corpus="$build/corpus/$target"
  rm -rf "$findings"
  mkdir -p "$findings" "$corpus" "$seeds/$target"
  log="$build/findings/$target.log"
  # New inputs go to the working corpus; the seeds are only read.
  if "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "$seeds/$target" >"$log" 2>&1; then
    failures=0
  else
    failures=$(find "$findings" -type f | wc -l)
    [ "$failures" -eq 0 ] && failures=1
    status=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  printf '%-22s %12s %9s\n' "$target" "${runs:-0}" "$failures"
  if [ "$failures" -ne 0 ]; then
    grep -m 20 -E 'ERROR|property failed|SUMMARY|#[0-9]+ 0x' "$log" >&2 || true
  fi
done
exit $status
