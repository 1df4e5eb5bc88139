#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan+UBSan, the core instrumented) and runs every
# fuzz target for SECONDS seconds (default 20) over a copy of its seed corpus in fuzz/corpus.
# Prints each target's executions; exits non-zero when a target finds a fault. FUZZ_FORK=N runs
# each target in N processes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
jobs="${FUZZ_JOBS:-$(nproc)}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for target in build/fuzz/fuzz/*_fuzz; do
    name="$(basename "$target")"
    mkdir -p "$work/$name"
    cp -r fuzz/corpus/"$name"/. "$work/$name"/ 2>/dev/null || true
    log="$work/$name.log"
    # Inputs no longer than a target can use: the records target reads at most 32 records of 32
    # bytes; for CSV four lines at the length limit (256) or some thirty ordinary ones. Longer
    # inputs only slow each execution down.
    case "$name" in
        DrawRecords_fuzz) max_len=1024 ;;
        Csv_fuzz) max_len=1024 ;;
        *) max_len=65536 ;;
    esac
    fork=()
    if [[ "${FUZZ_FORK:-1}" -gt 1 ]]; then
        fork=(-fork="$FUZZ_FORK")
    fi
    if "$target" "${fork[@]}" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$name-" "$work/$name" \
        >"$log" 2>&1; then
        # One process prints its count at the end; with -fork the parent's last status line has
        # the sum of all jobs.
        runs="$(grep -m1 '^stat::number_of_executed_units' "$log" | awk '{print $2}')"
        if [[ -z "$runs" ]]; then
            runs="$(grep -E '^#[0-9]+: cov' "$log" | tail -n1 | sed -E 's/^#([0-9]+):.*/\1/')"
        fi
        echo "$name: ${runs:-?} executions in ${seconds}s, no finding"
    else
        echo "$name: FINDING" >&2
        tail -n 40 "$log" >&2
        mkdir -p build/fuzz/findings
        cp "$work/$name"-* build/fuzz/findings/ 2>/dev/null || true
        status=1
    fi
done
exit "$status"
