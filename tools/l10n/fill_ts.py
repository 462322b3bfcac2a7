#!/usr/bin/env python3
"""Puts translations written as JSON into a Qt Linguist translation source.

    fill_ts.py TS-FILE [--catalog CATALOG.json] [--ui UI.json] [--pseudo]

TS-FILE is translations/qv-orbalin_<language>.ts, brought up to date with the
sources first (the update_translations build target).

CATALOG.json is a list of the symbols, each {"tradition", "name", "name_tr",
"description", "description_tr"}: the English name and description exactly
as the program holds them, and their translations. Two descriptions are
another symbol's paragraph with a label in front of it ("Bat" shows the
paragraph of "Fu Symbol", "Crossed Arrows" that of "Broken Arrow"); the
program translates the label and the paragraph apart, so the label's
translation is taken from the whole translated description, less the
translation of the paragraph it shares.

UI.json is a list of the interface texts, each {"context", "source",
"translation"}, as listed for the translators (ui-strings.json).

--pseudo fills every message with its own text in marks, "‹...›", to try the
program's translation machinery before any translation is there.

Every message given a translation is marked finished. The script reports
texts of the JSON that match no message, messages still without translation,
and translations that lose a %1 or an access key of their source. It exits 1
when a message is left unfinished or a translation is unsound. The file is
written back in Qt's own layout (lconvert).
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LCONVERT = shutil.which("lconvert", path="/usr/lib/qt6/bin:" + os.environ.get("PATH", ""))
CONTROL = re.compile(r"[\x00-\x08\x0b-\x1f]")  # what XML cannot carry; Qt writes it as <byte value="x.."/>


def text_of(element):
    """The text of a <source> or <translation>, with <byte> elements read back as characters."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def set_text(element, text):
    for child in list(element):
        element.remove(child)
    pieces = CONTROL.split(text)
    element.text = pieces[0]
    for character, piece in zip(CONTROL.findall(text), pieces[1:]):
        byte = ET.SubElement(element, "byte", value="x%x" % ord(character))
        byte.tail = piece


def context_of(tradition):
    """"Native American" -> "NativeAmericanSymbols", the context of the tradition's names and descriptions."""
    return tradition.replace(" ", "") + "Symbols"


class Source:
    def __init__(self, path):
        self.path = path
        self.tree = ET.parse(path)
        self.messages = {}  # (context, source) -> <message>
        for context in self.tree.getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                self.messages[(name, text_of(message.find("source")))] = message

    def translate(self, context, source, translation):
        message = self.messages.get((context, source))
        if message is None:
            return False
        element = message.find("translation")
        set_text(element, translation)
        element.attrib.pop("type", None)
        return True

    def translation(self, context, source):
        message = self.messages.get((context, source))
        element = message.find("translation") if message is not None else None
        if element is None or element.get("type") in ("unfinished", "obsolete", "vanished"):
            return None
        return text_of(element)

    def labels(self, context):
        """The messages that put a label in front of another symbol's paragraph: "Fu symbol : %1"."""
        return [source for (c, source) in self.messages if c == context and source.endswith("%1")]

    def unfinished(self):
        return [key for key, message in self.messages.items()
                if message.find("translation").get("type") == "unfinished"]

    def write(self, language):
        root = self.tree.getroot()
        if language:
            root.set("language", language)
        root.set("sourcelanguage", "en")
        with tempfile.NamedTemporaryFile("wb", dir=os.path.dirname(os.path.abspath(self.path)), suffix=".ts",
                                         delete=False) as out:
            out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            self.tree.write(out, encoding="utf-8", xml_declaration=False)
            temporary = out.name
        if LCONVERT:
            subprocess.run([LCONVERT, "-locations", "none", "-i", temporary, "-o", temporary], check=True)
        os.replace(temporary, self.path)


def fill_catalog(ts, entries, problems):
    composed = []
    for entry in entries:
        context = context_of(entry["tradition"])
        if entry.get("name_tr") and not ts.translate(context, entry["name"], entry["name_tr"]):
            problems.append("no name '%s' under %s" % (entry["name"], context))
        if not entry.get("description_tr"):
            continue
        if not ts.translate(context, entry["description"], entry["description_tr"]):
            composed.append((context, entry))
    # The descriptions made of a label and another symbol's paragraph, once
    # the paragraphs themselves are in.
    for context, entry in composed:
        for label in ts.labels(context):
            head = label[:-2]
            if not entry["description"].startswith(head):
                continue
            shared = entry["description"][len(head):]
            shared_translation = ts.translation(context, shared)
            whole = entry["description_tr"]
            if shared_translation is None:
                problems.append("%s: the paragraph it shares has no translation" % entry["name"])
            elif whole.count(shared_translation) != 1:
                problems.append("%s: its translation does not hold the translation of the paragraph it shares "
                                "word for word; translate the two alike" % entry["name"])
            else:
                ts.translate(context, label, whole.replace(shared_translation, "%1"))
            break
        else:
            problems.append("no description of '%s' under %s" % (entry["name"], context))


def fill_ui(ts, entries, problems):
    for entry in entries:
        if entry.get("translation") and not ts.translate(entry["context"], entry["source"], entry["translation"]):
            problems.append("no text '%s' under %s" % (entry["source"][:60], entry["context"]))


def check(ts, problems):
    """A translation keeps the %1 of its source, and a caption keeps an access key."""
    for (context, source), message in ts.messages.items():
        translation = ts.translation(context, source)
        if translation is None:
            continue
        if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation)):
            problems.append("%s '%s': the translation does not keep %s" % (context, source[:40],
                                                                           " ".join(re.findall(r"%\d", source))))
        keys = re.sub("&&", "", source).count("&")
        if keys and re.sub("&&", "", translation).count("&") != keys:
            problems.append("%s '%s': the translation has no access key (&)" % (context, source[:40]))
        if context == "QGuiApplication" and translation not in ("LTR", "RTL"):
            problems.append("QT_LAYOUT_DIRECTION must be translated as LTR or RTL, not '%s'" % translation)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("ts")
    parser.add_argument("--catalog")
    parser.add_argument("--ui")
    parser.add_argument("--pseudo", action="store_true")
    args = parser.parse_args()

    ts = Source(args.ts)
    problems = []
    if args.pseudo:
        for (context, source) in ts.messages:
            ts.translate(context, source, "LTR" if context == "QGuiApplication" else "\u2039%s\u203a" % source)
    if args.catalog:
        with open(args.catalog, encoding="utf-8") as f:
            fill_catalog(ts, json.load(f), problems)
    if args.ui:
        with open(args.ui, encoding="utf-8") as f:
            fill_ui(ts, json.load(f), problems)
    check(ts, problems)
    language = re.sub(r"^.*_([a-z]{2,3}(_[A-Z]{2})?)\.ts$", r"\1", os.path.basename(args.ts))
    ts.write(language if language != os.path.basename(args.ts) else None)

    left = ts.unfinished()
    for problem in problems:
        print("%s: %s" % (args.ts, problem), file=sys.stderr)
    by_context = {}
    for context, _ in left:
        by_context[context] = by_context.get(context, 0) + 1
    for context, count in sorted(by_context.items()):
        print("%s: %d unfinished under %s" % (args.ts, count, context), file=sys.stderr)
    print("%s: %d messages, %d unfinished, %d problems" % (args.ts, len(ts.messages), len(left), len(problems)))
    return 1 if problems or left else 0


if __name__ == "__main__":
    sys.exit(main())
