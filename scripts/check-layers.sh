#!/usr/bin/env bash
# Checks the include graph of core/: every folder is a layer and includes only its own layer and
# the layers below it (base <- history <- formats <- analysis <- model); no file of the core
# includes a Qt header. Prints each offending include and exits non-zero when there is one.
set -euo pipefail
cd "$(dirname "$0")/../core"

layers="base history formats analysis model"
bad=0
for dir in */; do
    case " $layers " in
    *" ${dir%/} "*) ;;
    *) echo "core/${dir%/}: not a known layer ($layers)"; bad=1 ;;
    esac
done

# file:line:#include "layer/Header.h" -> one line per include that reaches up.
if ! grep -rn --include='*.h' --include='*.cpp' -E '^#include "[^"]+/' . |
    awk -v layers="$layers" '
        BEGIN { n = split(layers, l, " "); for (i = 1; i <= n; i++) rank[l[i]] = i }
        {
            file = $0; sub(/^\.\//, "", file); sub(/:.*/, "", file)
            split(file, f, "/")
            target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
            split(target, t, "/")
            if ((t[1] in rank) && rank[t[1]] > rank[f[1]]) {
                printf "core/%s includes \"%s\": %s must not reach up into %s\n", file, target, f[1], t[1]
                found = 1
            }
        }
        END { exit found ? 1 : 0 }'; then
    bad=1
fi

if grep -rln --include='*.h' --include='*.cpp' -E '^#include <Q' .; then
    echo "the files above include Qt headers; the core uses the standard library only"
    bad=1
fi
exit "$bad"
