#!/usr/bin/env bash
# What an unlucky desktop does to a real session of the installed program, on
# a virtual X display with a window manager (Xvfb and openbox):
#
#   - another X client destroys one of its windows outright (xdotool
#     windowclose): the program never runs on without a window a person can
#     see or use; with none left it ends, with status 0, and the next start
#     shows its main window;
#   - another X client unmaps one of its windows (xdotool windowunmap): a
#     window comes back on screen, a message box or the about window is
#     dismissed;
#   - the settings file is a FIFO: the program starts all the same;
#   - the refer-a-friend form is filled to the limit of every box: the whole
#     address reaches the browser (a fake xdg-open that writes it down);
#   - stderr is a pipe whose reader has gone: the warnings Qt writes there (no
#     XDG_RUNTIME_DIR at start-up, no browser for a link) do not end the run;
#   - the session ends (a session manager speaking XSMP, as a desktop's does on
#     Shutdown) while the start-up's update question is open: the run ends at
#     once with status 0, as in the main window, and remembers no answer;
#   - the clock moves on a month while the update question is open
#     (libfaketime, its time read from a file the test rewrites): the question
#     comes once, and the next start asks nothing;
#   - the temporary folder (TMPDIR, a tmpfs of 64 KiB in a mount namespace of
#     the program's own) has 4 KiB left, or nothing: the update question is
#     asked all the same and its answer remembered;
#   - the screen is smaller than a window (640 x 480, and 1920 x 1080 at
#     QT_SCALE_FACTOR=3): the window keeps its title bar and its top-left on
#     the screen, and one that fits is centred;
#   - Qt's JPEG plugin cannot be loaded (an empty file in its place, in the
#     program's own mount namespace): the program says so once on stderr and
#     goes on;
#   - the accessibility bus hangs (its dbus-daemon stopped with SIGSTOP) while
#     a screen reader's listener is registered: draws and Backs go on, and the
#     program's resident memory stays within a bound.
#
# Each case starts the program afresh, with a home, configuration and runtime
# folder of its own, on an X display with a window manager of its own: when a
# run ends just as it maps a window (the farewell window, shown by the last
# unload), openbox can be left holding a window that died while it was taking
# it on, and the X server hands the same window ids to the next program, whose
# window of that id openbox then never maps. Every wait has a deadline; whatever the test started is
# stopped by its process id when it ends, passed or failed (session.sh).
#
# usage: faults.sh [--cmake CMAKE] --build-dir DIR --session-manager PROGRAM [--site-address URL] [--case NAME]
#        faults.sh --prefix DIR --session-manager PROGRAM [--site-address URL] [--case NAME]
# --case runs one case alone, by the name of its function below. PROGRAM is
# the test's session manager (tests/smoke/sessionmanager.cpp).
# The cases that need a mount namespace of their own (a small TMPDIR, no JPEG
# plugin) run as root, or where unprivileged user namespaces are allowed.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
SITE_ADDRESS=https://www.velmoraware.example
CASES=(main_window_destroyed result_window_destroyed hidden_main_window_destroyed about_window_destroyed
    main_window_unmapped result_window_unmapped farewell_window_unmapped update_question_unmapped
    modal_box_unmapped about_window_unmapped
    settings_file_is_a_fifo refer_a_friend_past_every_limit closed_stderr_at_start closed_stderr_mid_run
    logout_during_the_update_question clock_moves_during_the_update_question
    temporary_folder_nearly_full temporary_folder_full small_screen scaled_screen no_jpeg_plugin
    accessibility_bus_hangs)
arguments=()
SESSION_MANAGER_PROGRAM=
while [ $# -gt 0 ]; do
    case "$1" in
    --case) CASES=("$2"); shift 2 ;;
    --session-manager) SESSION_MANAGER_PROGRAM=$2; shift 2 ;;
    *) arguments+=("$1"); shift ;;
    esac
