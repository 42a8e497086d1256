#!/usr/bin/env bash
# Drives a build of the client (the release one unless named) in a real window under Xvfb, over real sockets against the stand-in, as a
# person would: from the splash to the home screen, a tile tapped while logged out, a typed login,
# and the lobby that the login then opens. Saves build/tour/window-*.png.
#   tools/tour/window-login.sh [build/release]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../.."
build=${1:-build/release}
work=$(mktemp -d)
out=build/tour
mkdir -p "$out"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "window-login: $*" >&2
    echo "--- stand-in" >&2
    tail -n 40 "$work/standin.log" >&2 || true
    echo "--- client" >&2
    tail -n 40 "$work/client.log" >&2 || true
    exit 1
}
# Waits up to $2 seconds for the pattern $1 in the file $3.
await() {
    for _ in $(seq 1 $(($2 * 10))); do
        grep -q -- "$1" "$3" && return 0
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1136x640x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
await . 10 "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

"$build/standin" --http-port 0 --ws-port 0 2>"$work/standin.log" &
pids+=($!)
await "HTTP on" 10 "$work/standin.log" || fail "the stand-in did not start"
http=$(sed -n 's/.*HTTP on http:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$work/standin.log" | head -1)
ws=$(sed -n 's/.*WebSocket on ws:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$work/standin.log" | head -1)
cat >"$work/settings" <<SETTINGS
api_port = $http
game_port = $ws
asset_host = 127.0.0.1:$http
game_list_host = 127.0.0.1:$http
rate_host = 127.0.0.1:$http
site = http://127.0.0.1:$http
guide_site = http://127.0.0.1:$http
SETTINGS

# A fresh home: the client remembers nothing of an earlier run, and finds no keyring.
HOME="$work/home" XDG_DATA_HOME="$work/home/data" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$build/nimbo" --config "$work/settings" >"$work/client.log" 2>&1 &
pids+=($!)
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name Nimbo 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window"
import -window root "$out/window-splash.png" 2>/dev/null || true
await "get_game_list" 30 "$work/standin.log" || fail "the home screen never asked for the catalogue"
sleep 1
import -window root "$out/window-home.png" 2>/dev/null || true

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }
# The tab of games against people, then Xóc Đĩa, whose tile shows whole on that tab.
click 664 145
click 990 350
sleep 0.5
import -window root "$out/window-login.png" 2>/dev/null || true
# The login dialog: the user name, Enter to the password, Enter to log in.
click 568 212
LC_ALL=C.UTF-8 xdotool type --delay 120 "demo"
xdotool key Return
LC_ALL=C.UTF-8 xdotool type --delay 120 "demo1234"
xdotool key Return
await "<- auth" 10 "$work/standin.log" || fail "the typed login sent nothing"
await "<- get_requirement_list" 15 "$work/standin.log" || fail "the login did not land in the lobby"
sleep 1
import -window root "$out/window-lobby.png" 2>/dev/null || true
if grep -q "demo1234" "$work/client.log"; then fail "the client's log shows the password"; fi
if grep -rq "demo1234" "$work/home" 2>/dev/null; then fail "a file holds the password"; fi
echo "window-login: splash, home, typed login and lobby in a real window"
