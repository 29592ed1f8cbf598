#!/usr/bin/env bash
# The Debian packages, built by cpack from an already built tree, then checked as
# a user would meet them: their contents, lintian, the desktop entry and the
# AppStream data, and the client unpacked into a throw-away folder, asked for its
# version, checked for its run-time pieces and started headless.
#   tests/package/check-package.sh BUILD_DIR
# Exit status 77 (skipped) when a packaging tool is missing.
set -uo pipefail
BUILD=$(cd "${1:?usage: check-package.sh BUILD_DIR}" && pwd)

for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli readelf python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "package: $tool is not installed (./run test installs it); skipped"
    exit 77
  fi
done

WORK=$(mktemp -d)
CLIENT_PID=
cleanup() {
  if [ -n "$CLIENT_PID" ]; then kill -KILL "$CLIENT_PID" 2>/dev/null; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

failures=0
fail() {
  echo "package: FAIL: $*"
  failures=$((failures + 1))
}

# --- build ---------------------------------------------------------------------
if ! cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1; then
  cat "$WORK/cpack.log"
  echo "package: FAIL: cpack"
  exit 1
fi
DEB=$(ls "$WORK"/out/ostrel_*_amd64.deb 2>/dev/null | head -n 1)
SIM=$(ls "$WORK"/out/ostrel-simulator_*_amd64.deb 2>/dev/null | head -n 1)
if [ -z "$DEB" ] || [ -z "$SIM" ]; then
  cat "$WORK/cpack.log"
  echo "package: FAIL: cpack made no ostrel or ostrel-simulator package"
  exit 1
fi
echo "package: $(basename "$DEB") ($(stat -c %s "$DEB") bytes), $(basename "$SIM") ($(stat -c %s "$SIM") bytes)"

# --- control fields ------------------------------------------------------------
field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$DEB" Package)" = ostrel ] || fail "package name: $(field "$DEB" Package)"
[ "$(field "$DEB" Section)" = comm ] || fail "section: $(field "$DEB" Section)"
[ "$(field "$DEB" Architecture)" = amd64 ] || fail "architecture: $(field "$DEB" Architecture)"
case "$(field "$DEB" Version)" in 1.0.0.1-*) ;; *) fail "version: $(field "$DEB" Version)" ;; esac
depends=$(field "$DEB" Depends)
for needed in qt6-qpa-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good libqt6multimedia6 \
              libqt6widgets6 libfbclient2 pxlib1 liblinphone; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# --- contents ------------------------------------------------------------------
dpkg-deb -c "$DEB" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' >"$WORK/contents"
for entry in \
  "./usr/lib/ostrel/ostrel" \
  "./usr/bin/ostrel -> ../lib/ostrel/ostrel" \
  "./usr/lib/ostrel/libquorixnews.so" \
  "./usr/lib/ostrel/libQuorixVoipDll.so" \
  "./usr/lib/ostrel/sounds -> ../../share/ostrel/sounds" \
  "./usr/lib/ostrel/help -> ../../share/ostrel/help" \
  "./usr/share/ostrel/sounds/chimes.wav" "./usr/share/ostrel/sounds/ding.wav" \
  "./usr/share/ostrel/sounds/dz.wav" "./usr/share/ostrel/sounds/ringin.wav" \
  "./usr/share/ostrel/help/index.html" \
  "./usr/share/applications/pl.quorix.Ostrel.desktop" \
  "./usr/share/metainfo/pl.quorix.Ostrel.metainfo.xml" \
  "./usr/share/icons/hicolor/scalable/apps/pl.quorix.Ostrel.svg" \
  "./usr/share/doc/ostrel/copyright" \
  "./usr/share/doc/ostrel/changelog.Debian.gz" \
  "./usr/share/man/man1/ostrel.1.gz"; do
  grep -qxF "$entry" "$WORK/contents" || fail "missing from the package: $entry"
done
for size in 16 22 24 32 48 64 128 256; do
  grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/pl.quorix.Ostrel.png" "$WORK/contents" ||
    fail "missing icon ${size}x${size}"
done
for unwanted in ostrel-tervalo ostrel-newssrv ostrel-soak ostrel-contactsheet ostrel-soundgen ostrel-ctisim \
                tst_ ScriptedVoip bench_ "$BUILD"; do
  if grep -qF "$unwanted" "$WORK/contents"; then fail "the package holds $unwanted"; fi
done
dpkg-deb -c "$SIM" >"$WORK/simulator-contents"
grep -q '\./usr/bin/ostrel-ctisim$' "$WORK/simulator-contents" || fail "ostrel-simulator lacks usr/bin/ostrel-ctisim"
if grep -q 'usr/lib/ostrel/' "$WORK/simulator-contents"; then fail "ostrel-simulator holds the client"; fi

# --- lintian -------------------------------------------------------------------
# Warnings are allowed; an error fails.
lintian --fail-on error "$DEB" "$SIM" >"$WORK/lintian.log" 2>&1
lintian_status=$?
grep -E '^[EW]: ' "$WORK/lintian.log"
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors (status $lintian_status)"

# --- unpacked ------------------------------------------------------------------
ROOT=$WORK/root
dpkg-deb -x "$DEB" "$ROOT" || fail "dpkg-deb -x"
PROGRAM=$ROOT/usr/bin/ostrel