done
parse_arguments "${arguments[@]}"
need Xvfb openbox xdotool xwininfo xprop xclip unshare mount dbus-daemon gdbus pgrep
[ -x "$SESSION_MANAGER_PROGRAM" ] || fail "missing --session-manager"
FAKETIME_LIB=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$FAKETIME_LIB" ] || fail "libfaketime is not installed (scripts/packages.txt)"
ABOUT_W=401 # the about window's client width

install_program
private_session
# The moved clock is the program's alone: libfaketime preloaded into the
# program (and the browser it starts), never into the test's own tools. A
# sanitizer build refuses to start when a preloaded library comes before its
# runtime, unless told the order is meant; preloading the runtime itself would
# put it into every program the browser script runs, where it hangs.
FAKETIME_ENV=("LD_PRELOAD=$FAKETIME_LIB" "FAKETIME_TIMESTAMP_FILE=$WORK/faketime" "FAKETIME_NO_CACHE=1"
    "FAKETIME_DONT_FAKE_MONOTONIC=1")
if ldd "$(command -v "${app_command[0]}")" | grep -q 'libasan\.so'; then
    FAKETIME_ENV+=("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
fi
export QT_QPA_PLATFORM=xcb

# fresh_session: a home, configuration and runtime folder for the next run.
CASE=0
fresh_session() {
    CASE=$((CASE + 1))
    local home=$WORK/session$CASE
    mkdir -p "$home/home" "$home/config" "$home/runtime"
    chmod 0700 "$home/runtime"
    export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime
    : >"$URLS"
}

# draw MAIN: ticks Indian, presses Find My Good luck Symbol, prints the id
# of the result window.
draw() {
    local menu
    menu=$(menu_height "$1" $MAIN_H)
    click "$1" 21 $((menu + 136))
    click "$1" 281 $((menu + 304))
    await $DISPLAY_W "the result window"
}

# --- another X client destroys our windows ---------------------------------

main_window_destroyed() {
    step "the main window destroyed: the run ends, and the next start shows its main window"
    start_program
    main=$(await $MAIN_W "the main window")
    xdotool windowclose "$main"
    ended_with 0 "main window destroyed"
    start_program
    main=$(await $MAIN_W "the main window of the next start")
    xdotool windowclose "$main"
    ended_with 0 "main window of the next start destroyed"
}

result_window_destroyed() {
    step "the result window destroyed: the run ends"
    start_program
    result=$(draw "$(await $MAIN_W "the main window")")
    xdotool windowclose "$result"
    ended_with 0 "result window destroyed"
}

hidden_main_window_destroyed() {
    step "the hidden main window destroyed during the results: Back shows it again"
    start_program
    main=$(await $MAIN_W "the main window")
    result=$(draw "$main")
    xdotool windowclose "$main"
    wait_for $TIMEOUT eval '! window_of_width $MAIN_W --all' || fail "the hidden main window was not destroyed"
    rmenu=$(menu_height "$result" $DISPLAY_H)
    click "$result" 458 $((rmenu + 431))
    main=$(await $MAIN_W "the main window after Back")
    farewell=$(close_to "$main" $FAREWELL_W "the farewell window")
    xdotool windowclose "$farewell"
    ended_with 0 "farewell window destroyed"
}

about_window_destroyed() {
    step "the about window destroyed: the main window takes the mouse again"
    start_program
    main=$(await $MAIN_W "the main window")
    keys "$main" alt+h a
    about=$(await $ABOUT_W "the about window")
    xdotool windowclose "$about"
    wait_for $TIMEOUT eval '! window_of_width $ABOUT_W --all' || fail "the about window stayed"
    result=$(draw "$main")
    leave "$result"
}

# --- another X client unmaps our windows -------------------------------------
# box_window: the id of the program's message box (captioned with the
# program's name alone) on screen; fails when there is none.
box_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" --name 'QV Orbalin' 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "QV Orbalin" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# unmap WINDOW: takes the window off the screen as another client would.
unmap() {
    xdotool windowunmap --sync "$1"
}

# leave WINDOW: closes a working window, then the farewell window it leads
# to; the run must end with status 0.
leave() {
    local farewell
    farewell=$(close_to "$1" $FAREWELL_W "the farewell window")
    keys "$farewell" alt+F4
    ended_with 0 "closing the farewell window"
}

# close_to WINDOW WIDTH WHAT: Alt+F4 on the window, then waits for the window
# of that client width and prints its id. On a busy machine openbox now and
# then loses a key sent as a window becomes active: a window still on screen
# after five seconds gets the key again.
close_to() {
    keys "$1" alt+F4
    if ! wait_for 5 window_of_width "$2"; then
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' && keys "$1" alt+F4
    fi
    await "$2" "$3"
}

main_window_unmapped() {
    step "the main window unmapped: it comes back on screen"
    start_program
    main=$(await $MAIN_W "the main window")
    unmap "$main"
    leave "$(await $MAIN_W "the main window again")"
}

result_window_unmapped() {
    step "the result window unmapped: it comes back on screen"
    start_program
    result=$(draw "$(await $MAIN_W "the main window")")
    unmap "$result"
    result=$(await $DISPLAY_W "the result window again")
    leave "$result"
}

farewell_window_unmapped() {
    step "the farewell window unmapped: it comes back on screen"
    start_program
    unmap "$(close_to "$(await $MAIN_W "the main window")" $FAREWELL_W "the farewell window")"
    keys "$(await $FAREWELL_W "the farewell window again")" alt+F4
    ended_with 0 "closing the farewell window"
}

update_question_unmapped() {
    step "the update question unmapped: it counts as No, and the main window comes"
    mkdir -p "$XDG_CONFIG_HOME/qv-orbalin"
    printf '[Settings]\nDuration=2000-01-01\n' >"$XDG_CONFIG_HOME/qv-orbalin/qv-orbalin.ini"
    start_program
    wait_for $TIMEOUT box_window || fail "the update question did not appear"
    unmap "$(box_window)"
    main=$(await $MAIN_W "the main window")
    [ ! -s "$URLS" ] || fail "a page was opened: $(cat "$URLS")"
    leave "$main"
}

modal_box_unmapped() {
    step "a message box unmapped: it is dismissed, and the main window takes the mouse again"
    start_program
    main=$(await $MAIN_W "the main window")
    click "$main" 281 $(($(menu_height "$main" $MAIN_H) + 304)) # Find, with nothing ticked
    wait_for $TIMEOUT box_window || fail "the message box did not appear"
    unmap "$(box_window)"
    # Gone for good once the main window takes the clicks of a draw again.
    result=$(draw "$main")
    leave "$result"
}

about_window_unmapped() {
    step "the about window unmapped: it is dismissed, and the main window takes the mouse again"
    start_program
    main=$(await $MAIN_W "the main window")
    keys "$main" alt+h a
    unmap "$(await $ABOUT_W "the about window")"
    wait_for $TIMEOUT eval '! window_of_width $ABOUT_W --all' || fail "the about window stayed"
    result=$(draw "$main")
    leave "$result"
}

# --- the settings file ------------------------------------------------------
settings_file_is_a_fifo() {
    step "the settings file is a FIFO: the program starts all the same"
    mkdir -p "$XDG_CONFIG_HOME/qv-orbalin"
    mkfifo "$XDG_CONFIG_HOME/qv-orbalin/qv-orbalin.ini"
    start_program
    main=$(await $MAIN_W "the main window")
    leave "$main"
    [ -p "$XDG_CONFIG_HOME/qv-orbalin/qv-orbalin.ini" ] || fail "the FIFO was replaced"
}

# --- a closed stderr ----------------------------------------------------------
# start_with_closed_stderr [ENV-ARGUMENTS...]: the program, in an environment
# with these changes and without a browser on PATH, its stderr a pipe whose
# reader has gone (a launcher or a terminal that went away).
start_with_closed_stderr() {
    local program
    program=$(command -v "${app_command[0]}")
    mkdir -p "$WORK/nobrowser"
    step "starting $program with stderr a pipe nobody reads"
    env "$@" PATH="$WORK/nobrowser" /usr/bin/perl -e \
        'pipe(my $r, my $w) or die "pipe: $!"; close $r; open(STDERR, ">&", $w) or die "dup: $!"; exec @ARGV' \
        "$program" "${app_command[@]:1}" >>"$WORK/app.log" &
    APP_PID=$!
}

closed_stderr_at_start() {
    step "stderr closed, no XDG_RUNTIME_DIR: the warning at start-up does not end the run"
    mkdir -p "$WORK/tmp$CASE"
    start_with_closed_stderr -u XDG_RUNTIME_DIR TMPDIR="$WORK/tmp$CASE"
    main=$(await $MAIN_W "the main window")
    leave "$main"
}

closed_stderr_mid_run() {
    step "stderr closed: a link that finds no browser does not end the run"
    start_with_closed_stderr
    main=$(await $MAIN_W "the main window")
    keys "$main" alt+h v # Visit Us Online
    app_running || fail "the program ended after the link"
    leave "$main"
}

# --- the refer-a-friend form -------------------------------------------------
# percent_encoded TEXT: every byte but A-Z a-z 0-9 - . _ ~ as %XX.
percent_encoded() {
    local text=$1 i c out=
    local LC_ALL=C
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        case "$c" in
        [A-Za-z0-9._~-]) out+=$c ;;
        *) out+=$(printf '%%%02X' "'$c") ;;
        esac
    done
    printf '%s' "$out"
}

