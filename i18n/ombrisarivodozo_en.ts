<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cavallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>a card: its value, then its suit, as in &quot;7 of swords&quot; or &quot;Re of coins&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardNameInText</name>
    <message>
        <source>Ace of coins</source>
        <extracomment>a card inside a sentence, as in &quot;Turned %1&quot;; give it the article and the form that the sentence needs, in lower case unless the language capitalises it there</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 of coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 of coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 of coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 of coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 of coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 of coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fante of coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cavallo of coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re of coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 of swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 of swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 of swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 of swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 of swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 of swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fante of swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cavallo of swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re of swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 of cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 of cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 of cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 of cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 of cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 of cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fante of cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cavallo of cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re of cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fante of clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cavallo of clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re of clubs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardPlace</name>
    <message>
        <source>Face-down card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, row %1, card %2</source>
        <extracomment>after a card&apos;s name: where it lies in the pyramid, row 1 at the top</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, in the waste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, picked up</source>
        <extracomment>after a card&apos;s name: the card picked up by Space, to be put on its partner</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of waste: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of waste: %1, on %2</source>
        <extracomment>the top card of the waste, then the card right beneath it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Stock, %n card(s)</source>
        <extracomment>the stock and how many cards it holds</extracomment>
        <translation>
            <numerusform>Stock, %n card</numerusform>
            <numerusform>Stock, %n cards</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s number for the error</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsFile</name>
    <message>
        <source>%1</source>
        <comment>reading</comment>
        <extracomment>the error box at start when the statistics could not be read; %1 is the system&apos;s reason, as in &quot;Read beyond end of file&quot;. A language may say what failed and name the file, statistiche.dat, whose name is the same in every language</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <comment>writing</comment>
        <extracomment>the error box when the statistics could not be saved; %1 is the system&apos;s reason, as in &quot;Disk full&quot;. A language may say what failed and name the file, statistiche.dat</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source> Eliminated: %1</source>
        <extracomment>a panel of the status bar, 90 pixels wide; its leading space keeps the text off the edge</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Remains: %1</source>
        <extracomment>the face-down cards on the table: the pyramid&apos;s cards not yet turned and the stock&apos;s cards, 33 after the deal; not the cards left in play</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> In pack: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Turns: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Time: %1</source>
        <extracomment>the game&apos;s clock, as in &quot; Time: 0.05.12&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File</source>
        <extracomment>the first menu, holding a new game and quitting; it may be named after the game</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>the menu item that quits the program</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <extracomment>the help menu, a question mark in every language that has one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the menu item that opens the help window; the same word as that window&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset statistics?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>Version %1 - 2007</source>
        <extracomment>About&apos;s version line; %1 is the file&apos;s version, as in &quot;1.0.0.1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ombrisa Rivodozo is free software: you may copy it, change it and pass it on under the terms of the GNU General Public License, version 3 or any later version.

It comes with no warranty of any kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>the About window as a screen reader names it; %1 is the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email inviata da %1</source>
        <extracomment>the subject of the mail to the program&apos;s maker; %1 is the program&apos;s title. Keep it free of &quot;&amp;&quot;, &quot;#&quot; and &quot;?&quot;: it goes into the mail link as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormStatistiche</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games lost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n eliminated</source>
        <extracomment>a row of the grid: games that ended with this many cards eliminated; English has one form for every number, &quot;1 eliminated&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>how many games ended so; English has one form for every number, &quot;1 times&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n time(s)</source>
        <extracomment>a row&apos;s count as a listener hears it, &quot;1 time&quot;, &quot;3 times&quot;</extracomment>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games won: %1, games lost: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormTable</name>
    <message>
        <source>You win !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victory</source>
        <extracomment>what a screen reader calls the picture shown after a win</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn!</source>
        <extracomment>the button that puts the waste back on the stock, face down</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>%1 link</source>
        <extracomment>what a listener hears as Tab reaches a link of the help text: its words, then this</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the help window&apos;s name while its file gives none; the same word as the menu item &quot;Help&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <extracomment>the hint shown in the empty search field of the help&apos;s index; keep it short, the field is about 25 letters wide</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &quot;%1&quot; could not be read, or holds no topics.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &quot;%1&quot; could not be found. It was looked for in these folders:&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNarrator</name>
    <message>
        <source> and </source>
        <extracomment>joins the cards of a pair, or the places a move uncovered</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, card %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game counted as lost, new game dealt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game dealt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turned %1</source>
        <extracomment>a face-down card of the pyramid turned face up</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Eliminated %1, %2 of %3</source>
        <extracomment>%1: the card or the two cards taken away (the count picks the form); %2 of %3: how many cards are out of play, of the whole deck</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, uncovered %1</source>
        <extracomment>the face-down cards a move freed, by their places (the count picks the form)</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <extracomment>a card picked up by Space, to be put on its partner; %1 is the card inside a sentence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 put down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a pair: %1</source>
        <extracomment>%1 is the news of the card put down, as in &quot;7 of swords put down&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not go alone</source>
        <extracomment>Enter on a card that is not a Re: only a Re is eliminated alone; %1 is the card inside a sentence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space picks up face-up cards only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing further left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing further right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing further up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing further down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game yet: F2 deals a new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game won: F2 deals a new game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStatusPanel</name>
    <message>
        <source>status</source>
        <extracomment>what a screen reader calls a panel of the status bar</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
