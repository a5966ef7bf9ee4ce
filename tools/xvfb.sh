# Sourced by the scripts that need an X display of their own (tools/run-app,
# tools/e2e-reading, bench/run): starts Xvfb and returns only once the
# display answers, so nothing connects to a server that is not listening
# yet (a fresh machine can take several seconds to start its first one).
#
#   . "$root/tools/xvfb.sh"
#   qor_start_xvfb || exit 1     # exports DISPLAY, sets QOR_XVFB_PID
#   ...
#   qor_stop_xvfb
#
# QOR_XVFB_WAIT (seconds, default 60) bounds the wait.

QOR_XVFB_PID=""

qor_start_xvfb() {
  command -v Xvfb >/dev/null || { echo "xvfb: Xvfb is not installed (tools/install-deps)" >&2; return 1; }
  command -v xdpyinfo >/dev/null || { echo "xvfb: xdpyinfo is not installed (tools/install-deps)" >&2; return 1; }
  local limit=${QOR_XVFB_WAIT:-60}
  local numfile
  numfile=$(mktemp)
  # Xvfb picks a free display itself and writes its number once it listens.
  # -noreset: by default the server resets itself when its last client
  # leaves, which the probe below is; an application connecting during that
  # reset can be turned away ("could not connect to display").
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$numfile" >/dev/null 2>&1 &
  QOR_XVFB_PID=$!
  local n="" tenths=$((limit * 10)) i
  for ((i = 0; i < tenths; i++)); do
    if ! kill -0 "$QOR_XVFB_PID" 2>/dev/null; then
      rm -f "$numfile"
      QOR_XVFB_PID=""
      echo "xvfb: Xvfb ended before its display answered" >&2
      return 1
    fi
    [ -z "$n" ] && n=$(tr -dc '0-9' <"$numfile")
    # Answering twice, a moment apart, means it is listening for good.
    if [ -n "$n" ] && xdpyinfo -display ":$n" >/dev/null 2>&1 && sleep 0.1 &&
      xdpyinfo -display ":$n" >/dev/null 2>&1; then
      rm -f "$numfile"
      export DISPLAY=":$n"
      return 0
    fi
    sleep 0.1
  done
  rm -f "$numfile"
  qor_stop_xvfb
  echo "xvfb: the Xvfb display ${n:+:$n }did not answer within $limit s" >&2
  return 1
}

qor_stop_xvfb() {
  if [ -n "$QOR_XVFB_PID" ]; then
    kill "$QOR_XVFB_PID" 2>/dev/null || true
    wait "$QOR_XVFB_PID" 2>/dev/null || true
    QOR_XVFB_PID=""
  fi
}
