#!/bin/sh
# A tiny program for the administrator-run tests: writes each argument followed by a NUL byte to
# $PROBE_RECORD, then ends as $PROBE_EXIT says: an exit status, or "kill" for a SIGKILL.
for argument in "$@"; do printf '%s\0' "$argument"; done > "$PROBE_RECORD"
[ "$PROBE_EXIT" = kill ] && kill -KILL $$
exit "${PROBE_EXIT:-0}"
