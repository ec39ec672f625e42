#!/usr/bin/env bash
# The version check against local servers on 127.0.0.1 in each way they can fail: the time the check
# takes and the longest stretch without a repaint, the worst of ROUNDS rounds (default 3).
# Needs a build with -DTREVAMO_BENCH=ON. Usage: bench/update_check/run.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build-bench}
program=$(readlink -f "$build/bench/update_check_repaint_gaps")
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$program" "${ROUNDS:-3}"
