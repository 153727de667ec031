# Sourced by the wrappers of the plays that talk to a server. serve COMMAND... starts velunder-server so, with what
# it says in $work/said, and returns once it says where it listens: then server_pid and url are set. It ends the
# wrapper if the server stops or stays silent for 30 s. The wrapper's own cleanup stops it.
serve() {
    : >"$work/said"
    "$@" >"$work/said" &
    server_pid=$!
    local serving=
    for _ in {1..300}; do
        read -r serving url <"$work/said" && [[ $serving == Serving ]] && return
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "velunder-server did not start"
    exit 1
}
