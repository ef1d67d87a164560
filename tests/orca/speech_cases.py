# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca speaks as the game is played by keys and by the mouse: the table that
check_speech.py plays.

Each row of CASES is one step, in the order played: (KEYS, EXPECTED).
KEYS: xdotool key names pressed in turn, such as "Tab", "shift+Tab", "Return", "space",
"Right", "F2", "Escape" or "Return space"; or a mouse action on places named by a regular
expression of their accessible names: "mouse click NAME", "mouse click*3 NAME" (three clicks
apart), "mouse dclick NAME", "mouse drag NAME => NAME"; START checks what is spoken as the
window comes up instead.
EXPECTED: a regular expression searched in the step's speech, every text Orca spoke after the
keys joined by " | " (a key echo such as "tab " is one of them, and Orca says the role,
"image", after a card's name); news("NAME") is the news of that name as docs/news.tsv, the
table that the README, the help and the manual page show, words it; "!" before an
expression: must not be heard; Then(NEWS, PLACE): what the key did and where the focus lands,
each heard once, in the order the Orca that listens puts them; Once(TEXT): heard exactly
once; a tuple of them: all must hold; ANY: nothing checked.
The step waits for every text it expects to be heard.
SEED deals the first game (F2) from that seed, as the deck tests' DeckOf(SEED) does: its row 7
begins with 2 of cups and Cavallo of swords, and the first card drawn is Ace of swords. The
second deal follows from the same seed: its row 7 is 6 of cups, Cavallo of coins, 2 of coins,
Re of swords, Ace of clubs, 4 of clubs and Re of cups, its stock Cavallo of clubs, 3 of coins,
3 of swords, Cavallo of swords, 2 of swords, Ace of coins, Re of coins, Ace of swords, 2 of
cups, Fante of cups, 7 of clubs and 7 of swords, and the first card it turns 7 of coins."""

import re
from pathlib import Path

START = "(start)"


def _news_table(name="news.tsv"):
    """The examples of docs/news.tsv, the table of what a listener hears, or of another
    language's table in docs/, by name."""
    table = Path(__file__).resolve().parents[2] / "docs" / name
    rows = [line.split("\t") for line in table.read_text(encoding="utf-8").splitlines()
            if line.strip() and not line.startswith("#")]
    return {name: example for name, _, example in rows}


NEWS = _news_table()


def news(name):
    """The news of that name, as the table words it, for a regular expression."""
    return re.escape(NEWS[name])



class Then:
    """NEWS, what a key did, and PLACE, where the focus lands after it: each heard once. Orca 43
    speaks them in that order; Orca 48 speaks the place first, as it takes the focus ahead of
    an application's announcements."""

    def __init__(self, news, place):
        self.news, self.place = news, place

    def order(self, orca_version):
        """The two texts in the order the given Orca speaks them."""
        return (self.news, self.place) if orca_version < 44 else (self.place, self.news)


class Once:
    """TEXT heard exactly once."""

    def __init__(self, text):
        self.text = text


ANY = "-"
NO_HINT = "!" + news("no-game")  # the hint before the first game is never heard again
# Back in the game's window from another: Orca 43 names its role, Orca 48 not always, and
# Orca 48 may echo the key that closed the other window in between.
BACK = r"Ombrisa Rivodozo( frame)?\.?( \| escape)? \| Stock, 1\d cards"

SEED = 1

CASES = [
    (START, r"Ombrisa Rivodozo frame\.? \| " + news("no-game")),
    ("Tab", news("no-game")),
    ("F2", (Then(news("dealt"), r"Stock, 12 cards"), NO_HINT)),
    ("Return", r"Top of waste: Ace of swords"),
    # A face-up card says where it lies in its row.
    ("Tab", r"2 of cups, row 7, card 1"),
    ("Right", r"Cavallo of swords, row 7, card 2"),
    ("space", r"Cavallo of swords picked up"),
    ("Left", r"2 of cups, row 7"),
    ("space", r"Not a pair: Cavallo of swords put down"),
    ("Return", r"2 of cups does not go alone"),
    ("Down", r"Nothing further down"),
    ("Right space", r"Cavallo of swords, row 7.*Cavallo of swords picked up"),
    ("Escape", r"Cavallo of swords put down"),
    ("space", r"Cavallo of swords picked up"),
    ("shift+Tab shift+Tab", r"Top of waste: Ace of swords"),
    ("space", Then(r"Eliminated Cavallo of swords and Ace of swords, 2 of 40", r"Stock, 11 cards")),
    ("Tab Tab", r"6 of cups, row 7"),
    ("space", r"6 of cups picked up"),
    ("Tab Tab Tab Tab", r"4 of cups, row 7"),
    # The pair frees the face-down card that the Cavallo and the 6 covered, and the focus goes
    # to it.
    ("space", Then(r"Eliminated 6 of cups and 4 of cups, 4 of 40, uncovered row 6, card 2",
                   r"Face-down card, row 6, card 2")),
    # Four cards drawn, back on the stock after each: the fourth is a Fante for the 2 of cups.
    ("shift+Tab", r"Stock, 11 cards"),
    ("Return", r"Top of waste: 5 of swords"),
    # The top of the waste names the card beneath it.
    ("shift+Tab Return", r"Top of waste: Ace of cups, on 5 of swords"),
    ("shift+Tab Return", r"Top of waste: 2 of swords"),
    ("shift+Tab Return", r"Top of waste: Fante of clubs"),
    ("Tab Tab", r"2 of cups, row 7"),
    ("space", r"2 of cups picked up"),
    ("shift+Tab shift+Tab", r"Top of waste: Fante of clubs"),
    # Two face-down cards of one row, told apart; Enter turns one, which is then named as a
    # card face up, with no role word, as it was face down.
    ("space", (Then(r"Eliminated 2 of cups and Fante of clubs, 6 of 40, uncovered row 6, card 1",
                    r"Face-down card, row 6, card 1"), "!button")),
    ("Tab", r"Face-down card, row 6, card 2"),
    ("Return", r"Turned 7 of cups"),
    ("shift+Tab Tab", (r"7 of cups, row 6, card 2", "!button")),
    # The rest of the stock, then "Turn!".
    ("shift+Tab shift+Tab shift+Tab Return", r"Top of waste: 3 of coins"),
    ("shift+Tab Return", r"Top of waste: Cavallo of cups"),
    ("shift+Tab Return", r"Top of waste: Re of swords"),
    ("shift+Tab Return", r"Top of waste: Ace of coins"),
    ("shift+Tab Return", r"Top of waste: 6 of clubs"),
    ("shift+Tab Return", r"Top of waste: 7 of swords"),
    ("shift+Tab Return", r"Top of waste: Re of clubs"),
    ("shift+Tab", r"Turn!"),
    ("Return", r"Stock, 10 cards"),
    # Orca's "Where am I" names the place, and no old news.
    ("KP_Enter", (r"Stock, 10 cards", "!Eliminated")),
    # The statistics window says the games won and lost as it opens, and the selected row; a
    # row reads as a phrase; End, Home and Page Down move the row; Tab stays on the table.
    ("F3", r"Statistics dialog.*Games won: 0, games lost: 0.*40 eliminated, \| none"),
    ("Down", r"39 eliminated, \| none"),
    ("End", r"0 eliminated, \| none"),
    ("Home", r"40 eliminated, \| none"),
    ("Next", r"20 eliminated, \| none"),
    ("Right", (r"none", "!header")),
    ("Tab", ("!Games won", "!Games lost")),
    ("Escape", (BACK, NO_HINT, "!Eliminated")),
    # The help window: the arrows show the topic.
    ("F1", (r"Help frame.*List with \d+ items", "!layered pane")),
    ("Down", r"The cards"),
    # Back to the first topic; Tab goes into its text and on to its links, heard as links, and
    # Enter follows one: the listener hears the topic it shows, with no window name or role
    # word before it.
    ("Up", (r"Ombrisa Rivodozo", "!layered pane")),
    ("Tab Tab", (r"The cards link", "!notification|Help")),
    ("Return", (r"The cards", "!link|notification|Help")),
    # A table of the help reads line by line: each card with its value after it.
    ("Down Down Down Down Down", r"Ace \| 1\b"),
    ("Escape", (BACK, NO_HINT, "!Eliminated")),
    # The About window, from the menu.
    ("alt Left Down Down", r"About"),
    # The About window, every line of it read as it opens; Tab reaches the links and Ok.
    ("Return", r"About Ombrisa Rivodozo dialog Version 0\.7\.0\.10.*no warranty of any kind.*Ok (push )?button"),
    ("Tab", (r"Home Page link", "!Version")),
    ("Tab", r"Tavrek Home Page link"),
    ("Tab", r"Tavrek E-mail link"),
    ("Tab", (r"Ok (push )?button", "!warranty")),
    ("Return", (BACK, NO_HINT, "!Eliminated")),
    # A deal over the unfinished game counts it as lost, and says so.
    ("F2", Then(news("dealt-over-a-game"), r"Stock, 12 cards")),
    # The mouse's moves are heard in the same words as the keys'.
    ("mouse click ^Stock", r"Top of waste: Cavallo of clubs"),
    ("mouse dclick ^Re of swords, row 7", r"Eliminated Re of swords, 1 of 40"),
    ("mouse drag ^Ace of clubs, row 7 => ^Cavallo of coins, row 7",
     r"Eliminated Ace of clubs and Cavallo of coins, 3 of 40, uncovered row 6, card 4"),
    ("mouse click ^Face-down card, row 6, card 4", r"Turned 7 of coins"),
    ("mouse click*6 ^Stock", r"Top of waste: Re of coins, on Ace of coins"),
    ("mouse dclick ^Top of waste", r"Eliminated Re of coins, 4 of 40"),
    ("mouse click*3 ^Stock", r"Top of waste: Fante of cups, on 2 of cups"),
    ("mouse dclick ^Top of waste", r"Eliminated 2 of cups and Fante of cups, 6 of 40"),
    # The last card drawn takes the stock away, where the focus was: the focus goes to the
    # nearest place, the card drawn.
    ("mouse click*2 ^Stock", r"Top of waste: 7 of swords, on 7 of clubs"),
    # "Turn!" takes the focus's place away too: the focus lands on the stock, which says it once.
    ("mouse click ^Turn!$", Once(r"Stock, 9 cards")),
    # T says the table at a glance, C its counters; neither moves the focus.
    ("t", r"Stock, 9 cards; 7 of coins, row 6, card 4; 6 of cups, row 7, card 1; .*; "
          r"Re of cups, row 7, card 7; Eliminated: 6, Remains: 29, In pack: 9, Turns: 1, Time: "),
    ("c", (r"Eliminated: 6, Remains: 29, In pack: 9, Turns: 1, Time: ", "!row 7")),
    # A reset, answered Yes (the default button), is heard. Orca 48 reads no label of fewer
    # than three words in a dialog, so only Orca 43 says the question.
    ("F4", r"Confirm.*Yes (push )?button"),
    ("Return", news("statistics-reset")),
]
