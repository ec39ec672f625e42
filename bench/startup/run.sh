#!/usr/bin/env bash
# Times the start-up, from process start to the first painted window, of the program in a working
# folder with ten years of history and of a bare Qt window with the same widgets, on a virtual screen;
# then the peak memory of both. See bench/README.md.
#
#   bench/startup/run.sh [BUILD]     BUILD: build folder, default build-bench (a Release build)
#   ROUNDS=5 RUNS=20 bench/startup/run.sh    rounds, and runs per program and round (the defaults)
#
# Needs hyperfine, Xvfb (xvfb), xdpyinfo (x11-utils), /usr/bin/time (time) and dbus-run-session (dbus).
set -eu
for tool in hyperfine Xvfb xdpyinfo /usr/bin/time dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing" >&2; exit 2; }
done
# A desktop session has a session bus; without one, Qt would spend every start trying to launch one.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@"
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
rounds=${ROUNDS:-5}
runs=${RUNS:-20}

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREVAMO_BENCH=ON -DTREVAMO_TESTS=OFF
fi
cmake -S "$root" -B "$build" -DTREVAMO_BENCH=ON >/dev/null
cmake --build "$build" --target startup_trevamo startup_bare -j2
trevamo=$build/bench/startup_trevamo
bare=$build/bench/startup_bare

scratch=$(mktemp -d)
trap 'kill ${xvfb:-} 2>/dev/null; rm -rf "$scratch"' EXIT
work=$scratch/work
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
display=99
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$root/bench/startup/make-workdir" "$work"
cd "$work"
# A message box at start-up would wait for a click for ever: check that both reach their first paint.
for program in "$trevamo" "$bare"; do
    timeout 30 "$program" --report || { echo "run.sh: ${program##*/} did not reach its first paint" >&2; exit 1; }
done
mv first-paint-*.png "$build/"
echo

# Alternating rounds, so that a change in the machine's load during the measurement falls on both alike.
rm -f "$build"/startup-round-*.json
for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
        order=(-n trevamo "$trevamo" -n bare "$bare")
    else
        order=(-n bare "$bare" -n trevamo "$trevamo")
    fi
    echo "round $round of $rounds"
    hyperfine -N --style none --warmup 3 --runs "$runs" --export-json "$build/startup-round-$round.json" "${order[@]}"
done

peak() {  # median of five runs' maximum resident set size, in KiB
    for _ in 1 2 3 4 5; do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1; done | sort -n | sed -n 3p
}
trevamo_kib=$(peak "$trevamo")
bare_kib=$(peak "$bare")

python3 - "$trevamo_kib" "$bare_kib" "$build"/startup-round-*.json <<'EOF'
import json, statistics, sys
times = {"trevamo": [], "bare": []}
cpu = {"trevamo": [], "bare": []}
round_ratios = []
for path in sys.argv[3:]:
    results = {r["command"]: r for r in json.load(open(path))["results"]}
    for name, result in results.items():
        times[name] += result["times"]
        cpu[name].append(result["user"] + result["system"])
    round_ratios.append(results["trevamo"]["median"] / results["bare"]["median"])
t, b = (statistics.median(times[name]) * 1000 for name in ("trevamo", "bare"))
print(f"first painted window, median of {len(times['trevamo'])} runs each: trevamo {t:.1f} ms, bare {b:.1f} ms, "
      f"ratio {t / b:.2f} (goal: 1.30 or less)")
print("ratio of medians per round: " + ", ".join(f"{r:.2f}" for r in round_ratios))
t, b = (statistics.mean(cpu[name]) * 1000 for name in ("trevamo", "bare"))
print(f"processor time (user + system), mean: trevamo {t:.1f} ms, bare {b:.1f} ms, ratio {t / b:.2f}")
print(f"peak memory (maximum resident set, median of 5): trevamo {int(sys.argv[1]) / 1024:.1f} MiB, "
      f"bare {int(sys.argv[2]) / 1024:.1f} MiB")
EOF