# repeat TEXT COUNT: TEXT, COUNT times over.
repeat() {
    local out=
    for _ in $(seq "$2"); do out+=$1; done
    printf '%s' "$out"
}

refer_a_friend_past_every_limit() {
    step "the refer-a-friend form pasted full: each box takes its limit, and the address reaches the browser"
    # One text on the clipboard for every box, long enough that without the
    # limits the address would be far beyond what a launch may carry.
    printf '%s' ".@.$(repeat '€' 15000)" >"$WORK/clipboard.txt"
    xclip -quiet -selection clipboard -t UTF8_STRING -i "$WORK/clipboard.txt" >"$WORK/xclip.log" 2>&1 &
    CLIP_PID=$!
    STOP_PIDS+=("$CLIP_PID")
    wait_for $TIMEOUT eval '[ "$(xclip -o -selection clipboard -t UTF8_STRING | head -c 3)" = ".@." ]' ||
        fail "the clipboard holds nothing"

    start_program
    main=$(await $MAIN_W "the main window")
    farewell=$(close_to "$main" $FAREWELL_W "the farewell window")
    # The boxes of the Refer A Friend frame: name, e-mail, friend's e-mail
    # (an x before the paste keeps the two addresses apart), friend's name,
    # and by Tab the message box out of sight below them (a line break first).
    click "$farewell" 126 249
    keys "$farewell" ctrl+v
    click "$farewell" 360 249
    keys "$farewell" ctrl+v
    click "$farewell" 360 273
    keys "$farewell" x ctrl+v
    click "$farewell" 126 273
    keys "$farewell" ctrl+v Tab ctrl+a Return ctrl+v
    click "$farewell" 248 297 # Refer A Friend Now
    wait_for $TIMEOUT grep -q . "$URLS" || fail "no address reached xdg-open"

    local e='%E2%82%AC' expected
    expected="$SITE_ADDRESS/orbalpath/ssd.php?page=kqws-refer-a-friend"
    expected+="&taf1=.%40.$(repeat $e 97)&taf2=.%40.$(repeat $e 251)&taf3=%0D%0A.%40.$(repeat $e 996)"
    expected+="&taf4=.%40.$(repeat $e 97)&taf5=x.%40.$(repeat $e 250)"
    expected+="&taf6=$(percent_encoded "$SITE_ADDRESS/orbalpath/")"
    local got
    got=$(cat "$URLS")
    [ "$got" = "$expected" ] || fail "xdg-open got ${#got} characters, expected these ${#expected}: $expected"
    echo "   the browser got the whole address, ${#got} characters"
    keys "$farewell" alt+F4
    ended_with 0 "closing the farewell window"
    stop "$CLIP_PID"
}

