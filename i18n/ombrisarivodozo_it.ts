<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Fante</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Cavallo</source>
        <translation>Cavallo</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>denari</translation>
    </message>
    <message>
        <source>swords</source>
        <translation>spade</translation>
    </message>
    <message>
        <source>cups</source>
        <translation>coppe</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>bastoni</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>a card: its value, then its suit, as in &quot;7 of swords&quot; or &quot;Re of coins&quot;</extracomment>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>CardNameInText</name>
    <message>
        <source>Ace of coins</source>
        <extracomment>a card inside a sentence, as in &quot;Turned %1&quot;; give it the article and the form that the sentence needs, in lower case unless the language capitalises it there</extracomment>
        <translation>l&apos;asso di denari</translation>
    </message>
    <message>
        <source>2 of coins</source>
        <translation>il 2 di denari</translation>
    </message>
    <message>
        <source>3 of coins</source>
        <translation>il 3 di denari</translation>
    </message>
    <message>
        <source>4 of coins</source>
        <translation>il 4 di denari</translation>
    </message>
    <message>
        <source>5 of coins</source>
        <translation>il 5 di denari</translation>
    </message>
    <message>
        <source>6 of coins</source>
        <translation>il 6 di denari</translation>
    </message>
    <message>
        <source>7 of coins</source>
        <translation>il 7 di denari</translation>
    </message>
    <message>
        <source>Fante of coins</source>
        <translation>il fante di denari</translation>
    </message>
    <message>
        <source>Cavallo of coins</source>
        <translation>il cavallo di denari</translation>
    </message>
    <message>
        <source>Re of coins</source>
        <translation>il re di denari</translation>
    </message>
    <message>
        <source>Ace of swords</source>
        <translation>l&apos;asso di spade</translation>
    </message>
    <message>
        <source>2 of swords</source>
        <translation>il 2 di spade</translation>
    </message>
    <message>
        <source>3 of swords</source>
        <translation>il 3 di spade</translation>
    </message>
    <message>
        <source>4 of swords</source>
        <translation>il 4 di spade</translation>
    </message>
    <message>
        <source>5 of swords</source>
        <translation>il 5 di spade</translation>
    </message>
    <message>
        <source>6 of swords</source>
        <translation>il 6 di spade</translation>
    </message>
    <message>
        <source>7 of swords</source>
        <translation>il 7 di spade</translation>
    </message>
    <message>
        <source>Fante of swords</source>
        <translation>il fante di spade</translation>
    </message>
    <message>
        <source>Cavallo of swords</source>
        <translation>il cavallo di spade</translation>
    </message>
    <message>
        <source>Re of swords</source>
        <translation>il re di spade</translation>
    </message>
    <message>
        <source>Ace of cups</source>
        <translation>l&apos;asso di coppe</translation>
    </message>
    <message>
        <source>2 of cups</source>
        <translation>il 2 di coppe</translation>
    </message>
    <message>
        <source>3 of cups</source>
        <translation>il 3 di coppe</translation>
    </message>
    <message>
        <source>4 of cups</source>
        <translation>il 4 di coppe</translation>
    </message>
    <message>
        <source>5 of cups</source>
        <translation>il 5 di coppe</translation>
    </message>
    <message>
        <source>6 of cups</source>
        <translation>il 6 di coppe</translation>
    </message>
    <message>
        <source>7 of cups</source>
        <translation>il 7 di coppe</translation>
    </message>
    <message>
        <source>Fante of cups</source>
        <translation>il fante di coppe</translation>
    </message>
    <message>
        <source>Cavallo of cups</source>
        <translation>il cavallo di coppe</translation>
    </message>
    <message>
        <source>Re of cups</source>
        <translation>il re di coppe</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>l&apos;asso di bastoni</translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation>il 2 di bastoni</translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation>il 3 di bastoni</translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation>il 4 di bastoni</translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation>il 5 di bastoni</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation>il 6 di bastoni</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation>il 7 di bastoni</translation>
    </message>
    <message>
        <source>Fante of clubs</source>
        <translation>il fante di bastoni</translation>
    </message>
    <message>
        <source>Cavallo of clubs</source>
        <translation>il cavallo di bastoni</translation>
    </message>
    <message>
        <source>Re of clubs</source>
        <translation>il re di bastoni</translation>
    </message>
