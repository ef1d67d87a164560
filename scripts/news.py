#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the table of what a listener hears, docs/news.tsv, into the README, the help and the
manual page, each between its own two marker lines, and its Italian, docs/news_it.tsv, into
the Italian help and manual page; with --check, writes nothing and says which of them differ
from their table, or whether the two tables name different phrases (exit status 1).

    news.py [--check]"""

import html
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLES = {"en": ROOT / "docs" / "news.tsv", "it": ROOT / "docs" / "news_it.tsv"}
NOTE = "written by scripts/news.py from docs/news.tsv"
NOTE_IT = "written by scripts/news.py from docs/news_it.tsv"
HEADINGS = {"en": ("When", "You hear"), "it": ("Quando", "Si sente")}


def rows(language):
    """(name, when, example) for each row of the language's table."""
    found = []
    for line in TABLES[language].read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, when, example = line.split("\t")
        found.append((name, when, example))
    return found


def markdown(table):
    lines = ["| When | A listener hears |", "|---|---|"]
    lines += [f'| {when} | "{example}" |' for _, when, example in table]
    return lines


def help_html(language):
    def render(table):
        when_heading, heard_heading = HEADINGS[language]
        lines = ["<table>", f"<tr><th>{when_heading}</th><th>{heard_heading}</th></tr>"]
        lines += [f"<tr><td>{html.escape(when, quote=False)}</td>"
                  f"<td>\"{html.escape(example, quote=False)}\"</td></tr>"
                  for _, when, example in table]
        return lines + ["</table>"]
    return render


def roff(text):
    """Text for a manual page: backslashes escaped, straight quotes as typographic ones."""
    text = text.replace("\\", "\\e")
    out, opening = [], True
    for c in text:
        if c == '"':
            out.append("\\(lq" if opening else "\\(rq")
            opening = not opening
        else:
            out.append(c)
    return "\\&" + "".join(out)


def manual(table):
    lines = []
    for _, when, example in table:
        lines += [".TP", roff(when), roff(f'"{example}"')]
    return lines


TARGETS = [
    ("en", ROOT / "README.md", f"<!-- news: {NOTE} -->", "<!-- /news -->", markdown),
    ("en", ROOT / "assets" / "help" / "ombrisarivodozo.hlp", f"<!-- news: {NOTE} -->",
     "<!-- /news -->", help_html("en")),
    ("en", ROOT / "desktop" / "ombrisarivodozo.6.in", f'.\\" news: {NOTE}', '.\\" /news', manual),
    ("it", ROOT / "assets" / "help" / "ombrisarivodozo_it.hlp", f"<!-- news: {NOTE_IT} -->",
     "<!-- /news -->", help_html("it")),
    ("it", ROOT / "desktop" / "ombrisarivodozo.it.6.in", f'.\\" news: {NOTE_IT}', '.\\" /news',
     manual),
]


def rewritten(path, begin, end, render, table):
    """The file's text with the lines between its markers replaced by the table."""
    lines = path.read_text(encoding="utf-8").split("\n")
    try:
        first, last = lines.index(begin), lines.index(end)
    except ValueError:
        sys.exit(f"{path.relative_to(ROOT)}: no lines {begin!r} and {end!r}")
    return "\n".join(lines[:first + 1] + render(table) + lines[last:])


def main():
    if sys.argv[1:] not in ([], ["--check"]):
        sys.exit(__doc__)
    check = sys.argv[1:] == ["--check"]
    tables = {language: rows(language) for language in TABLES}
    names = {language: [row[0] for row in table] for language, table in tables.items()}
    if names["it"] != names["en"]:
        print("docs/news_it.tsv does not name the phrases of docs/news.tsv in their order")
        return 1
    stale = []
    for language, path, begin, end, render in TARGETS:
        text = rewritten(path, begin, end, render, tables[language])
        if text != path.read_text(encoding="utf-8"):
            stale.append(str(path.relative_to(ROOT)))
            if not check:
                path.write_text(text, encoding="utf-8")
    if check and stale:
        print("not as docs/news.tsv or docs/news_it.tsv says (python3 scripts/news.py writes it "
              "in): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
