# Sourced by the scripts that build into a folder of the checkout (scripts/run, scripts/test,
# scripts/bench); scripts/run locks its output folder the same way:
#   build_lock FOLDER [RUNNER [NAME...]]
#                                takes the folder's lock, saying so and waiting while another run
#                                holds it; RUNNER, when given, runs the wait (scripts/run's await,
#                                which an interruption can stop at once). First it makes sure this
#                                account can change the folder and what it holds (only the entries
#                                NAME in it, when given); where it cannot, a line says whose they
#                                are and what to do, and it returns 1
#   build_unlock                 lets it go; the end of the script does too
#
# Two runs that configure or build one folder at once run into each other (CMake renaming the same
# file, a program relinked while the other runs it), so the second waits for the first. The lock
# is flock(1) on a file in the folder; it belongs to the script's open file, which the programs it
# starts while holding it share, and goes when the script lets it go or ends.

build_lock_fd=

build_lock() {
  mkdir -p "$1"
  folder_usable "$1" "${@:3}" || return 1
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

# A run with sudo leaves root's files behind, which an account's later run cannot replace: the
# build would end in the middle with "Permission denied". What belongs to this account, or what it
# may write all the same, is no hindrance.
folder_usable() {
  local folder=$1 entry owner
  shift
  local paths=("$folder") depth=()
  if [ $# -gt 0 ]; then
    paths+=("${@/#/$folder/}")
    depth=(-maxdepth 0)
  fi
  entry=$(find "${paths[@]}" "${depth[@]}" ! -user "$(id -u)" ! -writable -print -quit 2>/dev/null) || true
  [ -n "$entry" ] || return 0
  owner=$(stat -c %U "$entry")
  local what="belongs to another account ($owner)"
  [ "$entry" = "$folder" ] || what="holds files of another account ($owner), such as ${entry#"$folder"/}"
  case $folder in
    /*) ;;
    *) folder=$PWD/$folder ;;
  esac
  echo "$folder $what, so this run cannot use it: remove it with \"sudo rm -rf $folder\"," \
       "or run as $owner again." >&2
  return 1
}
