#!/usr/bin/env bash
# Breaks the core on purpose, one small change at a time, and checks that the tests notice: a
# threshold of the pool, each comparison of the row acceptance check and the hit limit of the
# history scan (generator tests), the leap-year rule (date tests), both ends of the history
# filter's date window, the ranges of a valid draw (health check and CSV tests) and the entry's
# rewrite boundary for old Wednesday draws (entry tests). Run by hand, not in CI:
#
#   scripts/mutation-check.sh build/plain
#
# The build directory must be configured already. Prints one line per mutation, "killed" or
# "SURVIVED", and exits non-zero when one survives or cannot be applied. Every file is restored,
# also when the script is interrupted.
set -u

build_dir=${1:?usage: $0 <configured build dir>}
root=$(cd "$(dirname "$0")/.." && pwd)
binary="$build_dir/tests/tessaro_core_tests"
generator='Generator*'

# file | sed expression | name | tests that must notice (default: the generator's)
mutations=(
    "core/model/PoolBuilder.cpp|s/axisMin + 0\.3 \*/axisMin + 0.35 */|rarest threshold 0.3 -> 0.35"
    "core/analysis/RowAcceptance.cpp|s/o > s\.maxOverlap/o >= s.maxOverlap/|o > maxOverlap -> >="
    "core/analysis/RowAcceptance.cpp|s/o < s\.minOverlap/o <= s.minOverlap/|o < minOverlap -> <="
    "core/analysis/RowAcceptance.cpp|s/smallest > s\.maxOverlap/smallest >= s.maxOverlap/|smallest > maxOverlap -> >="
    "core/analysis/RowAcceptance.cpp|s/largest < s\.minOverlap/largest <= s.minOverlap/|largest < minOverlap -> <="
    "core/analysis/RowAcceptance.cpp|s/crossSum < s\.crossSumMin /crossSum <= s.crossSumMin /|crossSum < crossSumMin -> <="
    "core/analysis/RowAcceptance.cpp|s/crossSum > s\.crossSumMax/crossSum >= s.crossSumMax/|crossSum > crossSumMax -> >="
    "core/analysis/RowAcceptance.cpp|s/> s\.lastDrawLimit)/>= s.lastDrawLimit)/|> lastDrawLimit -> >="
    "core/analysis/RowAcceptance.cpp|s/> s\.secondLastDrawLimit)/>= s.secondLastDrawLimit)/|> secondLastDrawLimit -> >="
    "core/analysis/RowAcceptance.cpp|s/> s\.thirdLastDrawLimit)/>= s.thirdLastDrawLimit)/|> thirdLastDrawLimit -> >="
    "core/analysis/RowAcceptance.cpp|s/< s\.minEven)/<= s.minEven)/|< minEven -> <="
    "core/analysis/RowAcceptance.cpp|s/< s\.minOdd)/<= s.minOdd)/|< minOdd -> <="
    "core/analysis/RowAcceptance.cpp|s/< s\.minPrimes)/<= s.minPrimes)/|< minPrimes -> <="
    "core/history/HistoryIndex.cpp|s/>= limit)/> limit)/|history hits >= limit -> >"
    "core/base/Date.cpp|s/y % 400 == 0/y % 400 == 1/|leap year every 400 years|Date*"
    "core/history/HistoryFilter.cpp|s/date > window\.end/date >= window.end/|window end inclusive -> exclusive|HistoryFilter*"
    "core/history/HistoryFilter.cpp|s/? date < window\.start/? date <= window.start/|inclusive start -> exclusive|HistoryFilter*"
    "core/history/DrawCheck.cpp|s/n > 49) {/n > 48) {/|numbers up to 49 -> 48|DrawCheck*:Csv*"
    "core/history/DrawCheck.cpp|s/r\.bonus > 49/r.bonus >= 49/|bonus up to 49 -> 48|DrawCheck*:Csv*"
    "core/history/DrawCheck.cpp|s/r\.superDigit > 9/r.superDigit > 8/|Superzahl up to 9 -> 8|DrawCheck*:Csv*"
    "core/model/DrawEntry.cpp|s/r\.date < wednesdayCutoff()/r.date <= wednesdayCutoff()/|rewrite keeps 1986-06-04 -> drops it|Entry*"
)

backup=$(mktemp -d)
current=""
restore() {
    if [[ -n "$current" ]]; then
        cp "$backup/original" "$root/$current"
        current=""
    fi
}
trap 'restore; rm -rf "$backup"' EXIT
trap 'exit 130' INT TERM

build() {
    nice -n 10 cmake --build "$build_dir" -j2 --target tessaro_core_tests >"$backup/build.log" 2>&1
}

if ! build; then
    echo "the unmutated build fails, see:" >&2
    cat "$backup/build.log" >&2
    exit 2
fi
if ! "$binary" >/dev/null 2>&1; then
    echo "the core tests fail without a mutation" >&2
    exit 2
fi

failed=0
for entry in "${mutations[@]}"; do
    IFS='|' read -r file expr name filter <<<"$entry"
    filter=${filter:-$generator}
    cp "$root/$file" "$backup/original"
    current=$file
    sed -i "$expr" "$root/$file"
    if cmp -s "$root/$file" "$backup/original"; then
        printf '%-40s NOT APPLIED\n' "$name"
        failed=1
    elif ! build; then
        printf '%-40s killed (does not build)\n' "$name"
    elif "$binary" --gtest_filter="$filter" >/dev/null 2>&1; then
        printf '%-40s SURVIVED\n' "$name"
        failed=1
    else
        printf '%-40s killed\n' "$name"
    fi
    restore
done

# Leave the build matching the restored sources.
build || true
exit "$failed"
