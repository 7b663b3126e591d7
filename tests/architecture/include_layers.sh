#!/usr/bin/env bash
# Includes point one way: a file may include only files of its own layer or
# of a lower one. Prints every include that points up and fails if any does.
#   0 base helpers   1 world   2 the Game context   3 levels, play rules,
#   drawing   4 screens   5 start-up and main loop
set -u
src=$(cd "$(dirname "$0")/../../src" && pwd)

layer_of() {
    case "$1" in
    core/LayoutScale.* | core/Random.* | core/TextCodec.* | core/SoundBank.* | core/SoundEffects.* | \
    core/InputSource.* | core/AtlasCells.* | core/Screen.* | core/GameTextures.* | core/FileAccess.* | \
    core/WavHeader.* | core/Settings.* | core/CommandLine.* | core/Version.* | ui/Button.* | ui/Captions.*) echo 0 ;;
    world/*) echo 1 ;;
    core/Game.* | core/TextureTable.*) echo 2 ;;
    levels/* | core/ScreenInput.* | core/FrameRenderer.* | core/FieldBatch.* | core/RememberedSettings.*) echo 3 ;;
    play/PlayScreen.* | ui/* | editor/*) echo 4 ;;
    play/*) echo 3 ;;
    core/StartUp.* | core/Textures.* | core/MainLoop.* | core/GameWindow.* | core/GameCommand.* | main.cpp) echo 5 ;;
    *) echo unknown ;;
    esac
}

status=0
cd "$src"
while IFS= read -r file; do
    own=$(layer_of "$file")
    if [ "$own" = unknown ]; then
        echo "$file: not placed in a layer" >&2
        status=1
        continue
    fi
    while IFS= read -r included; do
        theirs=$(layer_of "$included")
        if [ "$theirs" = unknown ] || [ "$theirs" -gt "$own" ]; then
            echo "$file (layer $own) includes $included (layer $theirs)" >&2
            status=1
        fi
    done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
exit $status
