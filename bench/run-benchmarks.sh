#!/usr/bin/env bash
# Builds the benchmarks if needed, runs them all (headless; the start-up benchmark also on a
# private Xvfb) and prints one table:
# case, ours, baseline, ratio, goal, pass or miss.
#   bench/run-benchmarks.sh [build-folder]     (default: build-bench)
# The benchmark programs' own reports go to <build-folder>/benchmarks.log.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-bench"}
benchmarks=(bench_startup bench_pages bench_memory bench_webview bench_search bench_scheme bench_export)

if [ ! -f "$build/CMakeCache.txt" ]; then
    # First time: install what is missing, configure an optimised build and build it.
    "$here/tools/bootstrap.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DVOSTREL_BUILD_TOOLS=OFF >&2
fi
cmake --build "$build" -j "$(nproc)" --target "${benchmarks[@]}" >&2

log="$build/benchmarks.log"
: >"$log"
printf '| %-50s | %10s | %10s | %9s | %-22s | %-8s |\n' case ours baseline ratio goal result
printf '|%s|%s|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..52})" "$(printf -- '-%.0s' {1..12})" \
    "$(printf -- '-%.0s' {1..12})" "$(printf -- '-%.0s' {1..11})" "$(printf -- '-%.0s' {1..24})" \
    "$(printf -- '-%.0s' {1..10})"
status=0
for benchmark in "${benchmarks[@]}"; do
    echo "== $benchmark" >>"$log"
    "$build/bin/$benchmark" 2>>"$log" || status=1
    if [ "$benchmark" = bench_startup ]; then
        # Start-up once more on a real X server (a private Xvfb, no window manager).
        echo "== $benchmark --xvfb" >>"$log"
        "$build/bin/$benchmark" --xvfb 2>>"$log" || status=1
    fi
done
echo
echo "Machine: $(nproc) cores; details in $log"
exit $status
