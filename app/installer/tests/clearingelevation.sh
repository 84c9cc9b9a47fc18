#!/bin/sh
# Stands in for pkexec in tests: runs its arguments as a program with its arguments, in an
# environment cleared as pkexec clears it, with nothing left but the search path (and the leak
# checker's settings of the sanitizer build, which the application never reads). Where pkexec gives
# the administrator's home, this keeps the test's home and temporary folder, so that the privileged
# run's log and settings stay in the test.
exec env -i PATH="$PATH" LSAN_OPTIONS="$LSAN_OPTIONS" HOME="$HOME" TMPDIR="$TMPDIR" "$@"
