#!/usr/bin/env bash
# Creates an installation database from schema.sql and fills it.
#   create-database.sh DATABASE [demo|large|history|messages|empty]
# DATABASE is a file path (embedded engine) or host/port:path (a Firebird
# server; ISC_USER and ISC_PASSWORD give the account). An existing file is replaced.
set -euo pipefail
DB=${1:?usage: create-database.sh DATABASE [demo|large|history|messages|empty]}
DATA=${2:-demo}
HERE=$(cd "$(dirname "$0")" && pwd)
ISQL=$(command -v isql-fb || command -v isql || true)
[ -n "$ISQL" ] || { echo "create-database: isql-fb not found (Debian: firebird3.0-utils)" >&2; exit 1; }

case "$DB" in
  *:*) ;;                          # on a server: the caller removes old files
  *) rm -f "$DB"; mkdir -p "$(dirname "$DB")" ;;
esac

script=$(mktemp)
trap 'rm -f "$script"' EXIT
{
  echo "SET NAMES UTF8;"
  echo "CREATE DATABASE '$DB' DEFAULT CHARACTER SET WIN1250;"
  echo "INPUT '$HERE/schema.sql';"
  case "$DATA" in
    demo) echo "INPUT '$HERE/demo_data.sql';" ;;
    large) echo "INPUT '$HERE/large_data.sql';" ;;
    history) echo "INPUT '$HERE/history_data.sql';" ;;
    messages) echo "INPUT '$HERE/messages_data.sql';" ;;
    empty) ;;
    *) echo "create-database: unknown data set $DATA" >&2; exit 2 ;;
  esac
} > "$script"
"$ISQL" -q -b -ch UTF8 -i "$script"
