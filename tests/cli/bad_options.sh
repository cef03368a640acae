#!/bin/sh
# Every bad command line of a program must print exactly one line and exit with code 2.
# usage: bad_options.sh PROGRAM CASE...  (each CASE is one command line, split at spaces)
program=$1
shift
out=$(mktemp -d)
failed=0
set -f
for args in "$@"; do
    # shellcheck disable=SC2086
    "$program" $args >/dev/null 2>"$out/err"
    rc=$?
    lines=$(wc -l <"$out/err")
    if [ "$rc" -ne 2 ] || [ "$lines" -ne 1 ]; then
        echo "'$args': exit $rc, $lines lines:"
        cat "$out/err"
        failed=1
    fi
done
rm -rf "$out"
exit $failed
