#!/usr/bin/env bash
# Drives xinput_probe with real X input (xdotool, through XTEST) and compares
# the events it reports with those expected. Run inside tests/xvfb-session.
#   xinput_test.sh PROBE
set -euo pipefail
probe=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$probe" >"$log" 2>/dev/null &
pid=$!
xdotool search --sync --onlyvisible --name '^Probe$' >/dev/null
settle() { sleep 0.15; }
settle

xdotool type --delay 40 X3; xdotool key Return; settle
xdotool key Tab; settle
xdotool key shift+Tab; settle
xdotool key BackSpace BackSpace; xdotool type --delay 40 x3; xdotool key Tab; settle
xdotool key shift+Tab; settle
xdotool key ctrl+m; settle
xdotool key shift+Return; settle
xdotool key F2
xdotool search --sync --onlyvisible --name '^Dialog$' >/dev/null; settle
# Held past the autorepeat delay: the repeats must not reach the main window.
xdotool keydown Return; sleep 0.8; xdotool keyup Return; settle
xdotool type z; settle
xdotool key F12

status=0
wait "$pid" || status=$?

expected=$(cat <<'END'
focus units, units '' index -1 of 2
units KeyDown 16 1
units KeyDown 88 1
units KeyPress 88
units KeyDown 51 0
units KeyPress 51
units KeyDown 13 0
units KeyPress 13
focus brands, units 'X3' index -1 of 2
brands KeyDown 16 1
focus units, units 'X3' index -1 of 2
units KeyDown 8 0
units KeyPress 8
units KeyDown 8 0
units KeyPress 8
units KeyDown 88 0
units KeyPress 120
units KeyDown 51 0
units KeyPress 51
focus brands, units 'x3' index -1 of 2
brands KeyDown 16 1
focus units, units 'x3' index -1 of 2
units KeyDown 17 2
units KeyDown 77 2
units KeyPress 13
units KeyDown 16 1
units KeyDown 13 1
units KeyPress 13
units KeyDown 113 0
dialog Load
dialog KeyPress 13
Show returned
focus units, units 'x3' index -1 of 2
units KeyDown 90 0
units KeyPress 122
units KeyDown 123 0
Run returned 0
END
)
if [ "$status" -ne 0 ] || [ "$(cat "$log")" != "$expected" ]; then
    echo "exit status $status; events differ from those expected:" >&2
    diff <(echo "$expected") "$log" >&2 || true
    exit 1
fi
echo "real input: $(wc -l <"$log") events as expected"
