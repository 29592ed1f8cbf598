# Shared by the test-server scripts: stop the server a pid file names.
# shellcheck shell=bash

stop_by_pidfile() {
  local pidfile=$1 pid
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  rm -f "$pidfile"
}

# Whether the pid file names a running process.
running_by_pidfile() {
  [ -f "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null
}
