#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with an embedded local server.
# Extra arguments go to the game (for example --headless --frames 600, --scene NAME).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target hexfeast
exec build/default/app/hexfeast "$@"
