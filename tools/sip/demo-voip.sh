# Sourced by tools/demo.sh --voip: the client's softphone settings and the local
# SIP exchange (sipp on 127.0.0.1:5070). Needs SETTINGS, LOGIN, DEMO_DIR, ROOT.
if ! command -v sipp >/dev/null; then
  echo "demo: --voip needs sipp (Debian's sip-tester)" >&2
  exit 1
fi
SIP_PORT=5062
[ "$LOGIN" = jan ] || SIP_PORT=5064
# The softphone view, registered at start at the demo's exchange as the login.
{
  grep -v -E '^_voip_(is_active|registeratstart|registrar|user|port)=' "$SETTINGS" |
    awk -v port="$SIP_PORT" -v user="$LOGIN" '{ print }
      /^\[General\]$/ { print "_voip_is_active=1"; print "_voip_registeratstart=1";
                        print "_voip_registrar=127.0.0.1:5070"; print "_voip_user=" user; print "_voip_port=" port }'
} > "$SETTINGS.voip" && mv "$SETTINGS.voip" "$SETTINGS"
SIP_EXCHANGE=""
if ! (ss -lun 2>/dev/null || true) | grep -q '127.0.0.1:5070 '; then
  sipp -sf "$ROOT/tools/sip/demo_exchange.xml" -i 127.0.0.1 -p 5070 -mi 127.0.0.1 -mp 6100 -rtp_echo \
    -nostdin -bg -trace_err -error_file "$DEMO_DIR/logs/sip-exchange.log" >/dev/null 2>&1 || true
  SIP_EXCHANGE=$(pgrep -n -f "demo_exchange.xml" || true)
fi
echo "demo: softphone on 127.0.0.1:$SIP_PORT, registered at the SIP exchange 127.0.0.1:5070"
echo "demo:   dial any number (it answers and echoes your voice);"
echo "demo:   a call to the softphone: tools/sip/call-softphone.sh $SIP_PORT"
