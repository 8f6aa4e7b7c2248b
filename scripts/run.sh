#!/usr/bin/env bash
# Installs what is missing, builds, starts the local service and the client; closing the client
# stops the service.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" run
"$root/scripts/build.sh"
build=${GEDIKHAN_BUILD_DIR:-$root/build}

web_port=${GEDIKHAN_WEB_PORT:-8080}
"$build/server/gedikhan-server" --web-port "$web_port" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT INT TERM

# Wait until the web server answers, at most ten seconds.
for _ in $(seq 1 100); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$web_port") 2>/dev/null; then break; fi
  sleep 0.1
done

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting the client offscreen." >&2
  export QT_QPA_PLATFORM=offscreen
fi
GEDIKHAN_WEB_URL="http://127.0.0.1:$web_port/" "$build/src/gedikhan"
