#!/bin/sh
# fresh-dirs.sh DIR... -- COMMAND [ARG...]
# Makes each DIR anew, empty and private (0700), then runs COMMAND in its place.
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
  rm -rf "$1" && mkdir -p "$1" && chmod 700 "$1" || exit 1
  shift
done
[ "$1" = "--" ] && shift
exec "$@"
