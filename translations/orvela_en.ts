<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>orvela::TF_Document</name>
    <message>
        <source>Aplikace podporuje:</source>
        <translation>The application supports:</translation>
    </message>
    <message>
        <source>- nacist soubor</source>
        <translation>- loading a file</translation>
    </message>
    <message>
        <source>- ulozit soubor</source>
        <translation>- saving a file</translation>
    </message>
    <message>
        <source>- vytvorit novy soubor</source>
        <translation>- creating a new file</translation>
    </message>
    <message>
        <source>- editovat pozici Orvela a televizoru</source>
        <translation>- editing the positions of Orvela and the television</translation>
    </message>
    <message>
        <source>- vyhledat cestu v bludisti bez zvedu a bez prochazeni zdi</source>
        <translation>- finding the way through the maze, without scouts and without going through walls</translation>
    </message>
    <message>
        <source>- vypsat pocet kroku cesty</source>
        <translation>- showing the number of the path&apos;s steps</translation>
    </message>
    <message>
        <source>- zobrazit celou cestu</source>
        <translation>- showing the whole path</translation>
    </message>
    <message>
        <source>- zobrazit cestu interaktivne (tlacitka Vzad a Vpred)</source>
        <translation>- showing the path step by step (the Back and Forward buttons)</translation>
    </message>
    <message>
        <source>- zobrazit cestu zvedu interaktivne</source>
        <translation>- showing the scouts&apos; routes step by step</translation>
    </message>
</context>
<context>
    <name>orvela::TF_Generovani</name>
    <message>
        <source>Varovani</source>
        <translation>Warning</translation>
    </message>
    <message numerus="yes">
        <source>Generuji... %n pokusu</source>
        <translation>
            <numerusform>Generating... %n attempt</numerusform>
            <numerusform>Generating... %n attempts</numerusform>
        </translation>
    </message>
    <message>
        <source>Generovat bludiste</source>
        <translation>Generate maze</translation>
    </message>
    <message>
        <source>nove</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Sirka:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Vyska:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Algoritmus:</source>
        <translation>Algorithm:</translation>
    </message>
    <message>
        <source>Propojeni slepych ulicek (%):</source>
        <translation>Dead ends joined up (%):</translation>
    </message>
    <message>
        <source>Zvedu:</source>
        <translation>Scouts:</translation>
    </message>
    <message>
        <source>Nejmensi zdrzeni:</source>
        <translation>Minimum delay:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Jen zvedy do tohoto bludiste</source>
        <translation>Only scouts, into this maze</translation>
    </message>
    <message>
        <source>Ponechat jeho zvedy</source>
        <translation>Keep its scouts</translation>
    </message>
    <message>
        <source>Generovat</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Neplatne rozmery!</source>
        <translation>Invalid size!</translation>
    </message>
    <message>
        <source>Neplatny seed!</source>
        <translation>Invalid seed!</translation>
    </message>
    <message>
        <source>Tolik zvedu se do bludiste nevejde!</source>
        <translation>That many scouts do not fit into the maze!</translation>
    </message>
    <message>
        <source>Zadna uroven nesplnila nejmensi zdrzeni!</source>
        <translation>No level reached the minimum delay!</translation>
    </message>
    <message>
        <source>Generovat zvedy</source>
        <translation>Generate scouts</translation>
    </message>
