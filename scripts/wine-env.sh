# Sourced by the scripts that run Windows programs: a private Wine prefix inside the build tree,
# an Xvfb display on a free number, the UI font mapped so Japanese and Latin text render, and
# one wineserver for the prefix that lives until the stop, so that the programs run in between
# share it instead of each starting one.
# Call wine_env_start before and wine_env_stop after (the stop also runs on exit); the stop ends
# the wineserver and every Wine process of the prefix, and the display.
# The test programs do not run in that prefix: ctest starts each through scripts/wine-test.sh,
# which gives it a copy of the prefix and a display of its own. The stop also clears what a
# test run killed half-way (by ctest's timeout) left of those.

# What every Wine program of these scripts runs with.
wine_env_variables() {
  export WINEDEBUG=-all
  # No Mono or Gecko installs, and no debugger dialog that would hang a crashed test.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
  unset WINEARCH
}

# Starts an Xvfb and exports DISPLAY for it; WINE_ENV_XVFB_PID is its process. Xvfb picks a free
# display number itself and writes it once it accepts connections, so that displays started at
# the same moment never take the same number.
wine_env_start_display() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  WINE_ENV_XVFB_PID=$!
  local n=
  for _ in $(seq 1 100); do
    n=$(tr -dc 0-9 <"$number_file")
    [ -n "$n" ] && break
    kill -0 "$WINE_ENV_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$number_file"
  if [ -z "$n" ]; then
    echo "wine-env: Xvfb did not start" >&2
    wine_env_stop_display
    return 1
  fi
  export DISPLAY=":$n"
}

wine_env_stop_display() {
  if [ -n "${WINE_ENV_XVFB_PID:-}" ]; then
    kill "$WINE_ENV_XVFB_PID" >/dev/null 2>&1 || true
    wait "$WINE_ENV_XVFB_PID" 2>/dev/null || true
    WINE_ENV_XVFB_PID=
  fi
}

# The mark of a prefix whose set-up below is complete; a copy of the prefix carries it too.
wine_env_prefix_ready() {
  [ -n "$1" ] && [ -f "$1/.tamrivel-ready-2" ]
}

# Creates the prefix WINEPREFIX once and completes its set-up; needs the display.
wine_env_prepare_prefix() {
  if ! wine_env_prefix_ready "$WINEPREFIX"; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /t REG_SZ \
      /d IPAPGothic /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' /t REG_SZ \
      /d IPAPGothic /f >/dev/null 2>&1
    # Xvfb has no window manager: unmanaged windows spare Wine a wait for one on every show
    # and hide.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    # The registry reaches the disk when the server of the set-up ends.
    wineserver -w
    touch "$WINEPREFIX/.tamrivel-ready-2"
  fi

  # The title-bar buttons are glyphs of the Marlett font, which Debian's fonts-wine ships but
  # this Wine does not find in its data folder: without it they read "0 1 r". Only Marlett,
  # so that no other font changes how the plug-in's text is drawn.
  local marlett=/usr/share/wine/fonts/marlett.ttf
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  if [ -f "$marlett" ] && [ -d "$fonts" ] && [ ! -f "$fonts/marlett.ttf" ]; then
    cp "$marlett" "$fonts/marlett.ttf"
  fi
}

# Copies the prepared prefix $1 into the empty folder $2. The system folders, 1.2 of the
# prefix's 1.3 GB, are only ever read by a program: they are hard links, which makes a copy a
# matter of a tenth of a second. The rest (the registry, win.ini, the user's folders) is copied,
# since a program may write it. The name of the prefix's server folder is left out: the copy's
# server makes one of its own.
wine_env_copy_prefix() {
  local from=$1 to=$2 system
  tar -C "$from" --exclude=./wineserver --exclude=./drive_c/windows/system32 \
    --exclude=./drive_c/windows/syswow64 -cf - . | tar -C "$to" -xf - || return 1
  for system in drive_c/windows/system32 drive_c/windows/syswow64; do
    if [ -d "$from/$system" ]; then
      cp -al "$from/$system" "$to/$system" || return 1
    fi
  done
}

# Ends the server of the prefix $1 with every Wine process of it, returns once it is gone, and
# removes the folder its socket was in (named by the prefix's "wineserver" file).
wine_env_stop_server() {
  local prefix=$1 name
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1 || true
  name=$(cat "$prefix/wineserver" 2>/dev/null) || return 0
  case $name in
    wine-*) rm -rf "${TMPDIR:-/tmp}/$name" ;;
  esac
}

# Where scripts/wine-test.sh keeps the copies of the prefix $1 while its programs run.
wine_env_runs_dir() {
  echo "$1-runs"
}

# Ends and removes what test runs left in the runs folder of the prefix $1: a run that ctest
# killed at its timeout had no time to end its server and display or remove its copy.
wine_env_clear_runs() {
  local runs run pid
  runs=$(wine_env_runs_dir "$1")
  [ -d "$runs" ] || return 0
  for run in "$runs"/*/; do
    [ -d "$run" ] || continue
    run=${run%/}
    wine_env_stop_server "$run/prefix"
    pid=$(cat "$run/xvfb.pid" 2>/dev/null) || pid=
    if [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
      kill "$pid" >/dev/null 2>&1 || true
    fi
    rm -rf "$run"
  done
}

wine_env_start() {
  local build_dir=$1
  export WINEPREFIX="$build_dir/wineprefix"
  wine_env_variables

  if [ -z "${TAMRIVEL_KEEP_DISPLAY:-}" ] || [ -z "${DISPLAY:-}" ]; then
    wine_env_start_display || return 1
  fi
  trap wine_env_stop EXIT

  wine_env_prepare_prefix

  # One server for the whole run, started before the first program needs one. It refuses to
  # start while the prefix has a server already (another script of this build tree is using
  # it): that one then serves, ending on its own timeout as before.
  wineserver -p >/dev/null 2>&1 || true
  # The first program of a server starts Wine's background services, which live as long as the
  # server and keep the output streams they were started with. Started here, they hold none of
  # a program's: whoever reads a program's output would wait for the services as well.
  wineboot </dev/null >/dev/null 2>&1 || true
}

wine_env_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then
    # The persistent server never ends by itself: it is killed with its processes, and the
    # stop returns only once it is gone.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    wine_env_clear_runs "$WINEPREFIX"
  fi
  wine_env_stop_display
}
