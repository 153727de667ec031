#!/usr/bin/env bash
# Plays a script of tests/plays/account/ against a real velunder-server of this build on a free loopback port, in a
# fresh data folder of its own. Usage: with_server.sh SERVER DRIVE PLAY [DRIVE ARGUMENTS...]
set -euo pipefail
work=$(mktemp -d)
server_pid=
serving=
cleanup() {
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$1" --address 127.0.0.1 --port 0 --data-dir "$work/server" >"$work/said" &
server_pid=$!
# It says where it listens once it does.
for _ in {1..300}; do
    read -r serving url <"$work/said" && [[ $serving == Serving ]] && break
    kill -0 "$server_pid" 2>/dev/null || { echo "velunder-server did not start"; exit 1; }
    sleep 0.1
done
[[ $serving == Serving ]] || { echo "velunder-server did not start"; exit 1; }
"$2" "$3" --with "server $url" "${@:4}"
