#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the real game through
# the installed `quelmarsh` command with a fresh home, from another folder;
# closes it with Escape: installed_game.sh CMAKE BUILD_DIR
set -u
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log"; then
    cat "$work/install.log" >&2
    exit 1
fi
export HOME=$work/home
unset XDG_DATA_HOME
mkdir -p "$HOME"
cd /
"$(dirname "$(readlink -f "$0")")/../e2e/close_game.sh" "$work/prefix/bin/quelmarsh" escape || exit 1
if [ ! -f "$HOME/.local/share/quelmarsh/level/l_summary.txt" ]; then
    echo "the game ran without the player's level folder" >&2
    exit 1
fi
