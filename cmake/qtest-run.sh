#!/bin/sh
# qtest-run.sh OUTPUT [--except FUNCTION...] -- TEST [ARG...]
# Runs the QtTest program TEST, its standard output passed on and kept in OUTPUT, and ends with its
# status; but when it passed and QtTest's totals count a skipped case, it ends with 77, which CTest
# takes for "not run" (SKIP_RETURN_CODE, see VelumoTesting.cmake). A failure always ends as the
# failure it is. With --except, TEST runs every test function it lists with -functions but the ones
# named, which CTest runs as entries of their own.
output=$1
shift
except=" "
if [ "$1" = "--except" ]; then
  shift
  while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    except="$except$1 "
    shift
  done
fi
[ "$1" = "--" ] && shift

if [ "$except" != " " ]; then
  listed=$("$1" -functions) || exit
  others=
  for function in $(printf '%s\n' "$listed" | sed 's/()$//'); do
    case $except in
    *" $function "*) ;;
    *) others="$others $function" ;;
    esac
  done
  if [ -z "$others" ]; then
    echo "Every test function of $1 runs as an entry of its own."
    exit 0
  fi
  # Test function names are C++ identifiers: they split on blanks as they should.
  set -- "$@" $others
fi

status_file="$output.status"
rm -f "$output" "$status_file"
{
  "$@"
  echo $? >"$status_file"
} | tee "$output"
status=$(cat "$status_file" 2>/dev/null) || status=1
[ "$status" = 0 ] || exit "$status"
skipped=$(sed -n 's/^Totals: .* \([0-9][0-9]*\) skipped,.*/\1/p' "$output" | tail -n 1)
[ "${skipped:-0}" -gt 0 ] && exit 77
exit 0
