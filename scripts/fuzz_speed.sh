#!/usr/bin/env bash
# fuzz_speed.sh [SECONDS] [NAME-REGEX]: how many inputs a second each fuzz target of the fuzzing tree
# runs. Each target runs SECONDS (default 60) pinned to one core as the test run fuzzes it: with the
# options ctest gives it, from a copy of its corpus, so the tree's corpus stays as it was. With
# FUZZ_SPEED_REGRESSIONS=1 its replayed regressions join the copy; they are mostly long inputs, from
# which the fuzzer's mutations start longer, so the rates are lower.
# Prints per target libFuzzer's final exec/s and the inputs run per second of processor time, which
# a loaded machine bends less. FUZZ_SPEED_CPUS (default "0") lists the cores to use; with several,
# that many targets run side by side, one on each.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=${KESTO_BUILD_ROOT:-$root/build}/fuzz
seconds=${1:-60}
pattern=${2:-.}
read -r -a cpus <<<"${FUZZ_SPEED_CPUS:-0}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line per target, tab-separated: name, working folder, corpus, the folders of its replayed
# inputs (colon-separated, "-" for none), then its command without the time limit and corpus.
ctest --test-dir "$tree" --show-only=json-v1 | python3 -c '
import json, os, re, sys
tests = json.load(sys.stdin)["tests"]
pattern = re.compile(sys.argv[1])
replayed = {}
for test in tests:
    if test["name"].endswith(".regressions") and "command" in test:
        replayed[test["command"][0]] = sorted({os.path.dirname(f) for f in test["command"][1:]})
for test in tests:
    name = test["name"].removeprefix("fuzz.")
    if test["name"].endswith(".regressions") or not pattern.search(name) or "command" not in test:
        continue
    folder = next(p["value"] for p in test["properties"] if p["name"] == "WORKING_DIRECTORY")
    *command, corpus = [a for a in test["command"] if not a.startswith("-max_total_time=")]
    print("\t".join([name, folder, corpus, ":".join(replayed.get(command[0], [])) or "-"] + command))
' "$pattern" >"$work/targets"

measure() {  # measure CPU NAME FOLDER CORPUS REPLAYED COMMAND...: prints the target's row
  local cpu=$1 name=$2 folder=$3 corpus=$4 replayed=$5; shift 5
  local copy="$work/$name" log="$work/$name.log"
  mkdir -p "$copy"
  cp -r "$corpus/." "$copy/"
  local folders=("$copy") more=()
  [[ ${FUZZ_SPEED_REGRESSIONS:-0} == 1 && $replayed != - ]] && IFS=: read -r -a more <<<"$replayed" &&
    folders+=("${more[@]}")
  local TIMEFORMAT='%U %S' cpu_time
  cpu_time=$({ time (cd "$folder" && taskset -c "$cpu" "$@" -max_total_time="$seconds" \
                     -print_final_stats=1 "${folders[@]}" >"$log" 2>&1) || true; } 2>&1)
  local runs rate
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  if [[ -z $runs ]]; then
    printf '%-32s stopped early; the end of its log:\n' "$name"
    tail -5 "$log"
    return
  fi
  awk -v name="$name" -v rate="$rate" -v runs="$runs" -v cpu="$cpu_time" 'BEGIN {
    split(cpu, t, " "); printf "%-32s %9d %11.0f %9d\n", name, rate, runs / (t[1] + t[2]), runs }'
}

printf '%-32s %9s %11s %9s\n' target exec/s runs/cpu-s runs
slot=0
while IFS=$'\t' read -r -a target; do
  measure "${cpus[slot]}" "${target[@]}" >"$work/row-$slot" &
  slot=$((slot + 1))
  if ((slot == ${#cpus[@]})); then
    wait
    for ((i = 0; i < slot; ++i)); do cat "$work/row-$i"; done
    slot=0
  fi
done <"$work/targets"
wait
for ((i = 0; i < slot; ++i)); do cat "$work/row-$i"; done
