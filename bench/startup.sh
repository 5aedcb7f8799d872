#!/usr/bin/env bash
# Start-up time: from process start to the login window on screen (offscreen
# platform), against a minimal Qt Widgets program showing one window, in the
# same run. Prints the medians, their ratio and the resident memory.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${DOMAREL_BUILD:-build}
runs=${RUNS:-30}
export QT_QPA_PLATFORM=offscreen

measure() {  # program, extra env -> "median_ms rss_kb"
  local times=() rss=0
  for _ in $(seq "$runs"); do
    local t0 t1 out
    t0=$(date +%s%N)
    out=$(env "$@" 2>/dev/null)
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000 )))
    rss=${out##*rss_kb=}
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$median $rss"
}

read -r app_us app_rss < <(measure DOMAREL_STARTUP_PROBE=1 "$build/bin/domarel")
read -r min_us min_rss < <(measure "$build/bench/bench_minimal_window")
awk -v a="$app_us" -v m="$min_us" -v ar="$app_rss" -v mr="$min_rss" 'BEGIN {
  printf "login window shown: %.1f ms (rss %.1f MB); minimal Qt window: %.1f ms (rss %.1f MB); ratio %.2f\n",
         a / 1000, ar / 1024, m / 1000, mr / 1024, a / m }'
