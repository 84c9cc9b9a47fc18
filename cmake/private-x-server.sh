#!/bin/sh
# private-x-server.sh SCREEN -- COMMAND [ARG...]
# Runs COMMAND against an X server of its own (Xvfb, one screen of SCREEN, e.g. 1280x1024x24; see
# x-server.sh) and returns its status.
screen=$1
shift
[ "$1" = "--" ] && shift

. "$(dirname "$0")/x-server.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/x-server.XXXXXX") || exit 1
finish() {
  x_server_stop
  rm -rf "$work"
}
trap 'finish; exit 129' HUP
trap 'finish; exit 130' INT
trap 'finish; exit 143' TERM

x_server_start "$screen" "$work" || { finish; exit 1; }
"$@"
status=$?
finish
exit $status
