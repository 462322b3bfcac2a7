#!/usr/bin/env bash
# Where the keyboard focus is, seen on the screen: the installed program on a
# virtual X display, each window walked with Tab, under the default colours
# and under a GNOME session's dark style.
#
#   every button, check box and picture that Tab stops at shows the focus:
#   between the picture of its window with the focus on it and the one with
#   the focus moved on, at least (width + height) / 2 pixels of its area (and
#   of 3 pixels around it) change by a contrast ratio of 3 or more, whatever
#   mark it wears without the focus (the default button's frame).
#   The windows opened from the keyboard (the result, about and farewell
#   windows) show it from the moment they open, before any Tab in them.
#
# The text boxes show the focus with their caret and are not measured.
#
# usage: focus.sh [--cmake CMAKE] --build-dir DIR --probe PROBE
#        focus.sh --prefix DIR --probe PROBE
# With QVO_SHOTS set to a folder, the picture after every Tab is left there.
set -euo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.sh"
parse_arguments "$@"
[ -n "$PROBE" ] || { echo "missing --probe" >&2; exit 2; }

need Xvfb openbox xdotool xwininfo
need_schemes
install_program
private_session
export QT_QPA_PLATFORM=xcb
FAILED=0

# The Tab stops of each window in Tab order, from the one that holds the
# focus when the window opens: name and rectangle in client coordinates
# (design twips / 15), or "-" for a text box.
MAIN_STOPS="cmdNext 5 288 553 33
chkGoodLuck(6) 285 200 265 33
chkGoodLuck(5) 285 160 265 33
chkGoodLuck(4) 285 120 265 33
chkGoodLuck(3) 13 240 265 33
chkGoodLuck(2) 13 200 265 33
chkGoodLuck(1) 13 160 265 33
chkGoodLuck(0) 13 120 265 33"
# With every tradition ticked the draw puts all seven buttons before Back.
RESULT_STOPS="cmdGoodLuck(6) 8 320 169 33
cmdGoodLuck(5) 8 280 169 33
cmdGoodLuck(4) 8 240 169 33
cmdGoodLuck(3) 8 200 169 33
cmdGoodLuck(2) 8 160 169 33
cmdGoodLuck(1) 8 120 169 33
cmdGoodLuck(0) 8 80 169 33
cmdOK 416 416 84 31
cmdExit 504 416 84 31"
ABOUT_STOPS="cmdOK 312 241 84 23
picIcon 10 10 34 34"
FAREWELL_STOPS="cmdClose 400 184 83 25
Check1 2 136 479 37
picFarewellIcon 24 8 36 36
txtName -
cmdSubmit 136 288 225 19
txtEmail -
txtFriendEmail -
txtFriendName -
txtMessage -"

# shoot WINDOW FILE: the window as it is once the last key has been dealt
# with. A Tab changes the window (a focus mark, a caret, a placeholder), so
# the picture is taken once it differs from the one before, or after two
# seconds where nothing changes at all, then once the window is still.
shoot() {
    local window=$1 file=$2 before=${3:-} deadline changed _
    if [ -n "$before" ]; then
        deadline=$((SECONDS + 2))
        while [ $SECONDS -lt $deadline ]; do
            read -r changed _ < <("$PROBE" "$window" changed "$before" 0 0 -1 -1)
            [ "$changed" -gt 0 ] && break
            sleep 0.05
        done
    fi
    sleep 0.1
    "$PROBE" "$window" save "$file" || fail "could not read window $window"
    [ -z "${QVO_SHOTS:-}" ] || cp "$file" "$QVO_SHOTS/focus-$SCHEME-${file##*/}"
}

# walk WINDOW NAME TOP STOPS [first]: round the window with Tab, taking a
# picture as the window stands and after every Tab, and measures each stop's
# change as the focus leaves it. TOP is the height of the window's menu bar.
# The program shows keyboard cues from the first key of the run on: with
# "first" (no key pressed yet) the walk starts with one Tab round the window
# unmeasured; a window opened from the keyboard must show its focus at once.
walk() {
    local window=$1 name=$2 top=$3 stops=$4 first=${5:-} count i shot
    count=$(wc -l <<<"$stops")
    settle "$window"
    xdotool mousemove 0 0
    if [ "$first" = first ]; then
        for ((i = 0; i < count; i++)); do
            keys "$window" Tab
        done
    fi
    shot="$WORK/$name-0.png"
    shoot "$window" "$shot"
    for ((i = 1; i <= count; i++)); do
        keys "$window" Tab
        shoot "$window" "$WORK/$name-$i.png" "$shot"
        shot="$WORK/$name-$i.png"
    done
    local control x y w h changed strong least
    i=0
    while read -r control x y w h; do
        if [ "$x" != - ]; then
            # The focused picture against the one after the next Tab.
            read -r changed strong < <("$PROBE" "$WORK/$name-$i.png" changed "$WORK/$name-$((i + 1)).png" \
                $((x - 3)) $((top + y - 3)) $((w + 6)) $((h + 6)))
            least=$(((w + h) / 2))
            echo "   $name's $control: $strong pixels change by 3:1 or more ($changed at all), at least $least wanted"
            [ "$strong" -ge "$least" ] || {
                echo "FAIL: $SCHEME: $name's $control shows its focus with $strong pixels changing by 3:1, fewer than $least" >&2
                FAILED=1
            }
        fi
        i=$((i + 1))
    done <<<"$stops"
}

session() {
    step "$SCHEME colours: Tab through every window"
    start_x
    start_program
    local main result about farewell menu rmenu
    main=$(await $MAIN_W "the main window")
    settle "$main"
    gtk3_as_asked
    menu=$(menu_height "$main" $MAIN_H)
    walk "$main" main "$menu" "$MAIN_STOPS" first

    # Every tradition ticked, with the keyboard: Space on each box.
    keys "$main" Tab space Tab space Tab space Tab space Tab space Tab space Tab space Tab Return
    # The windows from here on open from the keyboard.
    result=$(await $DISPLAY_W "the result window")
    settle "$result"
    rmenu=$(menu_height "$result" $DISPLAY_H)
    walk "$result" result "$rmenu" "$RESULT_STOPS"

    keys "$result" alt+h a
    about=$(await 401 "the about window")
    walk "$about" about 0 "$ABOUT_STOPS"
    keys "$about" Escape
    wait_for $TIMEOUT eval '! window_of_width 401' || fail "the about window did not close"

    keys "$result" alt+F4
    farewell=$(await $FAREWELL_W "the farewell window")
    walk "$farewell" farewell 0 "$FAREWELL_STOPS"
    keys "$farewell" alt+F4
    ended_with 0 "closing the farewell window"
    stop_x
}

for scheme in default gnome-dark; do
    use_scheme $scheme
    session
done

[ $FAILED -eq 0 ] || fail "see above"
echo "focus: passed"
