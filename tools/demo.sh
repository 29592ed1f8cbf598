#!/usr/bin/env bash
# The demo: an installation database, the CTI server simulator playing a scenario,
# and the client logged in as "jan" (password "demo"). Ctrl-C stops everything.
#   demo.sh BUILD_DIR [--as LOGIN] [--voip] [client arguments...]
# With --as the client logs in as another demo user with settings of its own;
# when the demo's simulator is already running (another terminal), only this
# second client starts, and the two can write to each other.
# With --voip the client starts as a softphone registered at a local SIP exchange
# (sipp on 127.0.0.1:5070, which answers every call and echoes its sound);
# tools/sip/call-softphone.sh then rings the softphone with a recorded voice.
set -euo pipefail
BUILD=${1:?usage: demo.sh BUILD_DIR [--as LOGIN] [--voip]}
shift || true
LOGIN=jan
VOIP=""
while [ $# -gt 0 ]; do
  case "$1" in
    --as) LOGIN=${2:?usage: demo.sh BUILD_DIR --as LOGIN}; shift 2 ;;
    --voip) VOIP=1; shift ;;
    *) break ;;
  esac
done
ROOT=$(cd "$(dirname "$0")/.." && pwd)

DEMO_DIR=${OSTREL_DEMO_DIR:-$BUILD/demo}
PORT=${OSTREL_DEMO_PORT:-10000}
DB="$DEMO_DIR/demo.fdb"
OUT=${OSTREL_DEMO_OUT:-$ROOT/demo-out}
mkdir -p "$DEMO_DIR/logs"

# Both programs open the demo database through the embedded engine. Two processes
# on one file need Firebird's Classic mode, so the demo gives both a Firebird root
# of its own whose firebird.conf says so.
FB_LIB=$(dirname "$(readlink -f /usr/lib/x86_64-linux-gnu/firebird/3.0/firebird.msg 2>/dev/null || echo /usr/lib/firebird/3.0/firebird.msg)")
FB_ROOT="$DEMO_DIR/firebird"
if [ ! -f "$FB_ROOT/firebird.conf" ]; then
  # A copy: the engine does not follow a root made of symbolic links to its modules.
  mkdir -p "$FB_ROOT"
  cp -a "$FB_LIB/." "$FB_ROOT/"
  rm -f "$FB_ROOT/firebird.conf"
  cp /etc/firebird/3.0/firebird.conf "$FB_ROOT/firebird.conf"
  echo "ServerMode = Classic" >> "$FB_ROOT/firebird.conf"
fi
export FIREBIRD="$FB_ROOT"

