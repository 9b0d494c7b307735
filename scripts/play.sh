#!/usr/bin/env bash
# Builds the game and starts it; arguments go to the game (for example --scene Level1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build"
exec "$root/build/morravel" "$@"