# --- the end of the session ----------------------------------------------------
# start_session_manager: the test's session manager, its address in
# SESSION_MANAGER for the programs started from now on.
start_session_manager() {
    rm -f "$WORK/sm-address"
    "$SESSION_MANAGER_PROGRAM" "$WORK/sm-address" >"$WORK/sm.log" 2>&1 &
    SM_PID=$!
    STOP_PIDS+=("$SM_PID")
    wait_for $TIMEOUT grep -q . "$WORK/sm-address" || fail "the session manager did not start"
    export SESSION_MANAGER
    SESSION_MANAGER=$(cat "$WORK/sm-address")
}

# log_out WHAT: the session manager ends the session; the program must have
# closed its connection within a second of being told to die, and ended with
# status 0.
log_out() {
    wait_for $TIMEOUT grep -q '^registered' "$WORK/sm.log" || fail "the program never registered with the session manager"
    kill -USR1 "$SM_PID"
    local status=0
    wait "$SM_PID" || status=$?
    [ "$status" -eq 0 ] || fail "the session did not end $1 (session manager: $(tr '\n' ' ' <"$WORK/sm.log"))"
    local after
    after=$(sed -n 's/^closed \([0-9]*\) ms after die$/\1/p' "$WORK/sm.log")
    [ -n "$after" ] && [ "$after" -lt 1000 ] || fail "the program went $after ms after the session ended $1"
    echo "   gone ${after} ms after the session manager's Die"
    ended_with 0 "the session ended $1"
}

