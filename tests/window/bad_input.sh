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
refuses 2 '--data-dir: expected a folder, not an empty name' "$game" --data-dir ""
refuses 2 '--server: expected an address, not --data-dir' "$game" --server --data-dir "$work/data"
refuses 1 'Cannot write to the data folder /proc/velunder' "$game" --data-dir /proc/velunder
refuses 1 'NotoSansCJK.*is missing' env VELUNDER_FONTS="$work" "$game" "${data[@]}"
refuses 1 'cannot open a window' env -u DISPLAY "$game" "${data[@]}"
with_asset Scenes/Home.yaml 'children:\n  Screen: {Canvass: {}}\n' refuses 1 'Scenes/Home.yaml:2: ' "$game" "${data[@]}"
with_asset Skin/button.svg '<svg>\n<g></svg>' refuses 1 'Skin/button.svg:2: ' "$game" "${data[@]}"
# Ten lists of ten of the one before: a few hundred bytes that would expand to ten billion values.
laughs='a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n'
for i in {1..9}; do laughs+="a$i: &a$i [$(printf "*a$((i - 1)), %.0s" {1..9})*a$((i - 1))]\n"; done
with_asset Scenes/Home.yaml "with: {}\n$laughs" refuses 1 'Scenes/Home.yaml:[0-9]+: this expands to too many values' "$game" "${data[@]}"
nested=$(printf '<g>%.0s' {1..60000})$(printf '</g>%.0s' {1..60000})
with_asset Skin/button.svg "<svg viewBox='0 0 9 9'>\n$nested</svg>" refuses 1 'Skin/button.svg:2: elements are nested' "$game" "${data[@]}"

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

# Edited by hand: a byte-order mark, Windows line ends, a misspelt name, a line without "=" and a NUL byte.
printf '\xef\xbb\xbfsupport_address = help@example.com\r\nsever = x\r\nserver\r\ncommunity_group = 4\x002\r\n' \
    >"$work/data/settings.ini"
start "$game" "${data[@]}"
stop
for complaint in "settings.ini:2: 'sever' is not a setting" 'settings.ini:3: it is not of the form' 'settings.ini:4: it holds a NUL'; do
    grep -qF "$complaint" "$work/said" || fail "expected '$complaint'" "$work/said"
done
[[ $(wc -l <"$work/said") == 3 ]] || fail "expected three lines" "$work/said"
