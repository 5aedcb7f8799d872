#!/usr/bin/env bash
# Memory of the pages: resident memory after showing and hiding every
# full-screen page once on a 1920x1080 screen (offscreen platform), against
# the memory at the login window in the same run, spread over the pages; and
# how long a page takes to open, the first time and when shown again. Prints
# the medians of the runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${DOMAREL_BUILD:-build}
runs=${RUNS:-5}
screen=$(mktemp --suffix=.json)
results=$(mktemp)
trap 'rm -f "$screen" "$results"' EXIT
cat >"$screen" <<'JSON'
{"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$screen"
for _ in $(seq "$runs"); do
  "$build/bench/page_memory" 2>/dev/null | tail -n 1 >>"$results"
done

awk '
  function median(v, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j > 0 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  {
    for (i = 1; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
    n++; login[n] = f["login_kb"]; after[n] = f["after_kb"]
    per[n] = (f["after_kb"] - f["login_kb"]) / f["pages"]
    held[n] = f["holding"]; fm[n] = f["first_max_ms"]; am[n] = f["again_max_ms"]; amed[n] = f["again_median_ms"]
    pages = f["pages"]; size = f["screen"]; slow[f["first_slowest"]]++
  }
  END {
    printf "pages at %s: rss %.1f MB at the login window, %.1f MB after showing and hiding %d pages: %.2f MB a page (target under 3); hidden pages holding a drawing buffer: %d\n",
           size, median(login, n) / 1024, median(after, n) / 1024, pages, median(per, n) / 1024, median(held, n)
    for (p in slow) if (slow[p] > most) { most = slow[p]; slowest = p }
    printf "page open: slowest %.1f ms the first time (most often %s), slowest %.1f ms (median %.1f ms) when shown again (target 50; medians of %d runs)\n",
           median(fm, n), slowest, median(am, n), median(amed, n), n
  }' "$results"