settings_file() { echo "$XDG_CONFIG_HOME/qv-orbalin/qv-orbalin.ini"; }

# remember_date TEXT: the day the program last asked, as it writes it.
remember_date() {
    mkdir -p "$XDG_CONFIG_HOME/qv-orbalin"
    printf '[Settings]\nDuration=%s\n' "$1" >"$(settings_file)"
}

remembered_date() { sed -n 's/^Duration=//p' "$(settings_file)" 2>/dev/null; }

logout_during_the_update_question() {
    step "a logout while the update question is open: the run ends at once, and nothing is remembered"
    remember_date 2000-01-01
    start_session_manager
    start_program
    wait_for $TIMEOUT box_window || fail "the update question did not appear"
    log_out "during the update question"
    [ "$(remembered_date)" = 2000-01-01 ] || fail "a date was remembered though nobody answered: $(remembered_date)"
    [ ! -s "$URLS" ] || fail "a page was opened: $(cat "$URLS")"

    step "the same logout in the main window"
    remember_date "$(date +%F)"
    start_session_manager
    start_program
    await $MAIN_W "the main window" >/dev/null
    log_out "in the main window"
    unset SESSION_MANAGER
}

# --- a clock that moves -------------------------------------------------------
clock_moves_during_the_update_question() {
    step "the clock moves a month on while the update question is open: it is asked once"
    remember_date 2026-11-01
    echo "@2026-12-10 10:00:00" >"$WORK/faketime"
    # The time comes from the file at every reading; the monotonic clock Qt's
    # timers run on is left alone.
    local scheme_env=("${SCHEME_ENV[@]}")
    SCHEME_ENV+=("${FAKETIME_ENV[@]}")
    start_program
    wait_for $TIMEOUT box_window || fail "the update question did not appear"
    echo "@2027-01-20 10:00:00" >"$WORK/faketime"
    keys "$(box_window)" Return # Yes, the default
    main=$(await $MAIN_W "the main window")
    settle "$main"
    ! box_window >/dev/null || fail "the update question came a second time"
    [ "$(wc -l <"$URLS")" -eq 1 ] || fail "the download page was opened $(wc -l <"$URLS") times"
    leave "$main"
    [ "$(remembered_date)" = 2027-01-20 ] || fail "remembered $(remembered_date), not the day of the answer"

    step "the next start the same day asks nothing"
    start_program
    main=$(await $MAIN_W "the main window")
    settle "$main"
    ! box_window >/dev/null || fail "the update question came again"
    leave "$main"
    SCHEME_ENV=("${scheme_env[@]}")
}

