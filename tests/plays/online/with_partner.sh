#!/usr/bin/env bash
# Plays a script of tests/plays/online/ as the host and the script beside it of the same name ending in .partner
# as the partner, in two game processes with data folders of their own, against a real velunder-server of this build
# with its relay, all on loopback. A line "# server: ARGUMENTS" in the host's script is added to the server's, and
# lines "# settings: NAME = VALUE" are the games' settings.
# Usage: with_partner.sh SERVER DRIVE PLAY
set -euo pipefail
source "${BASH_SOURCE%/*}/../serve.sh"
work=$(mktemp -d)
server_pid=
partner_pid=
cleanup() {
    [[ -n $partner_pid ]] && kill "$partner_pid" 2>/dev/null && wait "$partner_pid" 2>/dev/null
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

play=$3
partner=${play%.play}.partner
read -r -a extra <<<"$(sed -n 's/^# server: //p' "$play")"
serve "$1" --address 127.0.0.1 --port 0 --data-dir "$work/server" --relay --relay-address 127.0.0.1 --relay-port 0 \
    "${extra[@]}"

# Lines "# settings: NAME = VALUE" of the host's script go into both games' settings.ini.
mkdir -p "$work/host" "$work/partner"
sed -n 's/^# settings: //p' "$play" | tee "$work/host/settings.ini" >"$work/partner/settings.ini"

export VELUNDER_PLAY_EXCHANGE=$work/exchange
mkdir -p "$VELUNDER_PLAY_EXCHANGE"
mkdir -p build/screenshots/online
"$2" "$partner" --with "server $url" --data-dir "$work/partner" --screenshots build/screenshots/online \
    > >(sed 's/^/partner: /') 2>&1 &
partner_pid=$!
status=0
"$2" "$play" --with "server $url" --data-dir "$work/host" --screenshots build/screenshots/online || status=$?
partner_status=0
wait "$partner_pid" || partner_status=$?
partner_pid=
if ((status != 0)); then exit "$status"; fi
if ((partner_status != 0)); then echo "the partner's play failed"; exit "$partner_status"; fi