# A simulator already answering: the demo runs in another terminal, and this
# is a second client joining it.
SIMULATOR_RUNNING=""
if (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; then
  SIMULATOR_RUNNING=1
fi

# Made afresh when the schema or the demo data changed since.
if [ -z "$SIMULATOR_RUNNING" ] && { [ ! -f "$DB" ] || [ "$ROOT/tools/db/schema.sql" -nt "$DB" ] || [ "$ROOT/tools/db/demo_data.sql" -nt "$DB" ]; }; then
  echo "demo: creating the installation database $DB"
  "$ROOT/tools/db/create-database.sh" "$DB" demo
fi

SETTINGS_DIR="$DEMO_DIR/settings"
[ "$LOGIN" = jan ] || SETTINGS_DIR="$DEMO_DIR/settings-$LOGIN"
SETTINGS="$SETTINGS_DIR/user/Quorix/CTI/Klient.ini"
if [ ! -f "$SETTINGS" ]; then
  mkdir -p "$(dirname "$SETTINGS")"
  cat > "$SETTINGS" <<INI
[General]
Serwer=127.0.0.1
port_tcp=$PORT
LoginDB=$LOGIN
PassDB=$("$BUILD/ostrel-ctisim" --encipher demo)
WlacLogz=1
WlaczLog=1
VendorDomain=localhost
TrayMessagesChBox=1
EnableKonsPol=1
INI
fi
# Call recording: the conversations of jan's desk telephone 101 are recorded from
# the default capture device into the demo's folder and kept.
if [ "$LOGIN" = jan ] && ! grep -q '^\[Recording\]' "$SETTINGS"; then
  cat >> "$SETTINGS" <<INI

[Recording]
RecMode=2
sPhoneNumber=101
sStorageFolder=$DEMO_DIR/Nagrania
INI
fi
# Speed dial: a few of jan's buttons, the colleagues' bound to their users.
if [ "$LOGIN" = jan ] && ! grep -q '^\[Przycisk1\]' "$SETTINGS"; then
  cat >> "$SETTINGS" <<INI

[Przycisk1]
NazwaTel=Anna Nowak
NumerTel=102
IDFB=2
[Przycisk2]
NazwaTel=Piotr Wiśniewski
NumerTel=103
IDFB=3
[Przycisk3]
NazwaTel=Recepcja
NumerTel=100
IDFB=8
[Przycisk4]
NazwaTel=Serwis
NumerTel=104
IDFB=4
[Przycisk5]
NazwaTel=Marek Zieliński
NumerTel=107
IDFB=7
[Przycisk6]
NazwaTel=Hurtownia Alfa
NumerTel=0221234567
IDFB=0
INI
fi
# The operator console: jan's board of the office's telephones, the reception and
# service in a second group.
if [ "$LOGIN" = jan ] && ! grep -q '^\[Grupa1\]' "$SETTINGS"; then
  cat >> "$SETTINGS" <<INI

[Grupa1]
Nazwa=Biuro
SzerokoscKonS=450
WysokoscKonS=150
Num0=101
TX0=0
TY0=0
Num1=102
TX1=150
TY1=0
Num2=103
TX2=300
TY2=0
Num3=201
TX3=0
TY3=50
Num4=106
TX4=150
TY4=50
Num5=107
TX5=300
TY5=50

[Grupa2]
Nazwa=Recepcja i serwis
SzerokoscKonS=450
WysokoscKonS=100
Num0=100
TX0=0
TY0=0
Num1=104
TX1=150
TY1=0
Num2=105
TX2=300
TY2=0
INI
fi
# The demo office speaks Polish, the language the calendar application needs.
grep -q '^language=' "$SETTINGS" || sed -i 's/^\[General\]$/[General]\nlanguage=0/' "$SETTINGS"
# The calendar application: the stand-in beside the client.
TERVALO_KEY="$SETTINGS_DIR/machine/Quorix/Tervalo.ini"
mkdir -p "$(dirname "$TERVALO_KEY")"
printf '[General]\nPathToExe=%s\n' "$BUILD/ostrel-tervalo" > "$TERVALO_KEY"
# The demo's own data folder (reminders, VoIP files), apart from the user's.
export XDG_DATA_HOME="$DEMO_DIR/data"
REMINDERS="$XDG_DATA_HOME/ostrel/terminarz.txt"
if [ ! -f "$REMINDERS" ]; then
  # A reminder for the coming minute, and a weekly one on weekdays at nine.
  mkdir -p "$(dirname "$REMINDERS")"
  {
    printf '%s&%s&128&0&1&1&Demo: oddzwonić do Hurtowni Alfa (022 123 45 67)&\r\n' \
      "$(date -d '+1 minute' +%Y-%m-%d)" "$(date -d '+1 minute' +%H:%M:00)"
    printf '%s&09:00:00&252&1&0&1&Poranna odprawa zespołu&\r\n' "$(date +%Y-%m-%d)"
    for _ in 1 2 3 4 5 6 7 8; do printf '1899-12-30&00:00:00&0&0&0&0&&\r\n'; done
  } > "$REMINDERS"
fi
# The vendor's news: the news library asks the demo's news server.
NEWS_PORT=$((PORT + 7))
NEWS_KEY="$SETTINGS_DIR/user/Quorix Sp. z o.o./QuorixNews/Settings.ini"
if [ ! -f "$NEWS_KEY" ]; then
  mkdir -p "$(dirname "$NEWS_KEY")"
  printf '[General]\nAdres%%20IP%%20serwera=127.0.0.1\nPort%%20serwera=%s\n' "$NEWS_PORT" > "$NEWS_KEY"
fi
export OSTREL_SETTINGS_DIR="$SETTINGS_DIR"
if [ -n "$VOIP" ]; then
  . "$ROOT/tools/sip/demo-voip.sh"
elif [ -f "$SETTINGS" ]; then
  # Without --voip the demo is the CTI one, whatever an earlier --voip left.
  sed -i -E '/^_voip_(is_active|registeratstart)=/d' "$SETTINGS"
fi

# Without a sound server (a machine with no desktop session or no sound card) the
# demo's sounds go to a PulseAudio server of its own with a null sink, instead of
# each player's attempt printing the sound libraries' complaints.
PULSE_STARTED=""
if ! pactl info >/dev/null 2>&1; then
  if pulse_env=$(OSTREL_PULSE_TEST_STATE="$DEMO_DIR/pulse" "$ROOT/tools/pulse-test-server.sh" start 2>/dev/null); then
    export $pulse_env
    PULSE_STARTED=1
    echo "demo: no sound server answered: sounds play into a null sink"
  fi
fi
# Qt's own runtime folder, when the session has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$DEMO_DIR/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
fi

# The simulator's control lines come through a named pipe, so that one can lift a
# telephone from another terminal: echo "offhook 101" > build/demo/simulator.in
CONTROL="$DEMO_DIR/simulator.in"
SIM=""
NEWS=""
CLIENT=""
if [ -z "$SIMULATOR_RUNNING" ]; then
  rm -f "$CONTROL"
  mkfifo "$CONTROL"
  "$BUILD/ostrel-ctisim" --port "$PORT" --db "$DB" --scenario "$ROOT/tools/simulator/demo.scenario" \
    > "$DEMO_DIR/logs/simulator.log" 2>&1 <> "$CONTROL" &
  SIM=$!
  "$BUILD/ostrel-newssrv" --port "$NEWS_PORT" > "$DEMO_DIR/logs/news.log" 2>&1 &
  NEWS=$!
fi
stop() {
  kill $SIM ${NEWS:-} $CLIENT ${SIP_EXCHANGE:-} 2>/dev/null || true
  if [ -n "$PULSE_STARTED" ]; then
    OSTREL_PULSE_TEST_STATE="$DEMO_DIR/pulse" "$ROOT/tools/pulse-test-server.sh" stop >/dev/null 2>&1 || true
  fi
}
trap stop EXIT
trap 'stop; exit 130' INT TERM
sleep 0.5

if [ -n "$SIMULATOR_RUNNING" ]; then
  echo "demo: joining the simulator already running on 127.0.0.1:$PORT"
else
  echo "demo: CTI server simulator on 127.0.0.1:$PORT (log: $DEMO_DIR/logs/simulator.log)"
  echo "demo: simulator control lines: echo \"offhook 101\" > $CONTROL"
  echo "demo: a second client in another terminal: ./run demo --as anna"
fi
LOGS="$DEMO_DIR/logs"
[ "$LOGIN" = jan ] || LOGS="$DEMO_DIR/logs-$LOGIN"
echo "demo: client logged in as $LOGIN / demo; settings in $OSTREL_SETTINGS_DIR, day logs in $LOGS"
mkdir -p "$LOGS"
cd "$LOGS"
export OSTREL_LOG_DIR="$LOGS"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  [ "$LOGIN" = jan ] || OUT="$OUT-$LOGIN"
  mkdir -p "$OUT"
  echo "demo: no display here: the client runs headless and saves screenshots into $OUT"
  echo "demo: stop it with Ctrl-C"
  echo "demo: the operator console (Konsola) is shown too"
  QT_QPA_PLATFORM=offscreen OSTREL_SCREENSHOT_DIR="$OUT" OSTREL_SHOW_OPERATOR_CONSOLE=1 "$BUILD/ostrel" "$@" &
else
  "$BUILD/ostrel" "$@" &
fi
# Waiting in the background lets Ctrl-C stop both programs at once.
CLIENT=$!
wait $CLIENT
