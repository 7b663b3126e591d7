#!/usr/bin/env bash
# Runs a command on a private virtual X display of the given size, with
# OpenAL's silent null device: with_display.sh 1920x1080 COMMAND [ARGS...]
set -u
size=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/display"
# Xvfb picks a free display number itself and reports it through the fifo;
# -noreset keeps it from restarting whenever its last client goes, which a
# test that builds and drops GL contexts one after another would run into.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
# The display goes with the test, also when the test is stopped by a signal.
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 143' INT TERM
if ! read -r number <"$work/display"; then
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
export ALSOFT_DRIVERS=null
"$@"
