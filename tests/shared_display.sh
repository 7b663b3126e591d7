#!/usr/bin/env bash
# A virtual X display shared by the tests of one desktop size, which would
# spend more time starting their own than running. The file names it for
# on_shared_display.sh; the display's number and Xvfb's process id are in it.
#   shared_display.sh start FILE SIZE
#   shared_display.sh stop FILE
set -u
action=$1
file=$2

stop() {
    [ -f "$file" ] || return 0
    local number pid
    read -r number pid <"$file"
    rm -f "$file"
    # Only an Xvfb is stopped: after a reboot the number may be someone else's.
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ] && kill "$pid"
    return 0
}

start() {
    local size=$1 work number
    # A run that was broken off left its display behind.
    stop
    mkdir -p "$(dirname "$file")"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    mkfifo "$work/display"
    # Xvfb picks a free display number itself and reports it through the fifo;
    # -noreset keeps it from restarting whenever its last client goes, which
    # tests that build and drop GL contexts one after another run into. It
    # outlives this script, in a session of its own and away from CTest's pipes.
    setsid Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
        3>"$work/display" </dev/null >/dev/null 2>"$file.log" &
    local xvfb=$!
    if ! read -r number <"$work/display"; then
        cat "$file.log" >&2
        return 1
    fi
    echo "$number $xvfb" >"$file"
    echo "display :$number at $size"
}

case "$action" in
    start) start "$3" ;;
    stop) stop ;;
    *) echo "usage: shared_display.sh start FILE SIZE | stop FILE" >&2; exit 2 ;;
esac