</context>
<context>
    <name>orvela::TF_Main</name>
    <message>
        <source>Konec hry</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Nalezt cestu</source>
        <translation>Find path</translation>
    </message>
    <message>
        <source>Aktualni krok:</source>
        <translation>Current step:</translation>
    </message>
    <message>
        <source>Vzad</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vpred</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Vykreslit</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Prehrat</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Posledni soubory</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Rychlost prehravani</source>
        <translation>Pla&amp;yback speed</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>La&amp;nguage</translation>
    </message>
    <message numerus="yes">
        <source>%n kroku za sekundu</source>
        <translation>
            <numerusform>%n step per second</numerusform>
            <numerusform>%n steps per second</numerusform>
        </translation>
    </message>
    <message>
        <source>Bludiste (*.bludiste *.txt);;Vsechny soubory (*)</source>
        <translation>Mazes (*.bludiste *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Obrazek PNG (*.png);;Obrazek SVG (*.svg);;Dokument PDF (*.pdf)</source>
        <translation>PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Animace GIF (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Seed: %1</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Editace</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Analyza</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>Zobrazeni</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Novy</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Generovat bludiste...</source>
        <translation>&amp;Generate maze...</translation>
    </message>
    <message>
        <source>Otevrit</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Ulozit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Ulozit jako...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Exportovat obrazek...</source>
        <translation>&amp;Export picture...</translation>
    </message>
    <message>
        <source>Exportovat animaci...</source>
        <translation>E&amp;xport animation...</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Nalezt cestu k televizi</source>
        <translation>Find the &amp;way to the television</translation>
    </message>
    <message>
        <source>Zmenit pozici Orvela</source>
        <translation>Change &amp;Orvela&apos;s position</translation>
    </message>
    <message>
        <source>Zmenit pozici televizoru</source>
        <translation>Change the tele&amp;vision&apos;s position</translation>
    </message>
    <message>
        <source>Zpet</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Vyjmout</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Kopirovat</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Vlozit</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Prevratit vodorovne</source>
        <translation>Flip horizo&amp;ntally</translation>
    </message>
    <message>
        <source>Prevratit svisle</source>
        <translation>Flip verticall&amp;y</translation>
    </message>
    <message>
        <source>Otocit doprava</source>
        <translation>Rotate cloc&amp;kwise</translation>
    </message>
    <message>
        <source>Zmenit velikost bludiste...</source>
        <translation>Resi&amp;ze maze...</translation>
    </message>
    <message>
        <source>Historie...</source>
        <translation>&amp;History...</translation>
    </message>
    <message>
        <source>Dokumentace</source>
        <translation>&amp;Documentation</translation>
    </message>
    <message>
        <source>Nejmene prekazek k odstraneni</source>
        <translation>&amp;Fewest obstacles to remove</translation>
    </message>
    <message>
        <source>Cesta mimo zvedy</source>
        <translation>&amp;Way past the scouts</translation>
    </message>
    <message>
        <source>Prubeh hledani cesty</source>
        <translation>&amp;Spread of the path search</translation>
    </message>
    <message>
        <source>Dosah v case</source>
        <translation>&amp;Reach over time</translation>
    </message>
    <message>
        <source>Nebezpecna mista</source>
        <translation>&amp;Dangerous places</translation>
    </message>
    <message>
        <source>Hrat</source>
        <translation>&amp;Play the game</translation>
    </message>
    <message>
        <source>Napoveda</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Ulozit reseni</source>
        <translation>S&amp;ave solution</translation>
    </message>
    <message>
        <source>Prehrat reseni</source>
        <translation>P&amp;lay solution</translation>
    </message>
    <message>
        <source>Priblizit</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Oddalit</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>Skutecna velikost</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>Prizpusobit oknu</source>
        <translation>&amp;Fit to window</translation>
    </message>
    <message>
        <source>Krok vpred</source>
        <translation>&amp;Step forward</translation>
    </message>
    <message>
        <source>Krok vzad</source>
        <translation>Step &amp;back</translation>
    </message>
    <message>
        <source>Prvni krok</source>
        <translation>Fi&amp;rst step</translation>
    </message>
    <message>
        <source>Cely prubeh</source>
        <translation>&amp;Whole timeline</translation>
    </message>
    <message>
        <source>Stopa</source>
        <translation>&amp;Trail</translation>
    </message>
    <message>
        <source>Nastroje</source>
        <translation>Too&amp;ls</translation>
    </message>
    <message>
        <source>Prehrat</source>
        <comment>tlacitko</comment>
        <translation>Play</translation>
    </message>
    <message>
        <source>Obrazek &quot;%1&quot; nelze ulozit: %2</source>
        <translation>The picture &quot;%1&quot; cannot be saved: %2</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Neni zadny prubeh k ulozeni.</source>
        <translation>There is no timeline to save.</translation>
    </message>
    <message>
        <source>Varovani</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>obraz nelze zakodovat do PNG</source>
        <translation>the picture cannot be encoded as PNG</translation>
    </message>
    <message>
        <source>Nastroje</source>
        <comment>lista</comment>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Puvodni stav</source>
        <translation>Original state</translation>
    </message>
    <message>
        <source>Zastavit</source>
        <comment>tlacitko</comment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zastavit</source>
        <translation>Sto&amp;p</translation>
    </message>
    <message>
        <source>Ulozit reseni</source>
        <comment>krok zpet</comment>
        <translation>Save solution</translation>
    </message>
    <message>
        <source>Uroven nema ulozene reseni.</source>
        <translation>The level has no stored solution.</translation>
    </message>
    <message>
        <source>Blok se sem nevejde!</source>
        <translation>The block does not fit here!</translation>
    </message>
    <message>
        <source>Sem nelze zveda umistit!</source>
        <translation>A scout cannot be placed here!</translation>
    </message>
    <message>
        <source>Sem nelze objekt umistit!</source>
        <translation>The object cannot be placed here!</translation>
    </message>
    <message>
        <source>Schranka neobsahuje blok bludiste.</source>
        <translation>The clipboard holds no block of a maze.</translation>
    </message>
    <message>
        <source>Otoceny vyber se do bludiste nevejde!</source>
        <translation>The rotated selection does not fit into the maze!</translation>
    </message>
    <message>
        <source>televizor</source>
        <translation>television</translation>
    </message>
    <message>
        <source>zved %1</source>
        <translation>scout %1</translation>
    </message>
    <message>
        <source>Mimo bludiste by zustal: %1</source>
        <translation>This would be left outside the maze: %1</translation>
    </message>
    <message>
        <source>Neplatne rozmery!</source>
        <translation>Invalid size!</translation>
    </message>
    <message>
        <source>Zmenit velikost bludiste</source>
        <translation>Resize maze</translation>
    </message>
    <message>
        <source>Cesta nenalezena!</source>
        <translation>No path found!</translation>
    </message>
    <message>
        <source>Bezpecna cesta nenalezena!</source>
        <translation>No safe way found!</translation>
    </message>
    <message>
        <source>Prekazek k odstraneni: %1</source>
        <translation>Obstacles to remove: %1</translation>
    </message>
    <message>
        <source>Kroku mimo zvedy: %1</source>
        <translation>Steps past the scouts: %1</translation>
    </message>
    <message>
        <source>Delka cesty: %1</source>
        <translation>Path length: %1</translation>
    </message>
    <message>
        <source>Perioda hlidek: %1</source>
        <translation>Patrol period: %1</translation>
    </message>
    <message>
        <source>Trasy zvedu</source>
        <translation>Scout ro&amp;utes</translation>
    </message>
</context>
<context>
    <name>orvela::TF_OrvelaPos</name>
    <message>
        <source>Zmenit pozici</source>
        <translation>Change position</translation>
    </message>
    <message>
        <source>Pouzit</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Varovani</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Zmenit pozici Orvela</source>
        <translation>Change Orvela&apos;s position</translation>
    </message>
    <message>
        <source>Sem nelze objekt umistit!</source>
        <translation>The object cannot be placed here!</translation>
    </message>
    <message>
        <source>Zmenit pozici televizoru</source>
        <translation>Change the television&apos;s position</translation>
    </message>
    <message>
        <source>Neplatne rozmery!</source>
        <translation>Invalid size!</translation>
    </message>
</context>
<context>
    <name>orvela::TF_Prirucka</name>
    <message>
        <source>Prirucka</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Napoveda</source>
        <comment>nabidka</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Prirucka</source>
        <comment>nabidka</comment>
        <translation>&amp;Manual</translation>
    </message>
</context>
<context>
    <name>orvela::TF_Velikost</name>
    <message>
        <source>Zmenit velikost bludiste</source>
        <translation>Resize maze</translation>
    </message>
    <message>
        <source>Sirka:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Vyska:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Ukotveni</source>
        <translation>Anchor</translation>
    </message>
    <message>
        <source>Pouzit</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>orvela::TF_Zved</name>
    <message>
        <source>Pridat zveda</source>
        <translation>Add a scout</translation>
    </message>
    <message>
        <source>Tahy:</source>
        <translation>Moves:</translation>
    </message>
    <message>
        <source>Pouzit</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Upravit hlidku</source>
        <translation>Adjust patrol</translation>
    </message>
</context>
<context>
    <name>orvela::TMoznostiExportu</name>
    <message>
        <source>Jen bludiste</source>
        <translation>Maze only</translation>
    </message>
    <message>
        <source>Meritko:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Meritko</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Vcetne tras</source>
        <translation>Including routes</translation>
    </message>
</context>
<context>
    <name>orvela::TPanelUrovne</name>
    <message numerus="yes">
        <source>%n kroku</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>zadna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Bezpecna cesta:</source>
        <translation>Safe way:</translation>
    </message>
    <message>
        <source>ano</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Nejkratsi cesta:</source>
        <translation>Shortest path:</translation>
    </message>
    <message>
        <source>Cesta mimo zvedy:</source>
        <translation>Way past the scouts:</translation>
    </message>
    <message>
        <source>Zdrzeni:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>Cekani:</source>
        <translation>Waiting:</translation>
    </message>
    <message>
        <source>Nejblize zvedu:</source>
        <translation>Closest to a scout:</translation>
    </message>
    <message>
        <source>Nejkratsich bezpecnych cest:</source>
        <translation>Shortest safe ways:</translation>
    </message>
    <message>
        <source>Perioda hlidek:</source>
        <translation>Patrol period:</translation>
    </message>
    <message>
        <source>Odboceni:</source>
        <translation>Turns:</translation>
    </message>
    <message>
        <source>Rozhodnuti:</source>
        <translation>Decisions:</translation>
    </message>
    <message>
        <source>Slepe ulicky:</source>
        <translation>Dead ends:</translation>
    </message>
    <message>
        <source>Krizovatky:</source>
        <translation>Junctions:</translation>
    </message>
    <message>
        <source>Smycky:</source>
        <translation>Loops:</translation>
    </message>
    <message>
        <source>Nejmene prekazek:</source>
        <translation>Fewest obstacles:</translation>
    </message>
    <message>
        <source>Reseni plati: %1 kroku</source>
        <translation>The solution holds: %1 steps</translation>
    </message>
    <message>
        <source>Reseni chybi</source>
        <translation>No solution stored</translation>
    </message>
    <message>
        <source>Reseni selze v kroku %1: chycena na %2,%3</source>
        <translation>The solution fails at step %1: caught at %2,%3</translation>
    </message>
    <message>
        <source>Reseni selze v kroku %1: tah do zdi na %2,%3</source>
        <translation>The solution fails at step %1: a move into a wall at %2,%3</translation>
    </message>
    <message>
        <source>Reseni selze v kroku %1: tah na prekazku na %2,%3</source>
        <translation>The solution fails at step %1: a move onto an obstacle at %2,%3</translation>
    </message>
    <message>
        <source>Reseni selze v kroku %1: tah mimo bludiste na %2,%3</source>
        <translation>The solution fails at step %1: a move out of the maze at %2,%3</translation>
    </message>
    <message>
        <source>Reseni selze v kroku %1: neplatny znak &apos;%2&apos;</source>
        <translation>The solution fails at step %1: invalid character &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Reseni selze v kroku %1: tahy skoncily na %2,%3 pred televizi</source>
        <translation>The solution fails at step %1: the moves end at %2,%3 before the television</translation>
    </message>
    <message>
        <source>Existuje kratsi cesta: %1 kroku</source>
        <translation>A shorter way exists: %1 steps</translation>
    </message>
    <message>
        <source>Pocitam...</source>
        <translation>Computing...</translation>
    </message>
    <message>
        <source>Aktualni</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>Uroven</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Panel urovne</source>
        <translation>L&amp;evel panel</translation>
    </message>
    <message>
        <source>Nebezpecna mista: jak casto tam stoji zved</source>
        <translation>Dangerous places: how often a scout stands there</translation>
    </message>
    <message>
        <source>1 krok</source>
        <translation>1 step</translation>
    </message>
    <message>
        <source>kazdy krok periody</source>
        <translation>every step of the period</translation>
    </message>
</context>
<context>
    <name>orvela::TPristupnost</name>
    <message>
        <source>zadny zved</source>
        <translation>no scouts</translation>
    </message>
    <message>
        <source>1 zved</source>
        <translation>1 scout</translation>
    </message>
    <message>
        <source>%1 zvedove</source>
        <translation>%1 scouts</translation>
    </message>
    <message>
        <source>%1 zvedu</source>
        <translation>%1 scouts</translation>
    </message>
    <message>
        <source>Bludiste</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Sipky posouvaji kurzor po bunkach, mezernik nebo Enter pouzije nastroj</source>
        <translation>The arrow keys move the cursor over the cells; Space or Enter uses the tool</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Krok casove osy, -1 cely vysledek</source>
        <translation>The step of the timeline, -1 the whole result</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Sloupec bunky, od 0</source>
        <translation>The cell&apos;s column, from 0</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Radek bunky, od 0</source>
        <translation>The cell&apos;s row, from 0</translation>
    </message>
    <message>
        <source>Vlevo nahore</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Puvodni obsah zustane vlevo nahore</source>
        <translation>The old content stays at the top left</translation>
    </message>
    <message>
        <source>Nahore</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Puvodni obsah zustane nahore uprostred</source>
        <translation>The old content stays at the top center</translation>
    </message>
    <message>
        <source>Vpravo nahore</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Puvodni obsah zustane vpravo nahore</source>
        <translation>The old content stays at the top right</translation>
    </message>
    <message>
        <source>Vlevo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Puvodni obsah zustane vlevo uprostred</source>
        <translation>The old content stays at the middle left</translation>
    </message>
    <message>
        <source>Uprostred</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Puvodni obsah zustane uprostred</source>
        <translation>The old content stays in the center</translation>
    </message>
    <message>
        <source>Vpravo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Puvodni obsah zustane vpravo uprostred</source>
        <translation>The old content stays at the middle right</translation>
    </message>
    <message>
        <source>Vlevo dole</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Puvodni obsah zustane vlevo dole</source>
        <translation>The old content stays at the bottom left</translation>
    </message>
    <message>
        <source>Dole</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Puvodni obsah zustane dole uprostred</source>
        <translation>The old content stays at the bottom center</translation>
    </message>
    <message>
        <source>Vpravo dole</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Puvodni obsah zustane vpravo dole</source>
        <translation>The old content stays at the bottom right</translation>
    </message>
    <message>
        <source>Dalsi nastroje</source>
        <translation>More tools</translation>
    </message>
    <message>
        <source>Nastroje, ktere se do listy nevesly</source>
        <translation>The tools that did not fit into the toolbar</translation>
    </message>
    <message>
        <source>Tahy zveda: &lt; &gt; ^ v, kazdy jeden krok</source>
        <translation>The scout&apos;s moves: &lt; &gt; ^ v, each one step</translation>
    </message>
    <message>
        <source>Dokumentace</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Prirucka</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Kroky, ktere lze vratit</source>
        <translation>The steps that can be undone</translation>
    </message>
    <message>
        <source>televizor</source>
        <translation>television</translation>
    </message>
    <message>
        <source>zved %1</source>
        <translation>scout %1</translation>
    </message>
    <message>
        <source>mimo bludiste</source>
        <translation>outside the maze</translation>
    </message>
    <message>
        <source>volno</source>
        <translation>free</translation>
    </message>
    <message>
        <source>zed</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>prazdne</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>prekazka</source>
        <translation>obstacle</translation>
    </message>
    <message>
        <source>Bludiste %1 x %2, Orvela na %3, televizor na %4, %5</source>
        <translation>Maze %1 x %2, Orvela at %3, television at %4, %5</translation>
    </message>
    <message>
        <source>Krok %1: </source>
        <translation>Step %1: </translation>
    </message>
    <message>
        <source>Orvela na %1</source>
        <translation>Orvela at %1</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>Krok %1: Orvela na %2</source>
        <translation>Step %1: Orvela at %2</translation>
    </message>
</context>
<context>
    <name>orvela::TRadaOvladacu</name>
    <message>
        <source>Dalsi ovladace</source>
        <translation>More controls</translation>
    </message>
</context>
<context>
    <name>orvela::TRizeniHry</name>
    <message>
        <source>Odsud se k televizi bezpecne dostat nelze.</source>
        <translation>There is no safe way to the television from here.</translation>
    </message>
    <message>
        <source>Varovani</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Pockej</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Chycena v kroku %1 na %2,%3.</source>
        <translation>Caught at step %1 at %2,%3.</translation>
    </message>
    <message>
        <source>Dosazeno za %1 kroku (nejmene %2).</source>
        <translation>Reached in %1 steps (fewest %2).</translation>
    </message>
</context>
<context>
    <name>orvela::TSouboryDokumentu</name>
    <message>
        <source>Chyba pri otvirani soubor - chyba %1</source>
        <translation>Error opening the file - error %1</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Obnovit neulozenou praci?</source>
        <translation>Recover the unsaved work?</translation>
    </message>
    <message>
        <source>Obnoveni</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>Ulozit zmeny v bludisti?</source>
        <translation>Save the changes to the maze?</translation>
    </message>
    <message>
        <source>Neulozene zmeny</source>
        <translation>Unsaved changes</translation>
    </message>
</context>
<context>
    <name>orvela::TSpravceNastroju</name>
    <message>
        <source>Kreslit volno</source>
        <translation>Draw &amp;free cells</translation>
    </message>
    <message>
        <source>Kreslit zed</source>
        <translation>Draw &amp;walls</translation>
    </message>
    <message>
        <source>Umistit Orvelu</source>
        <translation>P&amp;lace Orvela</translation>
    </message>
    <message>
        <source>Umistit televizor</source>
        <translation>Pl&amp;ace the television</translation>
    </message>
    <message>
        <source>Sem nelze objekt umistit!</source>
        <translation>The object cannot be placed here!</translation>
    </message>
    <message>
        <source>Vice zvedu nelze pridat.</source>
        <translation>No more scouts can be added.</translation>
    </message>
    <message>
        <source>Sem nelze zveda umistit!</source>
        <translation>A scout cannot be placed here!</translation>
    </message>
    <message>
        <source>Blok se sem nevejde!</source>
        <translation>The block does not fit here!</translation>
    </message>
    <message>
        <source>Vlozit</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Presunout vyber</source>
        <translation>Move selection</translation>
    </message>
    <message>
        <source>Vyjmout</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Prevratit vodorovne</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>Prevratit svisle</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>Otocit doprava</source>
        <translation>Rotate clockwise</translation>
    </message>
    <message>
        <source>Pridat zveda</source>
        <translation>Add a &amp;scout</translation>
    </message>
    <message>
        <source>Odebrat zveda</source>
        <translation>Re&amp;move a scout</translation>
    </message>
    <message>
        <source>Cara</source>
        <translation>L&amp;ine</translation>
    </message>
    <message>
        <source>Obdelnik</source>
        <translation>Rectan&amp;gle</translation>
    </message>
    <message>
        <source>Vyplnit</source>
        <translation>&amp;Bucket fill</translation>
    </message>
    <message>
        <source>Vybrat</source>
        <translation>S&amp;elect</translation>
    </message>
    <message>
        <source>Upravit hlidku</source>
        <translation>Ad&amp;just patrol</translation>
    </message>
    <message>
        <source>zved %1</source>
        <translation>scout %1</translation>
    </message>
</context>
<context>
    <name>orvela::TTisk</name>
    <message>
        <source>Nove bludiste</source>
        <translation>New maze</translation>
    </message>
    <message>
        <source>%1: reseni</source>
        <translation>%1: solution</translation>
    </message>
    <message>
        <source>obraz nelze zakodovat do %1</source>
        <translation>the picture cannot be encoded as %1</translation>
    </message>
    <message>
        <source>Tisk...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Vcetne reseni</source>
        <translation>Including the solution</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>platform::CommandGuard</name>
    <message>
        <source>Neznama chyba</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>platform::Dialogs</name>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
