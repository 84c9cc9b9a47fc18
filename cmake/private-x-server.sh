#!/bin/sh
# private-x-server.sh SCREEN -- COMMAND [ARG...]
# Runs COMMAND against an X server of its own (Xvfb, one screen of SCREEN, e.g. 1280x1024x24) and
# returns its status.
#
# The server picks a free display itself (-displayfd) and names it only once it is listening, so
# tests started together never race for one number, and a display whose sockets another server
# holds (also one in another mount namespace, which shares the abstract socket) is skipped
# instead of reached by mistake. -noreset keeps the server as it is when its last client leaves:
# a test polls with short-lived xdotool clients while the program it drives is still connecting.
# Access takes a cookie, as with xvfb-run.
screen=$1
shift
[ "$1" = "--" ] && shift

work=$(mktemp -d "${TMPDIR:-/tmp}/x-server.XXXXXX") || exit 1
server=
finish() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap 'finish; exit 129' HUP
trap 'finish; exit 130' INT
trap 'finish; exit 143' TERM

auth=$work/Xauthority
cookie=$(mcookie)
: >"$auth"
# The server takes every cookie in its file whatever display the entry names; the client's entry
# for the display the server picks is added once that is known.
xauth -q -f "$auth" add :0 . "$cookie" || { finish; exit 1; }
mkfifo "$work/display" || { finish; exit 1; }
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset -auth "$auth" \
  3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
read -r display <"$work/display"
if [ -z "$display" ]; then
  echo "private-x-server.sh: Xvfb did not start:" >&2
  cat "$work/server.log" >&2
  finish
  exit 1
fi
xauth -q -f "$auth" add ":$display" . "$cookie" || { finish; exit 1; }

DISPLAY=:$display XAUTHORITY=$auth "$@"
status=$?
finish
exit $status
