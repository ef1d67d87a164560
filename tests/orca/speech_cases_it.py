# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca speaks in Italian as an Italian player plays the game: the table that
check_speech.py plays with Orca, speech-dispatcher and the game under LOCALE, Orca with an
Italian voice and its own words (roles, key names) in Italian.

The rows have the form of speech_cases.py's, whose Then, Once, START and ANY they use;
news("NAME") is the news of that name as docs/news_it.tsv words it. The deal is the first of
speech_cases.py's (SEED 1): row 7 begins with 2 di coppe and Cavallo di spade, and the first
card drawn is l'asso di spade."""

import importlib.util
import re
from pathlib import Path

HERE = Path(__file__).resolve().parent
_english = importlib.util.spec_from_file_location("speech_cases_en", HERE / "speech_cases.py")
_cases = importlib.util.module_from_spec(_english)
_english.loader.exec_module(_cases)
Then, Once, START, ANY = _cases.Then, _cases.Once, _cases.START, _cases.ANY

LOCALE = "it_IT.UTF-8"
SEED = _cases.SEED


NEWS = _cases._news_table("news_it.tsv")


def news(name):
    """The news of that name, as the Italian table words it, for a regular expression."""
    return re.escape(NEWS[name])


# Back in the game's window from another: its name, and the stock where the focus was.
BACK = r"Ombrisa Rivodozo.* \| Mazzo, 1\d carte"

CASES = [
    (START, r"Ombrisa Rivodozo.* \| " + news("no-game")),
    ("F2", Then(news("dealt"), r"Mazzo, 12 carte")),
    ("Return", r"In cima allo scarto: l'asso di spade"),
    ("Tab", r"2 di coppe, riga 7, carta 1"),
    ("Right", r"Cavallo di spade, riga 7, carta 2"),
    ("space", r"Preso il cavallo di spade"),
    ("Left space", r"Posato il cavallo di spade: non fa dieci"),
    ("Right space", r"Preso il cavallo di spade"),
    ("shift+Tab shift+Tab", r"In cima allo scarto: l'asso di spade"),
    ("space", Then(r"Eliminati il cavallo di spade e l'asso di spade, 2 su 40", r"Mazzo, 11 carte")),
    ("c", r"Eliminate: 2, Coperte: \d+, Nel mazzo: 11, Giri: 0, Tempo: "),
    # The statistics window, with its record and its first row, in Italian.
    ("F3", r"Statistiche.*Vittorie: 0, sconfitte: 0.*40 eliminate, \| nessuna volta"),
    ("Escape", BACK),
    # The mouse's moves are heard in the same words as the keys'.
    ("mouse click ^Mazzo", r"In cima allo scarto: il 5 di spade"),
    # A reset, answered Sì (the default button), with Qt's own button in Italian.
    ("F4", r"Conferma.*S[iì]"),
    ("Return", news("statistics-reset")),
]