desktop-file-validate "$ROOT/usr/share/applications/pl.quorix.Ostrel.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/pl.quorix.Ostrel.metainfo.xml" >"$WORK/appstream.log" 2>&1 ||
  { cat "$WORK/appstream.log"; fail "appstreamcli validate"; }

for binary in "$ROOT"/usr/lib/ostrel/ostrel "$ROOT"/usr/lib/ostrel/*.so; do
  if readelf -d "$binary" | grep -qE 'RPATH|RUNPATH'; then fail "$(basename "$binary") keeps a library search path"; fi
  if readelf -S "$binary" | grep -q '\.debug_info'; then fail "$(basename "$binary") is not stripped"; fi
done

# No display anywhere below, and every per-user folder inside the throw-away one.
mkdir -p "$WORK/home" "$WORK/tmp" "$WORK/cwd" "$WORK/settings/user/Quorix/CTI" "$WORK/runtime"
chmod 700 "$WORK/runtime"
run_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u OSTREL_LOG_DIR -u OSTREL_DEBUG LANG=C.UTF-8 LC_ALL=C.UTF-8
         HOME="$WORK/home" TMPDIR="$WORK/tmp" XDG_CONFIG_HOME="$WORK/home/.config"
         XDG_DATA_HOME="$WORK/home/.local/share" XDG_STATE_HOME="$WORK/home/.local/state"
         XDG_CACHE_HOME="$WORK/home/.cache" XDG_RUNTIME_DIR="$WORK/runtime"
         OSTREL_SETTINGS_DIR="$WORK/settings")

expected_version=$("$BUILD/ostrel" --version)
version=$(cd "$WORK/cwd" && "${run_env[@]}" "$PROGRAM" --version)
[ $? -eq 0 ] && [ "$version" = "$expected_version" ] || fail "--version answered \"$version\", not \"$expected_version\""
"${run_env[@]}" "$PROGRAM" --help | grep -q 'OSTREL_SETTINGS_DIR' || fail "--help does not name OSTREL_SETTINGS_DIR"

# Every run-time piece found beside the program's real file, through the link.
if ! (cd "$WORK/cwd" && "${run_env[@]}" "$PROGRAM" --check-install) >"$WORK/check.log" 2>&1; then
  cat "$WORK/check.log"
  fail "--check-install finds a piece missing"
fi
for piece in usr/lib/ostrel/libquorixnews.so usr/lib/ostrel/libQuorixVoipDll.so usr/lib/ostrel/sounds/ringin.wav \
             usr/lib/ostrel/help/index.html :/i18n/ostrel_en :/i18n/ostrel_ru; do
  grep -q "^found .*$piece" "$WORK/check.log" || { cat "$WORK/check.log"; fail "--check-install does not find $piece"; }
done
# And it notices a piece taken away.
cp -a "$ROOT" "$WORK/broken"
rm "$WORK/broken/usr/share/ostrel/sounds/ding.wav"
if (cd "$WORK/cwd" && "${run_env[@]}" "$WORK/broken/usr/bin/ostrel" --check-install) >"$WORK/broken.log" 2>&1; then
  fail "--check-install misses a deleted sound"
fi
grep -q "^MISSING .*sounds/ding.wav" "$WORK/broken.log" || fail "--check-install does not name the deleted sound"
rm -rf "$WORK/broken"

# The client itself, headless: its default server on an unused loopback port, its
# day log on, the news off (it would fetch from the vendor's server).
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$WORK/settings/user/Quorix/CTI/Klient.ini" <<INI
[General]
Serwer=127.0.0.1
port_tcp=$port
LoginDB=jan
language=1
WlacLogz=1
WlaczLog=1
PokazywaniePowiadomien=0
CalendarAutoStart=0
INI
touch "$WORK/started"
(cd "$WORK/cwd" && exec "${run_env[@]}" QT_QPA_PLATFORM=offscreen "$PROGRAM") >"$WORK/client.log" 2>&1 &
CLIENT_PID=$!
LOGS=$WORK/home/.local/state/ostrel/logs
connected=0
for _ in $(seq 1 300); do
  if grep -qs "podłączam do serwera CTI 127.0.0.1" "$LOGS"/Klient-*.log; then connected=1; break; fi
  kill -0 "$CLIENT_PID" 2>/dev/null || break
  sleep 0.1
done
[ "$connected" = 1 ] || { cat "$WORK/client.log"; fail "the client did not start and connect (day log in $LOGS)"; }
kill -TERM "$CLIENT_PID" 2>/dev/null
wait "$CLIENT_PID"
status=$?
CLIENT_PID=
[ "$status" -eq 0 ] || { cat "$WORK/client.log"; fail "the client ended with status $status on SIGTERM"; }
[ -z "$(ls -A "$WORK/cwd")" ] || fail "the client wrote into its working folder: $(ls -A "$WORK/cwd")"
changed=$(find "$ROOT" -newer "$WORK/started" ! -type d)
[ -z "$changed" ] || fail "the client wrote beside itself: $changed"

if [ "$failures" -ne 0 ]; then
  echo "package: $failures check(s) failed"
  exit 1
fi
echo "package: all checks passed"
