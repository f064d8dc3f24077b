#!/usr/bin/env bash
# Hears the built page as a blind user does: Orca listening while Firefox ESR and Chromium, real
# windows in an X server of their own, are used with the keyboard. scripts/web.sh runs it; in a
# Debian 13 root, for its Orca 48:  bash scripts/in-debian.sh trixie scripts/web-heard.sh $PWD/build-web
#   bash scripts/web-heard.sh <build folder of scripts/web.sh>
# Exits 0 when every check passed; otherwise non-zero.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:?the build folder of scripts/web.sh}

# The browsers, an X server, a screen reader with its speech server, the accessibility stack and a
# session bus, a window manager, a keyboard, and CTest to run the tests.
bash "$checkout/scripts/setup.sh" --only chromium firefox-esr xvfb xauth orca speech-dispatcher \
  at-spi2-core python3-pyatspi dbus-daemon openbox xdotool cmake
echo "== the page heard by Orca $(dpkg-query -W -f='${Version}' orca)"
ctest --test-dir "$build" --label-regex heard --output-on-failure
