#!/usr/bin/env bash
# Checks the include graph of core/: every folder is a layer and includes only its own layer and
# the layers below it (base <- history <- formats <- analysis <- model); no file of the core
# includes a Qt header. Prints each offending include and exits non-zero when there is one.
set -euo pipefail
cd "$(dirname "$0")/../core"

layers=(base history formats analysis model)
rank() {
    local i
    for i in "${!layers[@]}"; do
        if [ "${layers[$i]}" = "$1" ]; then echo "$i"; return; fi
    done
    echo -1
}

bad=0
for dir in */; do
    dir="${dir%/}"
    if [ "$(rank "$dir")" -lt 0 ]; then
        echo "core/$dir: not a known layer (${layers[*]})"
        bad=1
    fi
done

while IFS= read -r line; do
    file="${line%%:*}"
    target="$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${line#*:}")"
    from="${file%%/*}"
    to="${target%%/*}"
    if [ "$to" = "$target" ]; then continue; fi # a header beside the file
    if [ "$(rank "$to")" -gt "$(rank "$from")" ]; then
        echo "core/$file includes \"$target\": $from must not reach up into $to"
        bad=1
    fi
done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include "' . | sed -E 's#^\./##; s#:[0-9]+:#:#')

if grep -rln --include='*.h' --include='*.cpp' -E '^#include <Q' . ; then
    echo "the files above include Qt headers; the core uses the standard library only"
    bad=1
fi
exit "$bad"
