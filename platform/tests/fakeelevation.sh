#!/bin/sh
# Stands in for the elevation command in tests: creates $ELEVATION_RECORD to show it was asked, then
# refuses with the status $ELEVATION_REFUSES when that is set, else runs its arguments as a program
# with its arguments.
[ -n "$ELEVATION_RECORD" ] && : > "$ELEVATION_RECORD"
[ -n "$ELEVATION_REFUSES" ] && exit "$ELEVATION_REFUSES"
exec "$@"
