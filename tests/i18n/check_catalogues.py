#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the catalogues of i18n/ against the program's sources: lupdate, run on copies, finds
in each catalogue exactly the texts the sources have (none missing, none left over); every
catalogue but the English one translates every text, keeping its placeholders (%1, %n) and its
leading space. Exit status 1 with the faults found.

    check_catalogues.py --lupdate LUPDATE --root SOURCE_FOLDER"""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

SOURCE_FOLDERS = ["about", "app", "stats", "table", "toolkit"]
PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def messages(path):
    """{(context, source, comment): message element} of a catalogue."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"), message.findtext("comment") or "")] = message
    return found


def refreshed(lupdate, root, catalogue, folder):
    """The catalogue as lupdate makes it from the sources now, written into the folder."""
    copy = Path(folder) / catalogue.name
    shutil.copy(catalogue, copy)
    sources = sorted(str(path) for name in SOURCE_FOLDERS
                     for pattern in ("*.cpp", "*.h") for path in (root / name).glob(pattern))
    run = subprocess.run([lupdate, "-locations", "none", "-no-obsolete", *sources, "-ts", str(copy)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"lupdate failed: {run.stdout}{run.stderr}")
    return copy


def translation_faults(key, message):
    """What is wrong with one message's translation."""
    context, source, _ = key
    translation = message.find("translation")
    kind = translation.get("type") if translation is not None else "missing"
    if kind is not None:
        return [f"{context}: {source!r} is {kind}"]
    forms = ([form.text or "" for form in translation.iter("numerusform")]
             if message.get("numerus") == "yes" else [translation.text or ""])
    faults = []
    wanted = set(PLACEHOLDER.findall(source))
    for form in forms:
        if not form.strip():
            faults.append(f"{context}: {source!r} has an empty translation")
            continue
        have = set(PLACEHOLDER.findall(form))
        # A singular form may say "one" in words rather than %n.
        if have != wanted and have | {"%n"} != wanted:
            faults.append(f"{context}: {source!r} -> {form!r}: placeholders {sorted(have)}, "
                          f"not {sorted(wanted)}")
        if source.startswith(" ") != form.startswith(" "):
            faults.append(f"{context}: {source!r} -> {form!r}: the leading space differs")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--root", required=True, type=Path)
    options = parser.parse_args()
    catalogues = sorted((options.root / "i18n").glob("ombrisarivodozo_*.ts"))
    faults = []
    if not any(catalogue.name == "ombrisarivodozo_it.ts" for catalogue in catalogues):
        faults.append("no Italian catalogue in i18n/")
    with tempfile.TemporaryDirectory() as folder:
        for catalogue in catalogues:
            held = messages(catalogue)
            current = messages(refreshed(options.lupdate, options.root, catalogue, folder))
            for key in sorted(current.keys() - held.keys()):
                faults.append(f"{catalogue.name}: not in the catalogue: {key[0]}: {key[1]!r}")
            for key in sorted(held.keys() - current.keys()):
                faults.append(f"{catalogue.name}: no longer in the program: {key[0]}: {key[1]!r}")
            if catalogue.name == "ombrisarivodozo_en.ts":
                continue  # English: only the plural forms, the rest stays as the source says
            for key, message in sorted(held.items()):
                faults += [f"{catalogue.name}: {fault}" for fault in translation_faults(key, message)]
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(catalogues)} catalogues, every text translated")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
