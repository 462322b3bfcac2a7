#!/usr/bin/python3
"""The installed program in the user's language, read as a screen reader reads it.

One session per locale, each on a virtual X display with a window manager, a
private session bus and the accessibility bus on it, the installed program
started from its desktop entry's Exec line with only LANG set, its update
question due:

  - ja_JP.UTF-8 and ar_EG.UTF-8: the update question's Yes and No, the main
    window's tradition boxes, its button and its menus are in Japanese or
    Arabic script; under Arabic the window is mirrored: the column of four
    tradition boxes lies right of the column of three and the File menu at the
    right end of the menu bar; a draw shows a description in that script; the
    refer-a-friend form refuses the untouched form with a message in that
    script, accepts a filled one, and the address the browser gets carries
    what was typed and the translated message box text;
  - de_DE.UTF-8 (a language the program has no translation of) and C.UTF-8:
    every one of those texts is the English, word for word.

usage: l10n.py [--cmake CMAKE] --build-dir DIR --catalog-texts PROGRAM --site-address URL
       l10n.py --prefix DIR --catalog-texts PROGRAM --site-address URL

Every wait has a deadline; whatever the test started is stopped by its process
id when it ends. Exits 1 when a check failed. The translated sessions need
the translations: where a text is left in English they fail.
"""

import json
import os
import subprocess
import sys
import unicodedata
import urllib.parse

from atspisession import *  # noqa: F401,F403  the session, the waits and the reading

SCRIPTS = {"ja_JP.UTF-8": ("CJK", "HIRAGANA", "KATAKANA"), "ar_EG.UTF-8": ("ARABIC",)}
ENGLISH = ("de_DE.UTF-8", "C.UTF-8")


def in_script(text, locale):
    """Whether the text is written in the locale's script, not in English."""
    words = SCRIPTS[locale]
    return any(any(word in unicodedata.name(c, "") for word in words) for c in text)


def check_text(text, locale, english, what):
    if locale in SCRIPTS:
        return check(in_script(text, locale), "%s is not in the script of %s: %r" % (what, locale, text))
    return check(text == english, "%s is %r, not the English %r" % (what, text, english))


def settle_question(app, locale):
    step("reading the update question")
    alert = poll(lambda: next(iter(alerts(app)), None), "the update question did not appear")
    buttons = [b.get_name() for b in named(alert, "push button")]
    check(len(buttons) == 2, "the update question has the buttons %s" % buttons)
    for button, english in zip(sorted(buttons, key=lambda b: b != buttons[0]), ("Yes", "No")):
        check_text(button, locale, english, "the question's button")
    return alert