</context>
<context>
    <name>CardPlace</name>
    <message>
        <source>Face-down card</source>
        <translation>Carta coperta</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Mazzo</translation>
    </message>
    <message>
        <source>, row %1, card %2</source>
        <extracomment>after a card&apos;s name: where it lies in the pyramid, row 1 at the top</extracomment>
        <translation>, riga %1, carta %2</translation>
    </message>
    <message>
        <source>, in the waste</source>
        <translation>, nello scarto</translation>
    </message>
    <message>
        <source>, picked up</source>
        <extracomment>after a card&apos;s name: the card picked up by Space, to be put on its partner</extracomment>
        <translation>, in mano</translation>
    </message>
    <message>
        <source>Top of waste: %1</source>
        <translation>In cima allo scarto: %1</translation>
    </message>
    <message>
        <source>Top of waste: %1, on %2</source>
        <extracomment>the top card of the waste, then the card right beneath it</extracomment>
        <translation>In cima allo scarto: %1, sopra %2</translation>
    </message>
    <message numerus="yes">
        <source>Stock, %n card(s)</source>
        <extracomment>the stock and how many cards it holds</extracomment>
        <translation>
            <numerusform>Mazzo, %n carta</numerusform>
            <numerusform>Mazzo, %n carte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>file incompleto</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>disco pieno</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>accesso al file negato</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s number for the error</extracomment>
        <translation>errore di I/O %1</translation>
    </message>
</context>
<context>
    <name>StatsFile</name>
    <message>
        <source>%1</source>
        <comment>reading</comment>
        <extracomment>the error box at start when the statistics could not be read; %1 is the system&apos;s reason, as in &quot;Read beyond end of file&quot;. A language may say what failed and name the file, statistiche.dat, whose name is the same in every language</extracomment>
        <translation>Impossibile leggere le statistiche dal file statistiche.dat: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>writing</comment>
        <extracomment>the error box when the statistics could not be saved; %1 is the system&apos;s reason, as in &quot;Disk full&quot;. A language may say what failed and name the file, statistiche.dat</extracomment>
        <translation>Impossibile salvare le statistiche nel file statistiche.dat: %1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source> Eliminated: %1</source>
        <extracomment>a panel of the status bar, 90 pixels wide; its leading space keeps the text off the edge</extracomment>
        <translation> Eliminate: %1</translation>
    </message>
    <message>
        <source> Remains: %1</source>
        <extracomment>the face-down cards on the table: the pyramid&apos;s cards not yet turned and the stock&apos;s cards, 33 after the deal; not the cards left in play</extracomment>
        <translation> Coperte: %1</translation>
    </message>
    <message>
        <source> In pack: %1</source>
        <translation> Nel mazzo: %1</translation>
    </message>
    <message>
        <source> Turns: %1</source>
        <translation> Giri: %1</translation>
    </message>
    <message>
        <source> Time: %1</source>
        <extracomment>the game&apos;s clock, as in &quot; Time: 0.05.12&quot;</extracomment>
        <translation> Tempo: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File</source>
        <extracomment>the first menu, holding a new game and quitting; it may be named after the game</extracomment>
        <translation>Partita</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>the menu item that quits the program</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Azzera statistiche</translation>
    </message>
    <message>
        <source>?</source>
        <extracomment>the help menu, a question mark in every language that has one</extracomment>
        <translation>?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the menu item that opens the help window; the same word as that window&apos;s name</extracomment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Reset statistics?</source>
        <translation>Vuoi azzerare le statistiche?</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>Version %1 - 2007</source>
        <extracomment>About&apos;s version line; %1 is the file&apos;s version, as in &quot;1.0.0.1&quot;</extracomment>
        <translation>Versione %1 - 2007</translation>
    </message>
    <message>
        <source>Ombrisa Rivodozo is free software: you may copy it, change it and pass it on under the terms of the GNU General Public License, version 3 or any later version.

It comes with no warranty of any kind.</source>
        <translation>Ombrisa Rivodozo è software libero: puoi copiarlo, modificarlo e ridistribuirlo secondo i termini della GNU General Public License, versione 3 o qualsiasi versione successiva.

È fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>the About window as a screen reader names it; %1 is the program&apos;s name</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email inviata da %1</source>
        <extracomment>the subject of the mail to the program&apos;s maker; %1 is the program&apos;s title. Keep it free of &quot;&amp;&quot;, &quot;#&quot; and &quot;?&quot;: it goes into the mail link as it is</extracomment>
        <translation>Email inviata da %1</translation>
    </message>
</context>
<context>
    <name>TFormStatistiche</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Vittorie:</translation>
    </message>
    <message>
        <source>Games lost:</source>
        <translation>Sconfitte:</translation>
    </message>
    <message>
        <source>Eliminated:</source>
        <translation>Carte eliminate:</translation>
    </message>
    <message numerus="yes">
        <source>%n eliminated</source>
        <extracomment>a row of the grid: games that ended with this many cards eliminated; English has one form for every number, &quot;1 eliminated&quot;</extracomment>
        <translation>
            <numerusform>%n eliminata</numerusform>
            <numerusform>%n eliminate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>how many games ended so; English has one form for every number, &quot;1 times&quot;</extracomment>
        <translation>
            <numerusform>%n volta</numerusform>
            <numerusform>%n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n time(s)</source>
        <extracomment>a row&apos;s count as a listener hears it, &quot;1 time&quot;, &quot;3 times&quot;</extracomment>
        <translation>
            <numerusform>%n volta</numerusform>
            <numerusform>%n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna volta</translation>
    </message>
    <message>
        <source>Games won: %1, games lost: %2</source>
        <translation>Vittorie: %1, sconfitte: %2</translation>
    </message>
