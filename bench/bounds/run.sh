#!/usr/bin/env bash
# Time and peak memory of loading oversized files: a history of 100,000 weeks, a 50 MB language
# file, and a 10 MB single line in every data file. Needs a build with -DTREVAMO_BENCH=ON.
# Usage: bench/bounds/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-bench}
program=$(readlink -f "$build/bench/bounds_load_files")
for case in history language line; do
    dir=$(mktemp -d)
    python3 "$here/make_files.py" "$dir" "$case"
    size=$(du -sb "$dir" | cut -f1)
    echo "== $case: $((size / 1024 / 1024)) MB of input"
    (cd "$dir" && /usr/bin/time -f "   %e s, peak %M KB" "$program" languages/Big.txt 2>&1 | sed 's/^/   /')
    rm -rf "$dir"
done
