#!/usr/bin/env bash
# Measures online play: two games through a real velunder-server's relay on loopback, at 10 % loss with duplicates
# and 50-150 ms of delay: the partner joins the five-day world of tests/plays/online/days.play on level 1's own map,
# and both walk. Prints one "name value" line for each figure. See docs/testing.md.
# Usage: tools/bench/online.sh [BUILD]   (build/release by default; run from the repository's root)
set -euo pipefail
build=${1:-build/release}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
tests/plays/online/with_partner.sh "$build/velunder-server" "$build/velunder-drive" tools/bench/online/traffic.play \
    >"$log" 2>&1 || { cat "$log" >&2; echo "the online benchmark's play failed" >&2; exit 1; }
# Lines "[partner: ]\"mark\"" are followed by "realMs = N", "sentBytes = N" and "heardBytes = N".
awk '
    function side(line) { return line ~ /^partner: / ? "partner" : "host" }
    { who = side($0); sub(/^partner: /, "") }
    /^(join_start|connected|snapshot_done|world_agreed|play_start|play_end)$/ { mark[who] = $0; next }
    / = [0-9]+$/ && mark[who] != "" { value[who, mark[who], $1] = $3 }
    END {
        printf "join_ms %d\n", value["partner", "snapshot_done", "realMs"] - value["partner", "join_start", "realMs"]
        printf "snapshot_ms %d\n", value["partner", "snapshot_done", "realMs"] - value["partner", "connected", "realMs"]
        printf "snapshot_bytes %d\n", value["partner", "snapshot_done", "heardBytes"] - value["partner", "join_start", "heardBytes"]
        printf "world_agreed_ms %d\n", value["partner", "world_agreed", "realMs"] - value["partner", "connected", "realMs"]
        printf "world_agreed_bytes %d\n", value["partner", "world_agreed", "heardBytes"] - value["partner", "join_start", "heardBytes"]
        for (s = 0; s < 2; ++s) {
            who = s ? "partner" : "host"
            seconds = (value[who, "play_end", "realMs"] - value[who, "play_start", "realMs"]) / 1000
            printf "%s_play_seconds %.1f\n", who, seconds
            printf "%s_sent_bytes_per_s %.0f\n", who, (value[who, "play_end", "sentBytes"] - value[who, "play_start", "sentBytes"]) / seconds
            printf "%s_heard_bytes_per_s %.0f\n", who, (value[who, "play_end", "heardBytes"] - value[who, "play_start", "heardBytes"]) / seconds
        }
    }' "$log"
