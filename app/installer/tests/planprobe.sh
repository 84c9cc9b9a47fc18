#!/bin/sh
# Plays the privileged child for the installer's tests: records its arguments (each followed by a
# NUL byte) in $PROBE_RECORD.args, and a copy of the plan its "--install-plugins=" argument names in
# $PROBE_RECORD.plan with the plan's permissions in $PROBE_RECORD.mode; then ends as $PROBE_EXIT
# says: an exit status, or "kill" for a SIGKILL.
printf '%s\0' "$@" > "$PROBE_RECORD.args"
plan=${1#--install-plugins=}
stat -c %a "$plan" > "$PROBE_RECORD.mode"
cp "$plan" "$PROBE_RECORD.plan"
[ "$PROBE_EXIT" = kill ] && kill -KILL $$
exit "${PROBE_EXIT:-0}"
