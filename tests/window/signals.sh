#!/usr/bin/env bash
# SIGINT and SIGTERM end the real program within two seconds and with status 0, on the title and in a level, also when
# a second one comes while it closes; in a level it saves first. Run it through tools/xvfb.sh with the game and the
# driver. tests/plays/level/stopping.play shows where a level saves first and where not.
set -euo pipefail
game=$1 drive=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

start() {
    SDL_AUDIODRIVER=none "$game" --data-dir "$1" --size 1280x720 2>"$work/said" &
    running=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name Velunder)
    sleep 1
}

# stop SIGNAL...: sends each signal in turn and expects the game gone within 2 s of the first, with status 0.
stop() {
    local sent=$EPOCHREALTIME status=0
    for signal in "$@"; do kill -s "$signal" "$running" 2>/dev/null || true; done
    for _ in {1..20}; do kill -0 "$running" 2>/dev/null && sleep 0.1; done
    kill -0 "$running" 2>/dev/null && { echo "still running 2 s after $*"; kill -9 "$running"; exit 1; }
    wait "$running" || status=$?
    [[ $status == 0 ]] || { echo "ended with $status after $*:"; cat "$work/said"; exit 1; }
    awk "BEGIN { printf \"%s: ended in %.2f s\\n\", \"$*\", $EPOCHREALTIME - $sent }"
}

for signals in INT TERM "TERM TERM"; do
    # shellcheck disable=SC2086
    start "$work/title" && stop $signals
done

# The Jungle, bought and with its beasts chosen, and where its card and its GO button lie on the title's way in.
cat >"$work/buy.play" <<'EOF'
size 1280x720
until scene Home within 30
tap StartBtn
until scene ChoseLevel
wait 1
tap Level1
wait 1
tap "Buy it!"
wait 1
tap Level1
wait 1
tap GoBtn
wait 1
tap RaidNone
tap RaidSureBtn
until playing within 60
restart
until scene Home within 30
dump
tap StartBtn
until scene ChoseLevel
wait 1
dump
tap Level1
wait 1
dump
EOF
"$drive" "$work/buy.play" --data-dir "$work/bought" >"$work/buttons"
# On the screen, from the top left, of a canvas of 854 x 480 from the bottom left.
click() {
    read -r x y < <(awk -v name="$1" '$2 ~ name"$" && $3 == "at" { print $4 * 1.5, 720 - $5 * 1.5; exit }' "$work/buttons")
    [[ -n $x ]] || { echo "no $1 on the way in"; cat "$work/buttons"; exit 1; }
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep "$2"
}

# in_level SIGNAL...: goes in by the buttons, walks east for a moment and sends the signals. Starting again, he
# stands where he was, east of where the level starts him.
cat >"$work/east.play" <<'EOF'
level 1
expect Player:Object.x > -11
EOF
for signals in TERM INT "TERM TERM"; do
    rm -rf "$work/level" && cp -r "$work/bought" "$work/level"
    start "$work/level"
    click /StartBtn 2
    click /Level1/Face 2
    click /GoBtn 20
    xdotool keydown --window "$window" d && sleep 1 && xdotool keyup --window "$window" d && sleep 1
    # shellcheck disable=SC2086
    stop $signals
    "$drive" "$work/east.play" --data-dir "$work/level" || { echo "not saved where he stood after $signals"; exit 1; }
done