# --- a mount namespace of the program's own -------------------------------------
# in_namespace: how to run a command in a mount namespace of its own, where
# what it mounts is gone with it; empty where no such namespace can be had.
in_namespace() {
    if unshare --mount --propagation private true 2>/dev/null; then
        echo "unshare --mount --propagation private"
    elif unshare --map-root-user --mount --propagation private true 2>/dev/null; then
        echo "unshare --map-root-user --mount --propagation private"
    fi
}

# start_in_namespace SETUP: the program, started after the shell commands
# SETUP have run in its own mount namespace.
start_in_namespace() {
    local program
    program=$(command -v "${app_command[0]}")
    step "starting $program after: $1"
    $(in_namespace) /bin/sh -ec "$1"'; exec "$@"' sh "$program" "${app_command[@]:1}" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
}

# answer_no_and_leave: the update question must come; No, then the main
# window closes, and so does the farewell window.
answer_no_and_leave() {
    wait_for $TIMEOUT box_window || fail "the update question did not appear"
    keys "$(box_window)" Escape # No
    leave "$(await $MAIN_W "the main window")"
}

# small_tmp FREE: the setup that mounts a tmpfs of 64 KiB with FREE bytes
# left on TMPDIR.
small_tmp() {
    echo "mount -t tmpfs -o size=64k,mode=1777 tmpfs '$TMPDIR'; head -c $((65536 - $1)) /dev/zero >'$TMPDIR/fill' || true"
}

temporary_folder_nearly_full() {
    [ -n "$(in_namespace)" ] || { step "skipped: no mount namespace can be had here"; return 0; }
    step "4 KiB left in TMPDIR: the update question's answer is remembered"
    mkdir -p "$WORK/tmp$CASE"
    export TMPDIR=$WORK/tmp$CASE
    remember_date 2000-01-01
    start_in_namespace "$(small_tmp 4096)"
    answer_no_and_leave
    [ "$(remembered_date)" = "$(date +%F)" ] || fail "the answer was not remembered: $(remembered_date)"
    start_in_namespace "$(small_tmp 4096)"
    main=$(await $MAIN_W "the main window of the next start")
    settle "$main"
    ! box_window >/dev/null || fail "the update question came again"
    leave "$main"
    unset TMPDIR
}

temporary_folder_full() {
    [ -n "$(in_namespace)" ] || { step "skipped: no mount namespace can be had here"; return 0; }
    step "TMPDIR full: the update question is asked all the same"
    mkdir -p "$WORK/tmp$CASE"
    export TMPDIR=$WORK/tmp$CASE
    remember_date 2000-01-01
    start_in_namespace "$(small_tmp 0)"
    answer_no_and_leave
    [ "$(remembered_date)" = "$(date +%F)" ] || fail "the answer was not remembered: $(remembered_date)"
    unset TMPDIR
}

