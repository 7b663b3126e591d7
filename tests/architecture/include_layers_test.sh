#!/usr/bin/env bash
# The layer check itself: it passes on a copy of src/ and fails on the same
# copy with one file or include out of place, naming the culprit.
set -u
here=$(cd "$(dirname "$0")" && pwd)
check=$here/include_layers.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

fresh_copy() {
    rm -rf "$scratch/src"
    cp -r "$here/../../src" "$scratch/src"
}

bash "$check" "$scratch/nothing-here" 2>/dev/null && fail "a missing folder passes"

fresh_copy
bash "$check" "$scratch/src" || fail "the untouched copy does not pass"

# An include down or sideways is allowed.
fresh_copy
echo '#include "base/Random.h"' >>"$scratch/src/screens/MainMenu.cpp"
echo '#include "play/Heights.h"' >>"$scratch/src/play/Items.cpp"
bash "$check" "$scratch/src" || fail "an include down or within a folder is refused"

# Each case: a file (relative to src/), the line planted in it, and what the
# check must name.
cases=(
    'world/Tile.h|#include "screens/PlayScreen.h"|world/Tile.h (world) includes screens/PlayScreen.h'
    'play/Heights.cpp|#include "levels/LevelFiles.h"|play/Heights.cpp (play) includes levels/LevelFiles.h'
    'base/Button.cpp|#include "game/Game.h"|base/Button.cpp (base) includes game/Game.h'
    'screens/MainMenu.cpp|#include "app/MainLoop.h"|screens/MainMenu.cpp (screens) includes app/MainLoop.h'
    'levels/LevelIndex.cpp|#include "LevelFiles.h"|includes LevelFiles.h, which is in no layer'
    'draw/FieldBatch.cpp|#include "ui/Button.h"|includes ui/Button.h, which is in no layer'
    'ui/Stray.cpp|#include "base/Random.h"|ui/Stray.cpp: not in a layer'
    'Stray.cpp|#include "base/Random.h"|Stray.cpp: not in a layer'
)
for case in "${cases[@]}"; do
    IFS='|' read -r file line expected <<<"$case"
    fresh_copy
    mkdir -p "$(dirname "$scratch/src/$file")"
    echo "$line" >>"$scratch/src/$file"
    if report=$(bash "$check" "$scratch/src" 2>&1); then
        fail "$file with '$line' passes"
    elif ! grep -qF "$expected" <<<"$report"; then
        fail "$file with '$line' is not named: $report"
    fi
done

[ "$failures" -eq 0 ] && echo "layer check: ${#cases[@]} planted faults caught"
exit $((failures > 0))
