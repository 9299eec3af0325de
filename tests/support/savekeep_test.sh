#!/usr/bin/env bash
# The guard around the player's save folder and the scratch copies of the
# game folder, each tried on folders of its own:
#   savekeep_test.sh <cmake> <savekeep.cmake> <game folder> <a test program>
# - a save the player makes while the tests run fails the check, which says
#   what changed and leaves his folder as he left it;
# - a record left by a run that was cut short is not compared;
# - a test program started in the game folder clears the scratch copies whose
#   process is gone, and keeps the others and everything their links reach.
set -euo pipefail
cmake=$1 script=$2 game=$3 program=$4
work=$(mktemp -d)
leftovers=()
trap 'rm -rf "$work" "${leftovers[@]}"' EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$work/out" ] && cat "$work/out"
  exit 1
}

# Called straight from this shell, never from a subshell: both steps of one
# run are children of one process, as under ctest.
savekeep() { "$cmake" -DMODE="$1" -DSAVE_DIR="$work/save" -DKEEP_DIR="$work/keep" -P "$script" >"$work/out" 2>&1; }

mkdir "$work/save"
printf 'old' >"$work/save/1s.ave"
printf 'two' >"$work/save/2s.ave"
savekeep record || fail "record"
printf 'the players new save' >"$work/save/1s.ave"
rm "$work/save/2s.ave"
printf 'three' >"$work/save/3s.ave"
mkdir "$work/save/notes"
if savekeep check; then fail "a changed save folder passed the check"; fi
for said in "save/1s.ave changed (3 bytes before, 20 after)" "save/2s.ave is gone" "save/3s.ave was added" \
            "save/notes was added" "the folder is left as it is"; do
  # CMake wraps its messages: read them as one line.
  tr -s '\n ' '  ' <"$work/out" | grep -qF "$said" || fail "the check did not say: $said"
done
[ "$(cat "$work/save/1s.ave")" = "the players new save" ] || fail "the player's new save was undone"
[ ! -e "$work/save/2s.ave" ] || fail "a slot the player cleared came back"
[ "$(cat "$work/save/3s.ave")" = "three" ] && [ -d "$work/save/notes" ] || fail "what the player added was removed"

# Unchanged: the check passes, and a second check has no record to go by.
savekeep record || fail "record"
savekeep check || fail "an unchanged folder failed the check"
grep -qF "as it was before the run" "$work/out" || fail "the check did not compare"
savekeep check || fail "a check without a record failed"
grep -qF "nothing recorded" "$work/out" || fail "a check without a record compared"

# A record made under another process, as by a run cut short before its check.
bash -c '"$1" -DMODE=record -DSAVE_DIR="$2/save" -DKEEP_DIR="$2/keep" -P "$3" >/dev/null' _ "$cmake" "$work" "$script"
printf 'saved after the cut' >"$work/save/1s.ave"
savekeep check || fail "a record of an earlier run failed this one"
grep -qF "earlier run's" "$work/out" || fail "a record of an earlier run was compared"
[ "$(cat "$work/save/1s.ave")" = "saved after the cut" ] || fail "the save was undone"

# Scratch copies beside the game folder: one of a process that has ended, one
# of this shell (alive), one of the old kind (no process id) over an hour old
# and one made just now. Each holds a link into the game folder, as a real
# copy does.
beside=$(dirname "$game")
sleep 0 &
dead=$!
wait "$dead"
gone="$beside/test-game-$dead-zQ1xY9" alive="$beside/test-game-$$-zQ1xY9"
stale="$beside/test-game-Zq$$" fresh="$beside/test-game-Fr$$"
leftovers=("$gone" "$alive" "$stale" "$fresh")
before=$(ls "$game/img" | wc -l)
for copy in "${leftovers[@]}"; do
  mkdir -p "$copy/save"
  ln -s "$game/img" "$copy/img"
  printf 'x' >"$copy/save/1s.ave"
done
touch -d '2 hours ago' "$stale"
(cd "$game" && "$program" --gtest_filter=NoSuchTest >"$work/out" 2>&1) || fail "the test program failed"
[ ! -e "$gone" ] || fail "the copy of an ended process was kept"
[ ! -e "$stale" ] || fail "an old copy without a process id was kept"
[ -d "$alive/save" ] || fail "the copy of a running process was cleared"
[ -d "$fresh/save" ] || fail "a copy without a process id made just now was cleared"
[ "$(ls "$game/img" | wc -l)" = "$before" ] || fail "clearing a copy reached into the game folder"
echo "passed"