# --- screens smaller than a window ----------------------------------------------
# placed WINDOW SCALE WHAT: the window's frame, title bar included, lies
# centred on the screen where it fits, and from the screen's top-left corner
# where it does not.
placed() {
    local x y w h left right top bottom screen_w screen_h
    read -r x y w h <<<"$(geometry "$1")"
    IFS=', ' read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')"
    read -r screen_w screen_h <<<"$(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')"
    local fx=$((x - left)) fy=$((y - top)) fw=$((w + left + right)) fh=$((h + top + bottom))
    echo "   $3: frame at $fx,$fy, $fw x $fh on $screen_w x $screen_h"
    if [ "$fw" -le "$screen_w" ]; then
        [ $((2 * fx + fw - screen_w)) -ge -$2 ] && [ $((2 * fx + fw - screen_w)) -le $2 ] ||
            fail "$3 is not centred across the screen"
    else
        [ "$fx" -eq 0 ] || fail "$3 lies at x = $fx: its left edge is off the screen"
    fi
    if [ "$fh" -le "$screen_h" ]; then
        [ $((2 * fy + fh - screen_h)) -ge -$2 ] && [ $((2 * fy + fh - screen_h)) -le $2 ] ||
            fail "$3 is not centred down the screen"
    else
        [ "$fy" -eq 0 ] || fail "$3 lies at y = $fy: its title bar is off the screen"
    fi
}

# windows_on_screen SCALE: the main, the result and the farewell window, each
# placed on the current screen; the scale multiplies the designs' pixels.
windows_on_screen() {
    local s=$1 main result menu farewell
    start_program
    main=$(await $((MAIN_W * s)) "the main window")
    settle "$main"
    placed "$main" "$s" "the main window"
    # Tick Indian and press Find My Good luck Symbol, at the design's points.
    menu=$(($(menu_height "$main" $((MAIN_H * s))) / s))
    click "$main" $((21 * s)) $(((menu + 136) * s))
    click "$main" $((281 * s)) $(((menu + 304) * s))
    result=$(await $((DISPLAY_W * s)) "the result window")
    settle "$result"
    placed "$result" "$s" "the result window"
    farewell=$(close_to "$result" $((FAREWELL_W * s)) "the farewell window")
    settle "$farewell"
    placed "$farewell" "$s" "the farewell window"
    keys "$farewell" alt+F4
    ended_with 0 "closing the farewell window"
}

small_screen() {
    step "a 640 x 480 screen: windows too large for it keep their title bar and left edge on it"
    windows_on_screen 1
}

scaled_screen() {
    step "1920 x 1080 at a scale of 3: windows too large for it keep their title bar and left edge on it"
    export QT_SCALE_FACTOR=3
    windows_on_screen 3
    unset QT_SCALE_FACTOR
}

