#!/usr/bin/env bash
# Includes point one way. Each folder of src/ is a layer, and a file may
# include only files of its own layer or of a lower one, always named with
# the layer's folder; the world, its rules and the level files know no SFML.
# A tool (tools/) may use any layer and any tool; no layer may use a tool or
# a test file. A test (tests/FOLDER/) may use any layer, any tool, its own
# folder and the tests' shared helpers (tests/support/), but no other
# folder's tests; the helpers and the tools use no test folder's file.
# Prints every include that breaks this and every file outside the layers,
# and fails if there is any. One pass over the tree, in one process.
#   include_layers.sh [ROOT]     (the repository by default: src/, tools/, tests/)
#   include_layers.sh --layers   (prints the layers from the bottom up)
set -u

# The layers from the bottom up: the one list of them.
layers="base world play levels view game draw screens app"
# The layers that run without a window, so without SFML.
windowless="world play levels"

if [ "${1:-}" = --layers ]; then
    echo "$layers"
    exit 0
fi

root=${1:-$(dirname "$0")/../..}
cd "$root" 2>/dev/null && [ -d src ] || {
    echo "$root: no source tree with a src/ folder" >&2
    exit 2
}

# Paths relative to the root; the awk program reads the list, then each file.
find src tools tests -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort |
    awk -v layerList="$layers" -v windowlessList="$windowless" -v q="'" '
function top(path) { return substr(path, 1, index(path, "/") - 1) }
function rest(path) { return substr(path, index(path, "/") + 1) }
function folderOf(path) { return top(rest(path)) }
function directory(path) { sub(/\/[^\/]*$/, "", path); return path }
function complain(text) { print text > "/dev/stderr"; failed = 1 }

# What a quoted include names, looked for as the compiler does: beside the
# file, then under each root the targets search. Empty when nowhere.
function resolve(file, name,    found) {
    if (directory(file) "/" name in exists)
        return directory(file) "/" name
    if ("src/" name in exists) return "src/" name
    if ("tools/" name in exists) return "tools/" name
    if ("tests/" name in exists) return "tests/" name
    return ""
}

# A file of a layer names what it includes with the layer folder, from src/.
function checkLayerInclude(file, name,    own, theirs) {
    own = folderOf(file)
    theirs = top(name)
    if ("src/" name in exists && theirs in rank) {
        if (rank[theirs] > rank[own])
            complain(file " (" own ") includes " name " (" theirs ", higher)")
    } else if ("tools/" name in exists) {
        complain(file " (" own ") includes " name ", a file of tools/: no layer uses a tool")
    } else if ("tests/" name in exists) {
        complain(file " (" own ") includes " name ", a file of tests/: no layer uses a test file")
    } else {
        complain(file " includes " name ", which is in no layer" q "s folder")
    }
}

# Tools and tests may include any layer; a test file only from its own
# folder or the shared helpers.
function checkOtherInclude(file, name,    target, folder) {
    target = resolve(file, name)
    if (target == "") {
        complain(file " includes " name ", which is no file of src/, tools/ or tests/")
        return
    }
    if (top(target) != "tests")
        return
    folder = folderOf(target)
    if (folder == "support" || (top(file) == "tests" && folder == folderOf(file)))
        return
    complain(file " includes " target ", a test file of another folder")
}

BEGIN {
    count = split(layerList, names, " ")
    for (i = 1; i <= count; i++)
        rank[names[i]] = i
    split(windowlessList, names, " ")
    for (i in names)
        windowless[names[i]] = 1
}
{ exists[$0] = 1; files[++fileCount] = $0 }
END {
    for (f = 1; f <= fileCount; f++) {
        file = files[f]
        inLayer = top(file) == "src" && index(rest(file), "/") > 0 && folderOf(file) in rank
        if (top(file) == "src" && !inLayer) {
            complain(file ": not in a layer" q "s folder")
            continue
        }
        while ((getline line < file) > 0) {
            if (line !~ /^[ \t]*#[ \t]*include[ \t]*["<]/)
                continue
            name = line
            sub(/^[ \t]*#[ \t]*include[ \t]*/, "", name)
            if (name ~ /^</) {
                if (inLayer && folderOf(file) in windowless && name ~ /^<SFML\//)
                    complain(file " (" folderOf(file) ") includes " name ": SFML has no place there")
                continue
            }
            sub(/^"/, "", name)
            sub(/".*$/, "", name)
            if (inLayer)
                checkLayerInclude(file, name)
            else
                checkOtherInclude(file, name)
        }
        close(file)
    }
    exit failed
}'
