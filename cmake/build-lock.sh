# Sourced by the scripts that build into a folder of the checkout (scripts/run, scripts/test,
# scripts/bench):
#   build_lock FOLDER [RUNNER]   takes the folder's lock, saying so and waiting while another run
#                                holds it; RUNNER, when given, runs the wait (scripts/run's await,
#                                which an interruption can stop at once)
#   build_unlock                 lets it go; the end of the script does too
#
# Two runs that configure or build one folder at once run into each other (CMake renaming the same
# file, a program relinked while the other runs it), so the second waits for the first. The lock
# is flock(1) on a file in the folder; it belongs to the script's open file, which the programs it
# starts while holding it share, and goes when the script lets it go or ends.

build_lock_fd=

build_lock() {
  mkdir -p "$1"
  exec {build_lock_fd}>>"$1/.build-lock"
  if ! flock -n "$build_lock_fd"; then
    echo "Another run is using $1; waiting until it is done with it." >&2
    ${2:-} flock "$build_lock_fd"
  fi
}

build_unlock() {
  [ -n "$build_lock_fd" ] || return 0
  flock -u "$build_lock_fd"
  exec {build_lock_fd}>&-
  build_lock_fd=
}
