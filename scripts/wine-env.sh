# Sourced by the scripts that run Windows programs: a private Wine prefix inside the build tree,
# an Xvfb display on a free number, the UI font mapped so Japanese and Latin text render, and
# one wineserver for the prefix that lives until the stop, so that the programs run in between
# share it instead of each starting one (which costs a Windows test program about two seconds,
# and would count in its ctest time).
# Call wine_env_start before and wine_env_stop after (the stop also runs on exit); the stop ends
# the wineserver and every Wine process of the prefix, and the display.

wine_env_start() {
  local build_dir=$1
  export WINEPREFIX="$build_dir/wineprefix"
  export WINEDEBUG=-all
  # No Mono or Gecko installs, and no debugger dialog that would hang a crashed test.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
  unset WINEARCH

  if [ -z "${TAMRIVEL_KEEP_DISPLAY:-}" ] || [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display number itself and writes it once it accepts connections, so
    # two runs started at the same moment never take the same one.
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    WINE_ENV_XVFB_PID=$!
    local n=
    for _ in $(seq 1 100); do
      n=$(tr -dc 0-9 <"$number_file")
      [ -n "$n" ] && break
      kill -0 "$WINE_ENV_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    rm -f "$number_file"
    if [ -z "$n" ]; then
      echo "wine-env: Xvfb did not start" >&2
      kill "$WINE_ENV_XVFB_PID" >/dev/null 2>&1 || true
      WINE_ENV_XVFB_PID=
      return 1
    fi
    export DISPLAY=":$n"
  fi
  trap wine_env_stop EXIT

  if [ ! -f "$WINEPREFIX/.tamrivel-ready-2" ]; then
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

  # One server for the whole run, started before the first program needs one. It refuses to
  # start while the prefix has a server already (another script of this build tree is using
  # it): that one then serves, ending on its own timeout as before.
  wineserver -p >/dev/null 2>&1 || true
  # The first program of a server starts Wine's background services, which live as long as the
  # server and keep the output streams they were started with. Started here, they hold none of
  # a test's: a test runner waits for a test's output to end, and it would not while they ran.
  wineboot </dev/null >/dev/null 2>&1 || true
}

wine_env_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then
    # The persistent server never ends by itself: it is killed with its processes, and the
    # stop returns only once it is gone.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
  fi
  if [ -n "${WINE_ENV_XVFB_PID:-}" ]; then
    kill "$WINE_ENV_XVFB_PID" >/dev/null 2>&1 || true
    wait "$WINE_ENV_XVFB_PID" 2>/dev/null || true
    WINE_ENV_XVFB_PID=
  fi
}
