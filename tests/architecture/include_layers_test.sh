#!/usr/bin/env bash
# The layer check itself: it passes on a copy of the tree and fails on the
# same copy with one file or include out of place, naming the culprit. The
# faults are planted in files of their own, made for each case from the
# check's own list of layers, so the tree may change under it.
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

read -r -a layers <<<"$(bash "$check" --layers)"
[ "${#layers[@]}" -ge 2 ] || fail "the check names no layers"

mkdir "$scratch/tree"
cp -r "$here/../../src" "$here/../../tools" "$here/../../tests" "$scratch/tree/"
bash "$check" "$scratch/nothing-here" 2>/dev/null && fail "a missing tree passes"
bash "$check" "$scratch/tree" || fail "the untouched copy does not pass"

planted=()
# plant FILE LINE: a file of its own (relative to the tree) holding the line.
plant() {
    mkdir -p "$(dirname "$scratch/tree/$1")"
    echo "$2" >"$scratch/tree/$1"
    planted+=("$scratch/tree/$1")
}
unplant() {
    rm -f "${planted[@]}"
    planted=()
}

# passes WHAT: the check accepts the tree with what was planted.
passes() {
    bash "$check" "$scratch/tree" 2>/dev/null || fail "$1 is refused"
    unplant
}
# refused WHAT EXPECTED: the check fails and names the fault.
refused() {
    local report
    if report=$(bash "$check" "$scratch/tree" 2>&1); then
        fail "$1 passes"
    elif ! grep -qF "$2" <<<"$report"; then
        fail "$1 is not named: $report"
    fi
    unplant
}

cases=0
for ((i = 0; i + 1 < ${#layers[@]}; i++)); do
    lower=${layers[$i]}
    higher=${layers[$((i + 1))]}
    plant "src/$higher/Planted.h" ""
    plant "src/$lower/Planted.cpp" "#include \"$higher/Planted.h\""
    refused "$lower including $higher" "src/$lower/Planted.cpp ($lower) includes $higher/Planted.h ($higher, higher)"
    plant "src/$lower/Planted.h" ""
    plant "src/$lower/Beside.h" "#include \"$lower/Planted.h\""
    plant "src/$higher/Planted.cpp" "#include \"$lower/Planted.h\""
    passes "$higher including $lower, or $lower including its own folder"
    cases=$((cases + 1))
done

# SFML stays out of the world, its rules and the level files.
for layer in world play levels; do
    plant "src/$layer/Planted.cpp" "#include <SFML/Graphics/Sprite.hpp>"
    refused "SFML in $layer" "src/$layer/Planted.cpp ($layer) includes <SFML/Graphics/Sprite.hpp>"
    cases=$((cases + 1))
done
plant "src/${layers[-1]}/Planted.cpp" "#include <SFML/Graphics/Sprite.hpp>"
passes "SFML in ${layers[-1]}"

# Each case: files to plant as FILE=LINE (the last one is the culprit),
# separated by "|", then ">" and what the check must name.
faults=(
    "src/${layers[0]}/Planted.cpp=#include \"Planted.h\">includes Planted.h, which is in no layer"
    "src/${layers[0]}/Planted.cpp=#include \"ui/Button.h\">includes ui/Button.h, which is in no layer"
    "src/ui/Stray.cpp=>src/ui/Stray.cpp: not in a layer"
    "src/Stray.cpp=>src/Stray.cpp: not in a layer"
    "tools/planted/Tool.h=|src/${layers[0]}/Planted.cpp=#include \"planted/Tool.h\">includes planted/Tool.h, a file of tools/"
    "tests/support/Planted.h=|src/${layers[-1]}/Planted.cpp=#include \"support/Planted.h\">includes support/Planted.h, a file of tests/"
    "tests/play/Planted.h=|tools/bench/Planted.cpp=#include \"play/Planted.h\">tools/bench/Planted.cpp includes tests/play/Planted.h, a test file of another folder"
    "tests/play/Planted.h=|tests/screens/Planted.cpp=#include \"play/Planted.h\">tests/screens/Planted.cpp includes tests/play/Planted.h, a test file of another folder"
    "tests/support/Planted.cpp=#include \"play/Planted.h\"|tests/play/Planted.h=>tests/support/Planted.cpp includes tests/play/Planted.h"
    "tools/bench/Planted.cpp=#include \"Nowhere.h\">includes Nowhere.h, which is no file"
)
for fault in "${faults[@]}"; do
    IFS='|' read -r -a files <<<"${fault%%>*}"
    for file in "${files[@]}"; do
        plant "${file%%=*}" "${file#*=}"
    done
    refused "$fault" "${fault#*>}"
    cases=$((cases + 1))
done

# What tools and tests may include.
plant "tests/support/Planted.h" ""
plant "tests/play/Planted.h" ""
plant "tests/play/Beside.cpp" "#include \"play/Planted.h\""
plant "tests/screens/Planted.cpp" "#include \"support/Planted.h\""
plant "tools/bench/Planted.cpp" "#include \"support/Planted.h\""
plant "tools/bench/Layers.cpp" "#include \"${layers[-1]}/Planted.h\""
plant "src/${layers[-1]}/Planted.h" ""
passes "a test including its own folder or the helpers, a tool including the helpers or any layer"

[ "$failures" -eq 0 ] && echo "layer check: $cases planted faults caught"
exit $((failures > 0))
