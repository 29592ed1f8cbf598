#!/usr/bin/env bash
# Rings the demo's softphone: a call from "300" at the demo exchange that, once
# answered, plays a recorded voice for eight seconds and hangs up.
#   call-softphone.sh [SOFTPHONE_PORT]   (5062 for the demo's first client)
set -euo pipefail
PORT=${1:-5062}
HERE=$(cd "$(dirname "$0")" && pwd)
exec sipp "127.0.0.1:$PORT" -sf "$HERE/demo_caller.xml" -s softphone -i 127.0.0.1 -p 5090 -mi 127.0.0.1 -m 1 -nostdin \
  -timeout 60s
