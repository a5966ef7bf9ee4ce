# Sourced by the end-to-end scripts that drive the whole application with
# real key presses under their own Xvfb display (tools/e2e-tests,
# tools/e2e-classes). The caller sets `app` (the application's process id)
# and `work` (its scratch folder; the application writes to app.log there)
# and defines `fail MESSAGE` and `shot NAME`.
#
# There is no window manager: the keys go to the window under the pointer.

wait_for_title() {
  for _ in $(seq 600); do
    if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then return 0; fi
    kill -0 "$app" 2>/dev/null || fail "the application ended early: $(cat "$work/app.log")"
    sleep 0.1
  done
  fail "no window named \"$1\""
}

wait_gone() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window \"$1\" stayed"
}

# point_at TITLE: waits for the window and puts the pointer into it, just
# below its top edge; sets X, Y, WIDTH and HEIGHT to its geometry.
point_at() {
  wait_for_title "$1"
  local wid
  wid=$(xdotool search --onlyvisible --name "$1" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + 12))
  sleep 0.3
}

keys() {
  local k
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.15
  done
}

# test_facts SET_FOLDER INDEX: what a reader needs to know of a shipped
# test, the INDEX-th in listing order: its name, its word count, the
# letters of its right answers (the files are stored shifted), and its
# characters as the reading view counts them for a pace in characters (the
# bytes of words, without blanks or the marks . ! ? , : ;), a line each.
test_facts() {
  python3 - "$1" "$2" <<'EOF'
import os, re, sys
folder, index = sys.argv[1], int(sys.argv[2])
marker = b"53472116963456146615"
def read(path):
    b = open(path, "rb").read()
    if b.startswith(marker):
        b = bytes((x - 1) & 255 for x in b[len(marker):])
    return b.decode("utf-8", "replace")
names = sorted((f[:-4] for f in os.listdir(folder) if f.endswith(".sty")), key=lambda s: (s.lower(), s))
name = names[index]
story = read(os.path.join(folder, name + ".sty"))
words = len(story.split())
chars = sum(len(c.encode("utf-8")) for c in story if not c.isspace() and c not in ".!?,:;")
answers = ""
for line in re.split(r"\r\n|\r|\n", read(os.path.join(folder, name + ".tst"))):
    m = re.match(r"\s*\*\s*([A-I])", line)
    if m:
        answers += m.group(1).lower()
print(name)
print(words)
print(answers)
print(chars)
EOF
}

# score_count SCORE_FILE: the scores in a reader's "Testres3m.db" (0 when
# there is no file yet).
score_count() {
  python3 - "$1" <<'EOF'
import plistlib, sys
try:
    print(len(plistlib.load(open(sys.argv[1], "rb"))["Scores"]))
except FileNotFoundError:
    print(0)
EOF
}

# answer_quiz LETTERS SHOT: answers the quiz panel's questions in order,
# shows the score (SHOT) and closes the panel.
answer_quiz() {
  local letters=$1 i
  point_at "^Quiz$"
  for ((i = 0; i < ${#letters}; i++)); do keys "${letters:i:1}"; done
  keys Return
  sleep 0.5
  shot "$2"
  keys Return
  wait_gone "^Quiz$"
}

# self_paced_test WINDOW SET_FOLDER INDEX: from the reading window (its
# title matches WINDOW), Train > the self-paced test, which offers the
# INDEX-th test of the set; reads its story at about 1000 words per minute
# and answers every question right. Shots: pretest-self, reading, quiz-self.
self_paced_test() {
  local window=$1 facts
  mapfile -t facts < <(test_facts "$2" "$3")
  point_at "$window"
  keys alt+t Return
  point_at "^Self-Paced Comprehension Test$"
  xdotool search --onlyvisible --name "$window" >/dev/null 2>&1 && fail "the reading window stayed up"
  shot pretest-self
  keys Return
  point_at "^Self-Paced Test$"
  shot reading
  sleep "$(python3 -c "print(${facts[1]} * 60 / 1000)")"
  keys Return
  answer_quiz "${facts[2]}" quiz-self
  wait_for_title "$window"
}
