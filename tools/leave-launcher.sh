# Sourced by the end-to-end scripts: after a logon the reader meets the
# launcher; qor_leave_launcher goes from it into the reading window with
# key presses (Alt+E for the expert page, Return for its button) and
# closes the tip of the day that greets the first reader of a run.
#
#   . "$root/tools/leave-launcher.sh"
#   qor_leave_launcher || fail "..."
#
# The keys go to the window under the pointer (there is no window
# manager), so the pointer is put in the middle of the launcher first.

qor_visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

qor_wait_visible() {
  local i
  for ((i = 0; i < ${2:-300}; i++)); do
    qor_visible "$1" && return 0
    sleep 0.1
  done
  return 1
}

qor_point_at_window() {
  local wid
  wid=$(xdotool search --onlyvisible --name "$1" | head -1)
  [ -n "$wid" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  sleep 0.2
}

qor_leave_launcher() {
  qor_wait_visible "^Wizard" || return 1
  qor_point_at_window "^Wizard" || return 1
  xdotool key alt+e
  sleep 0.3
  xdotool key Return
  local i
  for ((i = 0; i < 100; i++)); do
    qor_visible "^Wizard" || break
    sleep 0.1
  done
  qor_visible "^Wizard" && return 1
  # The tip of the day comes up over the reading window once per run.
  if qor_wait_visible "^Tip of the Day$" 30; then
    qor_point_at_window "^Tip of the Day$"
    xdotool key Return
    for ((i = 0; i < 100; i++)); do
      qor_visible "^Tip of the Day$" || return 0
      sleep 0.1
    done
    return 1
  fi
  return 0
}
