#!/bin/sh
# What the autoplay's lines report, one check a case: usage: autoplay_reports.sh PROGRAM CASE
#   boxes   a mystery box counts when picked up, also in a run that ends in a crash, and the
#           run's screens list the result screens tapped through to the end-of-run screen
#   hits    every crash names what the rider hit and that obstacle's tile, also at a high
#           frame rate, where most crashes are found by the point test, not the forward ray
#   help    --help prints the usage on stdout and exits 0; a value holding a line break is
#           quoted on the one line of its message
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
    echo "$1"
    [ -s "$out/lines" ] && cut -c1-400 "$out/lines"
    exit 1
}
case $2 in
boxes)
    "$program" --runs 2 --seed 33 --max-seconds 300 >"$out/lines" || fail "exit $?"
    grep '"ended":"death"' "$out/lines" | grep '"mysteryBoxes":1,' |
        grep -q '"screens":"[^"]*MenuResurrection>MenuHighScore>MenuMysteryCard>MenuMissionsComplete>MenuDeath"' ||
        fail "no crash run with its box counted and its result screens listed"
    ;;
hits)
    "$program" --runs 2 --seed 13 --fps 144 --max-seconds 200 >"$out/lines" || fail "exit $?"
    grep -q '"ended":"death"' "$out/lines" || fail "no crash to look at"
    if grep '"ended":"death"' "$out/lines" | grep -q -e '"hit":""' -e '"tile":""'; then fail "a crash without its obstacle"; fi
    ;;
help)
    "$program" --help >"$out/usage" 2>"$out/err" || fail "--help: exit $?"
    grep -q '^usage: autoplay' "$out/usage" && [ ! -s "$out/err" ] || fail "--help: no usage on stdout"
    "$program" --runs "$(printf '1\n2')" >/dev/null 2>"$out/err"
    rc=$?
    [ $rc -eq 2 ] && [ "$(wc -l <"$out/err")" -eq 1 ] && grep -q "bad value '1\\\\n2'" "$out/err" ||
        fail "a value with a line break: exit $rc, $(cat "$out/err")"
    ;;
*) fail "unknown case '$2'" ;;
esac
