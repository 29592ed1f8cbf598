#!/usr/bin/env bash
# The pictures of the README and the user guide, taken from the headless demo:
# the skinned look during a call, the plain look in each colour scheme with the
# users page open, the abbreviated-numbers dialog, and a contact sheet of the looks.
#   tools/screenshots/take.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "${1:?usage: take.sh BUILD_DIR}" && pwd)
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SHOTS="$ROOT/docs/screenshots"
GUIDE="$ROOT/help/images"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$SHOTS" "$GUIDE"
SETTINGS="$BUILD/demo/settings/user/Quorix/CTI/Klient.ini"

# One run of the demo with the look and the scheme given; the last picture of the
# main window (15 s in: a call is under way) is kept.
shoot() {
  local name=$1 skin=$2 scheme=$3 page=$4 dialog=${5:-0}
  # The previous run's simulator lets its port go first.
  sleep 2
  if [ -f "$SETTINGS" ]; then
    sed -i -E "s/^Skora=.*/Skora=$skin/; s/^Kolory=.*/Kolory=$scheme/" "$SETTINGS"
  fi
  rm -rf "$WORK/out"
  (unset DISPLAY WAYLAND_DISPLAY
   OSTREL_DEMO_OUT="$WORK/out" OSTREL_SHOW_PAGE="$page" OSTREL_SHOW_FASTDIAL_DIALOG="$dialog" timeout 17 "$ROOT/tools/demo.sh" "$BUILD" >/dev/null 2>&1 || true)
  cp "$WORK/out/Okno.png" "$WORK/$name.png"
  if [ "$dialog" = 1 ]; then cp "$WORK/out/TNumerSkroconyDlg.png" "$WORK/dialog.png"; fi
}

# A first run writes the demo's settings; the look is set from the second on.
[ -f "$SETTINGS" ] || shoot first 1 0 ""
for scheme in 0 1 2 3 4; do shoot "plain-$scheme" 0 "$scheme" tabUsers; done
shoot skinned 1 0 "" 1

cp "$WORK/dialog.png" "$GUIDE/fastdial-dialog.png"
cp "$WORK/skinned.png" "$SHOTS/main-skinned.png"
cp "$WORK/plain-2.png" "$SHOTS/main-plain.png"
cp "$WORK/skinned.png" "$GUIDE/main-skinned.png"
cp "$WORK/plain-2.png" "$GUIDE/main-plain.png"
"$BUILD/ostrel-contactsheet" "$SHOTS/looks.png" 3 \
  "Skinned=$WORK/skinned.png" "Żółty=$WORK/plain-0.png" "Różowy=$WORK/plain-1.png" \
  "Niebieski=$WORK/plain-2.png" "Zielony=$WORK/plain-3.png" "Biały=$WORK/plain-4.png"
echo "screenshots: $SHOTS/looks.png, main-skinned.png, main-plain.png; guide pictures in $GUIDE"
