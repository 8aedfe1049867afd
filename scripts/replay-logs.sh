#!/usr/bin/env bash
# Replays every winning script of world 1 headless and compares each event log, line for
# line and frame for frame, with the fingerprints recorded in levels/data/world1/replay-logs.txt.
#   scripts/replay-logs.sh GAME_BINARY            check (exit 1 on any difference)
#   scripts/replay-logs.sh GAME_BINARY --record   write the table anew
set -euo pipefail
game=${1:?usage: replay-logs.sh GAME_BINARY [--record]}
mode=${2:-check}
root=$(cd "$(dirname "$0")/.." && pwd)
table=$root/levels/data/world1/replay-logs.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/table.txt
: >"$out"
for script in "$root"/levels/data/world1/solutions/w1-l*.script; do
  name=$(basename "$script" .script)
  level=$((10#${name#w1-l}))
  case $level in 6 | 12 | 18) continue ;; esac  # the rocket courses, replayed by their own tests
  rm -rf "$work/data"
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$game" --headless --start game1 --world 1 --level "$level" \
    --script "$script" --data-dir "$work/data" --events "$work/$name.jsonl" 2>/dev/null
  hash=$(sha256sum "$work/$name.jsonl" | cut -c1-16)
  lines=$(wc -l <"$work/$name.jsonl")
  score=$(grep -o "\"key\":\"World1x$level\",\"t\":[0-9]*,\"value\":[0-9]*" "$work/$name.jsonl" | tail -1 | sed "s/.*://" || true)
  echo "$name $hash $lines ${score:-none}" >>"$out"
done
if [ "$mode" = "--record" ]; then
  cp "$out" "$table"
  echo "recorded $(wc -l <"$table") event logs in $table"
  exit 0
fi
if ! diff -u "$table" "$out"; then
  echo "world 1 event logs differ from the recorded ones (table above: recorded, then now)" >&2
  exit 1
fi
echo "$(wc -l <"$out") world 1 event logs as recorded"