</context>
<context>
    <name>TFormTable</name>
    <message>
        <source>You win !!!</source>
        <translation>Hai vinto!!!</translation>
    </message>
    <message>
        <source>Victory</source>
        <extracomment>what a screen reader calls the picture shown after a win</extracomment>
        <translation>Vittoria</translation>
    </message>
    <message>
        <source>Turn!</source>
        <extracomment>the button that puts the waste back on the stock, face down</extracomment>
        <translation>Gira!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>%1 link</source>
        <extracomment>what a listener hears as Tab reaches a link of the help text: its words, then this</extracomment>
        <translation>%1, collegamento</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>the help window&apos;s name while its file gives none; the same word as the menu item &quot;Help&quot;</extracomment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <extracomment>the hint shown in the empty search field of the help&apos;s index; keep it short, the field is about 25 letters wide</extracomment>
        <translation>Cerca una parola</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &quot;%1&quot; could not be read, or holds no topics.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il file della guida &quot;%1&quot; non è leggibile o non contiene argomenti.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &quot;%1&quot; could not be found. It was looked for in these folders:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il file della guida &quot;%1&quot; non è stato trovato. È stato cercato in queste cartelle:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TNarrator</name>
    <message>
        <source> and </source>
        <extracomment>joins the cards of a pair, or the places a move uncovered</extracomment>
        <translation> e </translation>
    </message>
    <message>
        <source>row %1, card %2</source>
        <translation>riga %1, carta %2</translation>
    </message>
    <message>
        <source>Game counted as lost, new game dealt</source>
        <translation>Partita contata come persa. Nuova partita: carte distribuite</translation>
    </message>
    <message>
        <source>New game dealt</source>
        <translation>Nuova partita: carte distribuite</translation>
    </message>
    <message>
        <source>Turned %1</source>
        <extracomment>a face-down card of the pyramid turned face up</extracomment>
        <translation>Scoperto %1</translation>
    </message>
    <message numerus="yes">
        <source>Eliminated %1, %2 of %3</source>
        <extracomment>%1: the card or the two cards taken away (the count picks the form); %2 of %3: how many cards are out of play, of the whole deck</extracomment>
        <translation>
            <numerusform>Eliminato %1, %2 su %3</numerusform>
            <numerusform>Eliminati %1, %2 su %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, uncovered %1</source>
        <extracomment>the face-down cards a move freed, by their places (the count picks the form)</extracomment>
        <translation>
            <numerusform>, ora si può scoprire: %1</numerusform>
            <numerusform>, ora si possono scoprire: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics reset</source>
        <translation>Statistiche azzerate</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <extracomment>a card picked up by Space, to be put on its partner; %1 is the card inside a sentence</extracomment>
        <translation>Preso %1</translation>
    </message>
    <message>
        <source>%1 put down</source>
        <translation>Posato %1</translation>
    </message>
    <message>
        <source>Not a pair: %1</source>
        <extracomment>%1 is the news of the card put down, as in &quot;7 of swords put down&quot;</extracomment>
        <translation>%1: non fa dieci</translation>
    </message>
    <message>
        <source>%1 does not go alone</source>
        <extracomment>Enter on a card that is not a Re: only a Re is eliminated alone; %1 is the card inside a sentence</extracomment>
        <translation>Soltanto un re si elimina da solo, non %1</translation>
    </message>
    <message>
        <source>Space picks up face-up cards only</source>
        <translation>Spazio prende solo le carte scoperte</translation>
    </message>
    <message>
        <source>Nothing further left</source>
        <translation>Nient&apos;altro a sinistra</translation>
    </message>
    <message>
        <source>Nothing further right</source>
        <translation>Nient&apos;altro a destra</translation>
    </message>
    <message>
        <source>Nothing further up</source>
        <translation>Nient&apos;altro in alto</translation>
    </message>
    <message>
        <source>Nothing further down</source>
        <translation>Nient&apos;altro in basso</translation>
    </message>
    <message>
        <source>No game yet: F2 deals a new game</source>
        <translation>Nessuna partita in corso: F2 inizia una nuova partita</translation>
    </message>
    <message>
        <source>Game won: F2 deals a new game</source>
        <translation>Partita vinta: F2 inizia una nuova partita</translation>
    </message>
</context>
<context>
    <name>TStatusPanel</name>
    <message>
        <source>status</source>
        <extracomment>what a screen reader calls a panel of the status bar</extracomment>
        <translation>stato</translation>
    </message>
</context>
</TS>
