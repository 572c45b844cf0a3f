#!/usr/bin/env bash
# ctest's emulator for the Windows programs (cmake/mingw.cmake): runs one program under Wine
#   scripts/wine-test.sh PROGRAM [ARGUMENTS]...
# on an Xvfb display and in a Wine prefix of its own, and exits with the program's exit code.
# Programs that share a prefix share its wineserver and with it one desktop: a program that
# looks for its windows by their captions finds another's as well, and which window is active,
# has the focus and is on top is the desktop's. A display of their own does not part them; a
# prefix of their own does. The prefix is a copy of the one wine_env_start prepared in
# WINEPREFIX (fonts, registry), made in a fraction of a second where a new one takes nine. The
# copy, its server and the display go when the program ends.
set -u
# shellcheck source=scripts/wine-env.sh
. "$(dirname "$0")/wine-env.sh"

if [ $# -eq 0 ]; then
  echo "usage: scripts/wine-test.sh PROGRAM [ARGUMENTS]..." >&2
  exit 2
fi
template=${WINEPREFIX:-}
if ! wine_env_prefix_ready "$template"; then
  echo "wine-test: WINEPREFIX names no prepared Wine prefix; run the tests between" \
    "wine_env_start and wine_env_stop of scripts/wine-env.sh" >&2
  exit 2
fi
wine_env_variables

runs=$(wine_env_runs_dir "$template")
mkdir -p "$runs" || exit 1
run=$(mktemp -d "$runs/XXXXXX") || exit 1
export WINEPREFIX="$run/prefix"
mkdir "$WINEPREFIX" || exit 1

finish() {
  wine_env_stop_server "$run/prefix"
  wine_env_stop_display
  rm -rf "$run"
}
trap finish EXIT

wine_env_copy_prefix "$template" "$WINEPREFIX" || exit 1
wine_env_start_display || exit 1
# Should ctest kill this script at its timeout, wine_env_stop ends the display by this.
echo "$WINE_ENV_XVFB_PID" >"$run/xvfb.pid"

# The server lingers ten seconds after its last program, which lets the program follow the
# start below without the server ending in between, and ends it soon should this script be
# killed before its end.
wineserver -p10 >/dev/null 2>&1 || true
# The first program of a server starts Wine's background services, which live as long as the
# server and keep the output streams they were started with: started here, they hold none of
# the program's, for which ctest waits.
wineboot </dev/null >/dev/null 2>&1 || true
wine "$@"