def check_main(session, app, locale):
    step("reading the main window")
    main = poll(lambda: next((w for w in windows(app) if named(w, "check box")), None),
                "the main window did not appear")
    boxes = named(main, "check box")
    check(len(boxes) == 7, "the main window has %d tradition boxes" % len(boxes))
    if locale in SCRIPTS:
        for box in boxes:
            check_text(box.get_name(), locale, None, "the tradition box %r" % box.get_name())
    else:
        check(sorted(b.get_name() for b in boxes) == sorted(CAPTIONS),
              "the tradition boxes read %s" % [b.get_name() for b in boxes])
    buttons = [b for b in named(main, "push button") if showing(b)]
    check(len(buttons) == 1, "the main window shows %d buttons" % len(buttons))
    if buttons:
        check_text(buttons[0].get_name(), locale, "Find My Good luck Symbol", "the draw button")
    bar = next((a for a in descendants(main) if a.get_role_name() == "menu bar"), None)
    require(bar is not None, "the main window has no menu bar")
    items = [i for i in children(bar) if showing(i)]
    for item, english in zip(items, ("File", "Help", "Donate")):
        check_text(item.get_name(), locale, english, "the menu")
    if locale == "ar_EG.UTF-8":
        step("checking the mirrored main window")
        # Two columns: split the boxes' centres where the gap between them is widest.
        centres = sorted(extents(b).x + extents(b).width // 2 for b in boxes)
        gap = max(range(1, len(centres)), key=lambda i: centres[i] - centres[i - 1])
        left, right = centres[:gap], centres[gap:]
        check(len(right) == 4 and len(left) == 3,
              "the column of four boxes is not right of the column of three: %s | %s" % (left, right))
        check(extents(items[0]).x == max(extents(i).x for i in items),
              "the File menu is not at the right end of the menu bar")
    else:
        check(extents(items[0]).x == min(extents(i).x for i in items), "the File menu is not first from the left")
    return main, boxes


def draw(session, app, main, boxes, locale, english_texts):
    step("drawing a Native American symbol")
    # From the draw button Tab reaches the Native American box first.
    press_until(session, ["Tab"], lambda: focused(main).get_role_name() == "check box",
                "Tab did not reach a tradition box")
    press_until(session, ["space"], lambda: any(has(b, Atspi.StateType.CHECKED) for b in boxes),
                "Space did not tick the box")
    press_until(session, ["shift+Tab"], lambda: focused(main).get_role_name() == "push button",
                "Shift+Tab did not go back to the draw button")
    result = press_until(session, ["Return"], lambda: next((w for w in windows(app) if w is not None
                                                              and len(named(w, "push button")) >= 9), None),
                         "the draw showed no result window")
    labels = [a.get_name() for a in named(result, "label") if showing(a)]
    description = max(labels, key=len, default="")
    if locale in SCRIPTS:
        # The name and its description, the longer of the two; some descriptions are a single short sentence.
        check(len(labels) >= 2 and in_script(description, locale) and description not in english_texts.values(),
              "the result window shows no description in the script of %s: %r" % (locale, labels))
    else:
        check(description in english_texts.values(), "the description is not the English one: %r" % description)
    step("closing the result window")
    press_until(session, ["Escape"], lambda: not any(len(named(w, "push button")) >= 9 for w in windows(app)),
                "Esc did not close the result window")


def check_form(session, app, locale, urls):
    step("refusing the untouched refer-a-friend form")
    farewell = poll(lambda: next((w for w in windows(app) if len(named(w, "text")) >= 4), None),
                    "the farewell window did not appear")
    wait_active(farewell, "the farewell window never took the keyboard")
    boxes = named(farewell, "text")  # in reading order: name, e-mail, friend's name, friend's e-mail, message
    submit = max((b for b in named(farewell, "push button") if showing(b)), key=lambda b: extents(b).y)
    Atspi.Component.grab_focus(submit)
    poll(lambda: has(submit, Atspi.StateType.FOCUSED), "the submit button did not take the focus")
    key(session, "space")
    alert = poll(lambda: next(iter(alerts(app)), None), "the untouched form was not refused")
    message = " ".join(label.get_name() for label in named(alert, "label") if label.get_name())
    check_text(message, locale, "Please Enter Proper Email Address", "the form's complaint")
    press_until(session, ["Return"], lambda: not alerts(app), "the complaint did not go away")

    step("filling and sending the form")
    typed = ["Ann Lee", "ann@example.com", "Bo", "bo@example.org"]
    for box, text in zip(boxes, typed):
        Atspi.Component.grab_focus(box)
        poll(lambda: has(box, Atspi.StateType.FOCUSED) and text_of(box) == "", "the box kept its placeholder")
        type_text(session, text)
        poll(lambda: text_of(box) == text, "typing did not reach the box: %r" % text_of(box))
    before = open(urls).read()
    Atspi.Component.grab_focus(submit)
    poll(lambda: has(submit, Atspi.StateType.FOCUSED), "the submit button did not take the focus")
    key(session, "space")
    try:
        address = poll(lambda: open(urls).read()[len(before):].strip(), "", timeout=5)
    except Fatal:
        raise Fatal("the filled form opened no page; messages: %s"
                    % [label.get_name() for alert in alerts(app) for label in named(alert, "label")])
    fields = dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(address).query, keep_blank_values=True))
    for name, text in zip(("taf1", "taf2", "taf4", "taf5"), typed):
        check(fields.get(name) == text, "%s carries %r, not what was typed, %r" % (name, fields.get(name), text))
    message = fields.get("taf3", "")
    check(message.endswith("\r\n"), "taf3 does not end with the message box's line break: %r" % message)
    check_text(message[:-2], locale, "Your Message", "the message sent")
    return farewell


def main():
    args = parse_arguments(__doc__)
    missing = check_tools()
    if missing:
        print("FAIL:", missing, file=sys.stderr)
        return 1
    english_texts = json.loads(subprocess.run([args.catalog_texts, "6"], check=True, capture_output=True,
                                              text=True).stdout)

    def session_in(locale):
        def walk(session):
            command, exec_line, urls = start_installed(session, args)
            for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"):
                session.env.pop(variable, None)
            session.env["LANG"] = locale
            # Two weeks and more since the last question: it comes at start-up.
            settings = os.path.join(session.env["XDG_CONFIG_HOME"], "qv-orbalin")
            os.makedirs(settings)
            with open(os.path.join(settings, "qv-orbalin.ini"), "w") as ini:
                ini.write("[Settings]\nDuration=2020-01-01\n")
            step("starting Xvfb, openbox, a session bus and the accessibility bus")
            start_display(session)
            start_buses(session)
            Atspi.set_timeout(3000, -1)
            step("starting '%s' with LANG=%s" % (exec_line, locale))
            session.app = session.start("app", command, env=session.env)
            app = find_application(session.app.pid)
            settle_question(app, locale)
            # No: Esc is the question's cancel button.
            press_until(session, ["Escape"], lambda: not alerts(app), "Esc did not answer the question")
            main_window, boxes = check_main(session, app, locale)
            wait_active(main_window, "the main window never became active")
            draw(session, app, main_window, boxes, locale, english_texts)
            check_form(session, app, locale, urls)
            step("closing the farewell window")
            key(session, "alt+F4")
            try:
                status = session.app.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                raise Fatal("the program did not end")
            check(status == 0, "the program ended with status %d" % status)
        return walk

    locale = os.environ.get("QVO_L10N_LOCALE")
    if locale:
        return run("l10n-" + locale, session_in(locale))
    # Each locale in a process of its own: libatspi keeps to the first
    # accessibility bus it meets.
    status = 0
    for locale in ("ja_JP.UTF-8", "ar_EG.UTF-8") + ENGLISH:
        status |= subprocess.run([sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                                 env=dict(os.environ, QVO_L10N_LOCALE=locale)).returncode
    return 1 if status else 0


if __name__ == "__main__":
    sys.exit(main())
