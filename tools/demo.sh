#!/usr/bin/env bash
# Starts the client with its own settings folder, pointed at a CTI server on this
# machine (127.0.0.1:1000 unless OSTREL_DEMO_SERVER / OSTREL_DEMO_PORT say otherwise).
set -euo pipefail
BUILD=${1:?usage: demo.sh BUILD_DIR}
shift || true

DEMO_DIR=${OSTREL_DEMO_DIR:-$BUILD/demo}
SERVER=${OSTREL_DEMO_SERVER:-127.0.0.1}
PORT=${OSTREL_DEMO_PORT:-1000}
SETTINGS="$DEMO_DIR/settings/user/Quorix/CTI/Klient.ini"

mkdir -p "$(dirname "$SETTINGS")" "$DEMO_DIR/logs"
if [ ! -f "$SETTINGS" ]; then
  cat > "$SETTINGS" <<INI
[General]
Serwer=$SERVER
port_tcp=$PORT
WlacLogz=1
WlaczLog=1
VendorDomain=localhost
INI
fi

export OSTREL_SETTINGS_DIR="$DEMO_DIR/settings"
cd "$DEMO_DIR/logs"

echo "demo: settings in $OSTREL_SETTINGS_DIR, day logs in $DEMO_DIR/logs"
echo "demo: the client connects to $SERVER:$PORT and retries every 20 s"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends xvfb xauth
  fi
  echo "demo: no display here; the window runs on a virtual screen (xvfb-run). Stop it with Ctrl-C."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD/ostrel" "$@"
fi
exec "$BUILD/ostrel" "$@"
