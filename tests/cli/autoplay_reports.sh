#!/bin/sh
# What the autoplay's lines report, one check a case: usage: autoplay_reports.sh PROGRAM CASE
#   crashes two runs that end in a crash after a mystery box: the box counts when picked up,
#           the run's screens list the result screens tapped through to the end-of-run
#           screen, and each crash names what the rider hit and that obstacle's tile
#   everywhere  a few short runs of a keen player: every screen the main menu, the end-of-run
#           screen and the run's own buttons lead to is visited, coins are spent and boards
#           ridden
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
crashes)
    "$program" --runs 2 --seed 1 --fps 30 >"$out/lines" || fail "exit $?"
    [ "$(grep -c '"ended":"death"' "$out/lines")" -eq 2 ] || fail "not two crashes to look at"
    grep '"ended":"death"' "$out/lines" | grep '"mysteryBoxes":1,' |
        grep -q '"screens":"[^"]*MenuResurrection>MenuHighScore>MenuMysteryCard>MenuMissionsComplete>MenuDeath"' ||
        fail "no crash run with its box counted and its result screens listed"
    if grep '"ended":"death"' "$out/lines" | grep -q -e '"hit":""' -e '"tile":""'; then fail "a crash without its obstacle"; fi
    ;;
everywhere)
    "$program" --runs 8 --seed 3 --fps 30 --max-seconds 100 >"$out/lines" || fail "exit $?"
    summary=$(tail -n 1 "$out/lines")
    for screen in MenuMain2 MenuOptions MenuMissions MenuDailyTask MenuLeaderboard MenuTreasureChain MenuDailyReward \
        MenuShop MenuMysteryCard MenuCharacterSelect MenuNotEnoughCoinsGems MenuBuyBoost MenuPause MenuDeath; do
        echo "$summary" | grep -q "\"$screen\"" || fail "$screen never visited"
    done
    echo "$summary" | grep -q '"coinsSpent":[1-9]' || fail "no coins spent"
    grep -q '"board":[1-9]' "$out/lines" || fail "no board ridden"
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
