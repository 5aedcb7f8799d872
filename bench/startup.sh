#!/usr/bin/env bash
# Start-up time: from process start to the login window on screen (offscreen
# platform), against a minimal Qt Widgets program showing one window. Each
# program prints the wall clock once its window is drawn; the time counted
# runs from just before the benchmark starts it to that moment, so what the
# program does after (closing down) stays out of both. The two run in pairs,
# one right after the other and each first in every other pair, so a change
# in the machine's load falls on both; the ratio printed is the median of the
# pairs' ratios, beside the median of each side. The time to the end of each
# process is printed too.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${DOMAREL_BUILD:-build}
runs=${RUNS:-60}
export QT_QPA_PLATFORM=offscreen

# One run of a program -> "us_to_shown us_to_exit rss_kb"
run_once() {
  local t0 t1 out shown
  t0=$(date +%s%N)
  out=$(env "$@" 2>/dev/null)
  t1=$(date +%s%N)
  shown=${out#*shown_ns=}
  shown=${shown%% *}
  echo "$(( (shown - t0) / 1000 )) $(( (t1 - t0) / 1000 )) ${out##*rss_kb=}"
}

app=(DOMAREL_STARTUP_PROBE=1 "$build/bin/domarel")
minimal=("$build/bench/bench_minimal_window")
pairs=$(mktemp)
trap 'rm -f "$pairs"' EXIT
for i in $(seq "$runs"); do
  if (( i % 2 )); then
    read -r a ae ar < <(run_once "${app[@]}")
    read -r m me mr < <(run_once "${minimal[@]}")
  else
    read -r m me mr < <(run_once "${minimal[@]}")
    read -r a ae ar < <(run_once "${app[@]}")
  fi
  echo "$a $m $ar $mr $ae $me" >>"$pairs"
done

awk '
  function median(v, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j > 0 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  { n++; a[n] = $1; m[n] = $2; r[n] = $1 / $2; ar = $3; mr = $4; e[n] = $5 / $6 }
  END {
    printf "login window shown: %.1f ms (rss %.1f MB); minimal Qt window: %.1f ms (rss %.1f MB); ratio %.2f (median of %d alternated pairs; to the end of the process %.2f)\n",
           median(a, n) / 1000, ar / 1024, median(m, n) / 1000, mr / 1024, median(r, n), n, median(e, n)
  }' "$pairs"
