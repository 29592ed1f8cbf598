#!/usr/bin/env bash
# A PulseAudio server with a null sink (and a sine source for capture) for the
# tests that play or record sound on a machine without a sound card.
#   pulse-test-server.sh start   prints the variables the tests read
#   pulse-test-server.sh stop    stops the server it started, by its process id
set -euo pipefail
# shellcheck source=test-server-lib.sh
. "$(dirname "$0")/test-server-lib.sh"
STATE=${OSTREL_PULSE_TEST_STATE:-/tmp/ostrel-pulsetest}
PIDFILE=$STATE/server.pid
SOCKET=$STATE/native

variables() {
  echo "PULSE_SERVER=unix:$SOCKET"
}

start() {
  command -v pulseaudio >/dev/null || { echo "pulse-test-server: pulseaudio missing (Debian: pulseaudio)" >&2; return 1; }
  mkdir -p "$STATE/runtime" "$STATE/home"
  if running_by_pidfile "$PIDFILE"; then
    variables
    return 0
  fi
  rm -f "$SOCKET"
  # Its own home and runtime folder: nothing of a desktop session is touched.
  HOME=$STATE/home PULSE_RUNTIME_PATH=$STATE/runtime XDG_RUNTIME_DIR=$STATE/runtime \
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --disallow-exit \
      --load="module-native-protocol-unix socket=$SOCKET auth-anonymous=1" \
      --load="module-null-sink sink_name=nullsink" \
      --load="module-sine-source source_name=sine frequency=1000" \
      --load=module-always-sink >"$STATE/server.log" 2>&1 &
  echo $! > "$PIDFILE"
  for _ in $(seq 1 50); do
    if PULSE_SERVER=unix:$SOCKET pactl info >/dev/null 2>&1; then
      PULSE_SERVER=unix:$SOCKET pactl set-default-source sine >/dev/null 2>&1 || true
      variables
      return 0
    fi
    sleep 0.1
  done
  echo "pulse-test-server: the server did not start; see $STATE/server.log" >&2
  return 1
}

stop() {
  stop_by_pidfile "$PIDFILE"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: pulse-test-server.sh start|stop" >&2; exit 2 ;;
esac
