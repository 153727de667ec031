#!/usr/bin/env bash
# Plays a script of tests/plays/account/ against a real velunder-server of this build on a free loopback port, in a
# fresh data folder of its own. Usage: with_server.sh SERVER DRIVE PLAY [DRIVE ARGUMENTS...]
set -euo pipefail
source "${BASH_SOURCE%/*}/../serve.sh"
work=$(mktemp -d)
server_pid=
cleanup() {
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

serve "$1" --address 127.0.0.1 --port 0 --data-dir "$work/server"
"$2" "$3" --with "server $url" "${@:4}"