# --- a damaged Qt -----------------------------------------------------------------
no_jpeg_plugin() {
    [ -n "$(in_namespace)" ] || { step "skipped: no mount namespace can be had here"; return 0; }
    step "Qt's JPEG plugin cannot be loaded: the program says so once, and goes on"
    local plugin
    plugin=$(ls /usr/lib/*/qt6/plugins/imageformats/libqjpeg.so | head -n 1)
    start_in_namespace "mount --bind /dev/null '$plugin'"
    main=$(await $MAIN_W "the main window")
    result=$(draw "$main")
    click "$result" 458 $(($(menu_height "$result" $DISPLAY_H) + 431)) # Back
    # Indian is still ticked: Find My Good luck Symbol draws again.
    main=$(await $MAIN_W "the main window after Back")
    click "$main" 281 $(($(menu_height "$main" $MAIN_H) + 304))
    result=$(await $DISPLAY_W "the result window of the second draw")
    leave "$result"
    local said
    said=$(grep -c 'JPEG' "$WORK/app.log" || true)
    [ "$said" -eq 1 ] || fail "the program said $said times what is missing: $(cat "$WORK/app.log")"
    grep 'JPEG' "$WORK/app.log" | sed 's/^/   stderr: /'
}

# --- a hung accessibility bus ------------------------------------------------------
# A screen reader's listener (libatspi, from the system's Python): it registers
# for the events a screen reader follows, so that the program sends them, and
# writes down how many it has heard.
LISTENER='
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib
heard = 0
def count(event):
    global heard
    heard += 1
listener = Atspi.EventListener.new(count)
for kind in ("object:state-changed", "object:children-changed", "object:property-change", "focus:", "window:"):
    listener.register(kind)
def note():
    with open(sys.argv[1], "w") as out:
        out.write("%d\n" % heard)
    return True
GLib.timeout_add(100, note)
Atspi.event_main()
'

# start_accessibility: a session bus of the test's own, the accessibility bus
# beside it with a screen reader's request for it, and the listener; the bus
# daemon's process id in A11Y_DAEMON.
start_accessibility() {
    "dbus-daemon" --session --nofork --print-address=3 3>"$WORK/session-bus" >"$WORK/session-bus.log" 2>&1 &
    STOP_PIDS+=("$!")
    wait_for $TIMEOUT grep -q . "$WORK/session-bus" || fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/session-bus")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
    local launcher=$!
    STOP_PIDS+=("$launcher")
    wait_for $TIMEOUT gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' >/dev/null
    A11Y_DAEMON=$(pgrep -P "$launcher" -x dbus-daemon | head -n 1)
    [ -n "$A11Y_DAEMON" ] || fail "the accessibility bus has no daemon of its own"
    /usr/bin/python3 -c "$LISTENER" "$WORK/heard" >"$WORK/listener.log" 2>&1 &
    STOP_PIDS+=("$!")
    wait_for $TIMEOUT grep -q . "$WORK/heard" || fail "the listener did not start"
}

heard() { cat "$WORK/heard"; }

rss_kib() {
    local kib
    kib=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$APP_PID/status")
    [ -n "$kib" ] || fail "no resident memory read for the program"
    echo "$kib"
}

# when_active WINDOW KEY...: the keys, once the window is the active one.
when_active() {
    local target=$1
    shift
    wait_for $TIMEOUT eval '[ "$(xdotool getactivewindow)" = "$target" ]' || fail "window $target never became active"
    xdotool key --clearmodifiers "$@"
}

# cycles COUNT: draws and goes back COUNT times by keyboard, the focus on Find
# My Good luck Symbol in the main window.
cycles() {
    local main result
    for _ in $(seq "$1"); do
        main=$(await $MAIN_W "the main window")
        when_active "$main" Return
        result=$(await $DISPLAY_W "the result window")
        when_active "$result" alt+b
    done
}

accessibility_bus_hangs() {
    step "the accessibility bus hangs with a listener registered: memory stays bounded over draws and Backs"
    start_accessibility
    start_program
    main=$(await $MAIN_W "the main window")
    wait_for $TIMEOUT eval '[ "$(heard)" -gt 0 ]' || fail "the listener heard nothing of the program"
    result=$(draw "$main") # Indian ticked, the focus on Find My Good luck Symbol
    when_active "$result" alt+b
    cycles 5
    local alive
    alive=$(rss_kib)
    echo "   $(heard) events heard; $alive KiB resident with the bus alive"
    kill -STOP "$A11Y_DAEMON"
    cycles 10
    local before after
    before=$(rss_kib)
    cycles 40
    after=$(rss_kib)
    kill -CONT "$A11Y_DAEMON"
    echo "   bus stopped: $before KiB resident after 10 draws, $after KiB after 40 more"
    if ldd "$(command -v "${app_command[0]}")" | grep libasan >/dev/null; then
        echo "   not measured: the address sanitizer holds on to freed memory; the release build measures"
    else
        [ $((after - before)) -lt 4096 ] || fail "40 draws with the bus stopped took $((after - before)) KiB more"
    fi
    leave "$(await $MAIN_W "the main window")"
    unset DBUS_SESSION_BUS_ADDRESS
}

for case in "${CASES[@]}"; do
    fresh_session
    : >"$WORK/app.log"
    case "$case" in
    small_screen) SCREEN=640x480x24 ;;
    scaled_screen) SCREEN=1920x1080x24 ;;
    *) SCREEN=1280x1024x24 ;;
    esac
    start_x >/dev/null
    "$case"
    stop_x
done
echo "faults: passed"
