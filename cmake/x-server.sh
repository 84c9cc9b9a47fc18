# Sourced by scripts that run programs against an X server of their own (Xvfb):
#   x_server_start SCREEN FOLDER   starts one with one screen of SCREEN (e.g. 1280x1024x24), its
#                                  cookie and log in FOLDER, and exports DISPLAY and XAUTHORITY;
#                                  returns non-zero, with the server's log, when it did not start
#   x_server_stop                  stops it, if one was started
#
# The server picks a free display itself (-displayfd) and names it only once it is listening, so
# servers started together never race for one number, and a display whose sockets another server
# holds (also one in another mount namespace, which shares the abstract socket) is skipped
# instead of reached by mistake. -noreset keeps the server as it is when its last client leaves:
# a test polls with short-lived xdotool clients while the program it drives is still connecting.
# Access takes a cookie, as with xvfb-run. The server runs in a session of its own: a Ctrl-C in
# the terminal reaches the script, which stops the server after the programs that use it.

x_server=

x_server_start() {
  x_server_auth=$2/Xauthority
  x_server_cookie=$(mcookie)
  : >"$x_server_auth"
  # The server takes every cookie in its file whatever display the entry names; the client's entry
  # for the display the server picks is added once that is known.
  xauth -q -f "$x_server_auth" add :0 . "$x_server_cookie" || return 1
  mkfifo "$2/display" || return 1
  setsid Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset -auth "$x_server_auth" \
    3>"$2/display" >"$2/server.log" 2>&1 &
  x_server=$!
  read -r x_server_display <"$2/display"
  if [ -z "$x_server_display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$2/server.log" >&2
    return 1
  fi
  xauth -q -f "$x_server_auth" add ":$x_server_display" . "$x_server_cookie" || return 1
  export DISPLAY=":$x_server_display" XAUTHORITY="$x_server_auth"
}

x_server_stop() {
  [ -n "$x_server" ] && kill "$x_server" 2>/dev/null && wait "$x_server" 2>/dev/null
  x_server=
}
