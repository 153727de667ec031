#!/usr/bin/env bash
# Whatever is wrong around it, the program says so in one line and never crashes. Run it through tools/xvfb.sh.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# The game looks for its assets beside itself, so a copy of it can be given broken ones.
game=$work/velunder
cp "$1" "$game"
cp -rs "$PWD/assets" "$work/assets"
data=(--data-dir "$work/data")

fail() {
    echo "$1; it said:" && cat "$2" && exit 1
}

expect_one_line() {
    [[ $(wc -l <"$2") == 1 ]] && grep -qE -- "$1" "$2" || fail "expected one line with '$1'" "$2"
}

# refuses STATUS PATTERN COMMAND...
refuses() {
    local status=0
    timeout 120 "${@:3}" 2>"$work/refusal" || status=$?
    [[ $status == "$1" ]] || fail "'${*:3}' ended with $status" "$work/refusal"
    expect_one_line "$2" "$work/refusal"
}

start() {
    "$@" 2>"$work/said" &
    running=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name Velunder) || fail "no window" "$work/said"
    sleep 1
}

stop() {
    kill "$running" && wait "$running" || fail "it did not keep running and then close well" "$work/said"
}

# with_asset FILE TEXT COMMAND...
with_asset() {
    rm "$work/assets/$1" && printf '%b' "$2" >"$work/assets/$1"
    "${@:3}"
    ln -sf "$PWD/assets/$1" "$work/assets/$1"
}

refuses 2 '--no-such-option' "$game" --no-such-option
refuses 2 'a size such as' "$game" --size 12
refuses 1 'Cannot write to the data folder /proc/velunder' "$game" --data-dir /proc/velunder
refuses 1 'NotoSansCJK.*is missing' env VELUNDER_FONTS="$work" "$game" "${data[@]}"
refuses 1 'cannot open a window' env -u DISPLAY "$game" "${data[@]}"
with_asset Scenes/Home.yaml 'children:\n  Screen: {Canvass: {}}\n' refuses 1 'Scenes/Home.yaml:2: ' "$game" "${data[@]}"
with_asset Skin/button.svg '<svg>\n<g></svg>' refuses 1 'Skin/button.svg:2: ' "$game" "${data[@]}"

start env SDL_AUDIODRIVER=none "$game" "${data[@]}"
refuses 1 'Another running copy' "$game" "${data[@]}"
for size in '320 240' '400 900' '1900 400'; do
    xdotool windowsize "$window" $size sleep 0.3
done
stop
[[ ! -s $work/said ]] || fail "no sound device is no fault" "$work/said"

echo "not a database, but long enough to be taken for one" | tee "$work/damaged" >"$work/data/preferences.db"
start "$game" "${data[@]}" --fullscreen
stop
expect_one_line 'preferences were damaged' "$work/said"
cmp "$work/damaged" "$work/data/preferences.db.damaged"
