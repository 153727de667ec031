#!/usr/bin/env bash
# Runs a command on an X server of its own. Unlike xvfb-run, several may start at once: the server picks its display.
set -euo pipefail
coproc server { exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -noreset -nolisten tcp 2>/dev/null; }
trap "kill $server_PID" EXIT
read -r display <&"${server[0]}"
DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$@"
