#!/usr/bin/env bash
# A Firebird server on a loopback port for the tests that need a real server
# (refused connections, wrong passwords, files missing on the server).
#   firebird-test-server.sh start   prints the variables the tests read
#   firebird-test-server.sh stop    stops the server it started, by its process id
set -euo pipefail
# shellcheck source=test-server-lib.sh
. "$(dirname "$0")/test-server-lib.sh"
PORT=${OSTREL_FB_TEST_PORT:-3051}
PASSWORD=${OSTREL_FB_TEST_PASSWORD:-masterkey}
STATE=${OSTREL_FB_TEST_STATE:-/tmp/ostrel-fbtest}
PIDFILE=$STATE/server.pid
SECURITY=/var/lib/firebird/3.0/system/security3.fdb
SERVER=/usr/sbin/firebird

start() {
  [ -x "$SERVER" ] || { echo "firebird-test-server: $SERVER missing (Debian: firebird3.0-server)" >&2; return 1; }
  mkdir -p "$STATE"
  if running_by_pidfile "$PIDFILE"; then
    echo "OSTREL_FB_SERVER_PORT=$PORT OSTREL_FB_SERVER_USER=SYSDBA OSTREL_FB_SERVER_PASSWORD=$PASSWORD"
    return 0
  fi
  # The account of the test server, set through the embedded engine while no
  # server holds the security database.
  printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" "$PASSWORD" \
    | isql-fb -q -user SYSDBA "$SECURITY" >/dev/null 2>&1 || true
  install -d -m 0770 /tmp/firebird
  chown firebird:firebird /tmp/firebird 2>/dev/null || true
  "$SERVER" -p "$PORT" >"$STATE/server.log" 2>&1 &
  echo $! > "$PIDFILE"
  for _ in $(seq 1 50); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; then
      echo "OSTREL_FB_SERVER_PORT=$PORT OSTREL_FB_SERVER_USER=SYSDBA OSTREL_FB_SERVER_PASSWORD=$PASSWORD"
      return 0
    fi
    sleep 0.1
  done
  echo "firebird-test-server: the server did not start; see $STATE/server.log" >&2
  return 1
}

stop() {
  stop_by_pidfile "$PIDFILE"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: firebird-test-server.sh start|stop" >&2; exit 2 ;;
esac
