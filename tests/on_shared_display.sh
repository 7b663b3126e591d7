#!/usr/bin/env bash
# Runs a test program on the shared display named by the file in
# QUELMARSH_DISPLAY_FILE (see shared_display.sh), with OpenAL's silent null
# device and the game's preload (QUELMARSH_GAME_PRELOAD). Without the file
# the program runs as it is: that is how CTest lists the tests in it.
#   on_shared_display.sh COMMAND [ARGS...]
set -u
if [ -n "${QUELMARSH_DISPLAY_FILE:-}" ]; then
    if ! read -r number _ <"$QUELMARSH_DISPLAY_FILE"; then
        echo "no shared display: $QUELMARSH_DISPLAY_FILE" >&2
        exit 1
    fi
    export DISPLAY=":$number" ALSOFT_DRIVERS=null
    export LD_PRELOAD="${QUELMARSH_GAME_PRELOAD:-}"
fi
exec "$@"
