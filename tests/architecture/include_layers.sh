#!/usr/bin/env bash
# Includes point one way: each folder of src/ is a layer, and a file may
# include only files of its own folder or of a lower one. Prints every include
# that points up, every file and include outside the layers, and fails if
# there is any.
#   include_layers.sh [SOURCE_FOLDER]    (the project's src/ by default)
set -u

# The layers from the bottom up.
layers=(base world game play levels draw screens app)

src=${1:-$(dirname "$0")/../../src}

# The layer of a path under src/ (its position in the list); empty outside.
layer_of() {
    local folder=${1%%/*} i
    [ "$folder" = "$1" ] && return
    for i in "${!layers[@]}"; do
        if [ "${layers[$i]}" = "$folder" ]; then
            echo "$i"
            return
        fi
    done
}

status=0
cd "$src" || exit 2
while IFS= read -r file; do
    own=$(layer_of "$file")
    if [ -z "$own" ]; then
        echo "$file: not in a layer's folder" >&2
        status=1
        continue
    fi
    while IFS= read -r included; do
        theirs=$(layer_of "$included")
        if [ -z "$theirs" ]; then
            echo "$file includes $included, which is in no layer's folder" >&2
            status=1
        elif [ "$theirs" -gt "$own" ]; then
            echo "$file (${layers[$own]}) includes $included (${layers[$theirs]}, higher)" >&2
            status=1
        fi
    done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
exit $status
