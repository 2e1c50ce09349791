#!/usr/bin/env bash
# A client written by no one here: openssl and curl register and log in against hexfeast-server,
# with the commands of server/README.md. Usage: openssl_curl_login.sh path/to/hexfeast-server
set -euo pipefail
SERVER_BIN="$1"
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
WORK="$(mktemp -d)"
trap 'kill "$SERVER_PID" 2>/dev/null || true; wait "$SERVER_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT

# The cipher pair as texts, from the configuration the game and the server share.
CONFIG="$ROOT/assets/config/default.json"
KEY_TEXT=$(sed -n '/"cipher"/,/}/s/.*"key": *"\([^"]*\)".*/\1/p' "$CONFIG")
IV_TEXT=$(sed -n '/"cipher"/,/}/s/.*"iv": *"\([^"]*\)".*/\1/p' "$CONFIG")

# --- from server/README.md ---------------------------------------------------------------
KEY=$(printf %s "$KEY_TEXT" | od -An -tx1 | tr -d ' \n')
IV=$(printf %s "$IV_TEXT" | od -An -tx1 | tr -d ' \n')
encrypt() { printf %s "$1" | openssl enc -aes-128-cbc -K "$KEY" -iv "$IV" -base64 -A; }
decrypt() { openssl enc -d -aes-128-cbc -K "$KEY" -iv "$IV" -base64 -A; }
post() {
  curl -sS -X POST -H 'Content-Type: application/json' --data-binary "$(encrypt "$2")" \
    "http://127.0.0.1:$PORT$1" | decrypt
}
# -------------------------------------------------------------------------------------------

"$SERVER_BIN" --port 0 --data-dir "$WORK/state" >"$WORK/out" 2>"$WORK/err" &
SERVER_PID=$!
for _ in $(seq 100); do
  grep -q 'listening on' "$WORK/out" 2>/dev/null && break
  sleep 0.05
done
PORT=$(sed -n 's/.*listening on http:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$WORK/out")
[ -n "$PORT" ] || { echo "server did not start"; cat "$WORK/err"; exit 1; }

# Register: the body is the encryption of "{}".
REPLY=$(post /player/actPlayerRegister '{}')
echo "register: $REPLY"
case "$REPLY" in '{"status":0,"data":{"player":'*) ;; *) echo "register failed"; exit 1 ;; esac
REFRESH_ID=$(printf %s "$REPLY" | sed -n 's/.*"refresh_id":"\([0-9a-f]*\)".*/\1/p')
[ -n "$REFRESH_ID" ] || { echo "no refresh id"; exit 1; }

# Log in with the refresh id.
REPLY=$(post /player/actPlayerLogin "{\"refresh_id\":\"$REFRESH_ID\",\"language_code\":\"en\"}")
echo "login: $REPLY"
case "$REPLY" in '{"status":0,"data":{"access_token":"'*) ;; *) echo "login failed"; exit 1 ;; esac
TOKEN=$(printf %s "$REPLY" | sed -n 's/.*"access_token":"\([0-9a-f]*\)".*/\1/p')

# The token opens the player's profile.
REPLY=$(post /player/retPlayerProfile "{\"access_token\":\"$TOKEN\"}")
echo "profile: $REPLY"
case "$REPLY" in '{"status":0,"data":{"player":'*) ;; *) echo "profile failed"; exit 1 ;; esac

# Strict mode: keys in the wrong order are refused with a non-zero status.
REPLY=$(post /player/actPlayerLogin "{\"language_code\":\"en\",\"refresh_id\":\"$REFRESH_ID\"}")
echo "swapped keys: $REPLY"
case "$REPLY" in '{"status":10002,'*) ;; *) echo "strict mode did not refuse"; exit 1 ;; esac
echo OK
