#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the table of what a listener hears, docs/news.tsv, into the README, the help and the
manual page, each between its own two marker lines; with --check, writes nothing and says
which of them differ from the table (exit status 1).

    news.py [--check]"""

import html
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLE = ROOT / "docs" / "news.tsv"
NOTE = "written by scripts/news.py from docs/news.tsv"


def rows():
    """(when, example) for each row of the table."""
    found = []
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, when, example = line.split("\t")
        found.append((when, example))
    return found


def markdown(table):
    lines = ["| When | A listener hears |", "|---|---|"]
    lines += [f'| {when} | "{example}" |' for when, example in table]
    return lines


def help_html(table):
    lines = ["<table>", "<tr><th>When</th><th>You hear</th></tr>"]
    lines += [f"<tr><td>{html.escape(when, quote=False)}</td>"
              f"<td>\"{html.escape(example, quote=False)}\"</td></tr>" for when, example in table]
    return lines + ["</table>"]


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
    for when, example in table:
        lines += [".TP", roff(when), roff(f'"{example}"')]
    return lines


TARGETS = [
    (ROOT / "README.md", f"<!-- news: {NOTE} -->", "<!-- /news -->", markdown),
    (ROOT / "assets" / "help" / "ombrisarivodozo.hlp", f"<!-- news: {NOTE} -->", "<!-- /news -->",
     help_html),
    (ROOT / "desktop" / "ombrisarivodozo.6.in", f'.\\" news: {NOTE}', '.\\" /news', manual),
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
    table = rows()
    stale = []
    for path, begin, end, render in TARGETS:
        text = rewritten(path, begin, end, render, table)
        if text != path.read_text(encoding="utf-8"):
            stale.append(str(path.relative_to(ROOT)))
            if not check:
                path.write_text(text, encoding="utf-8")
    if check and stale:
        print("not as docs/news.tsv says (python3 scripts/news.py writes it in): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
