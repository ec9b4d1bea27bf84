# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the clock on a virtual display: a scratch folder, the
# processes they start (stopped last first when the script ends), and the display itself.

work=$(mktemp -d)
pids=()

# Stops the last process started and forgets it; one started with setsid leads a process
# group, which goes with it (a D-Bus session's daemon, a panel's plugins).
stop_last() {
    kill -- "-${pids[-1]}" 2>/dev/null || kill "${pids[-1]}" 2>/dev/null || true
    wait "${pids[-1]}" 2>/dev/null || true
    unset 'pids[-1]'
}

# The clock before its tray, the tray before the display.
stop_all() {
    while ((${#pids[@]} > 0)); do stop_last; done
    rm -rf "$work"
}
trap stop_all EXIT

# Ends the script with a message when one of the named commands is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "$tool is missing (scripts/install-deps.sh installs it)" >&2
            exit 1
        }
    done
}

# Waits up to $1 hundredths of a second for the command after it to succeed; the command
# runs afresh each time.
wait_for() {
    local hundredths=$1 i
    shift
    for ((i = 0; i < hundredths; i++)); do
        "$@" && return 0
        sleep 0.01
    done
    return 1
}

# Starts Xvfb on a free display of the given size (WxHxDEPTH) and exports DISPLAY.
start_display() {
    local fd
    exec {fd}>"$work/display"
    Xvfb -displayfd "$fd" -screen 0 "$1" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec {fd}>&-
    if ! wait_for 1000 test -s "$work/display"; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=:$(head -n1 "$work/display")
}
