<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>The taons. Drag with the left button to turn them, with the right button to roll and zoom.</source>
        <translation>Taony. Przeciąganie lewym przyciskiem je obraca, prawym — obraca w płaszczyźnie ekranu i powiększa.</translation>
    </message>
    <message>
        <source>Holds some taons in place during a run</source>
        <translation>Unieruchamia niektóre taony podczas obliczeń</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>The path of the current document</source>
        <translation>Ścieżka bieżącego dokumentu</translation>
    </message>
    <message>
        <source>Listing and commentary</source>
        <translation>Tabela i komentarz</translation>
    </message>
    <message>
        <source>Listing</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>The taons&apos; coordinates; a double click shows their velocities</source>
        <translation>Współrzędne taonów; dwukrotne kliknięcie pokazuje ich prędkości</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>The document&apos;s comment</source>
        <translation>Komentarz do dokumentu</translation>
    </message>
    <message>
        <source>Pair factor +1 for even pairs and -1 for odd ones</source>
        <translation>Czynnik pary +1 dla par parzystych i -1 dla nieparzystych</translation>
    </message>
    <message>
        <source>Pair factor -1 for every pair</source>
        <translation>Czynnik pary -1 dla każdej pary</translation>
    </message>
    <message>
        <source>Group 1, taons 1 to 20</source>
        <translation>Grupa 1, taony od 1 do 20</translation>
    </message>
    <message>
        <source>Group 2, taons 21 to 40</source>
        <translation>Grupa 2, taony od 21 do 40</translation>
    </message>
    <message>
        <source>Group 3, taons 41 to 60</source>
        <translation>Grupa 3, taony od 41 do 60</translation>
    </message>
    <message>
        <source>dt, time step</source>
        <translation>dt, krok czasu</translation>
    </message>
    <message>
        <source>Switches out the force of group 1</source>
        <translation>Wyłącza siłę pierwszej grupy</translation>
    </message>
    <message>
        <source>Switches out the force of group 2</source>
        <translation>Wyłącza siłę drugiej grupy</translation>
    </message>
    <message>
        <source>Switches out the force of group 3</source>
        <translation>Wyłącza siłę trzeciej grupy</translation>
    </message>
    <message>
        <source>The other form of the force of group 1</source>
        <translation>Druga postać siły pierwszej grupy</translation>
    </message>
    <message>
        <source>Slows every taon down at each step</source>
        <translation>Spowalnia każdy taon w każdym kroku</translation>
    </message>
    <message>
        <source>Fills the listing after every step</source>
        <translation>Odświeża tabelę po każdym kroku</translation>
    </message>
    <message>
        <source>Green lamp</source>
        <translation>Zielona lampka</translation>
    </message>
    <message>
        <source>Lit while no run goes</source>
        <translation>Świeci, gdy obliczenia nie trwają</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>Czerwona lampka</translation>
    </message>
    <message>
        <source>Lit while a run goes</source>
        <translation>Świeci podczas obliczeń</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>How far one turn or zoom moves the view</source>
        <translation>Jak mocno jeden obrót lub krok powiększenia zmienia widok</translation>
    </message>
    <message>
        <source>Time step number</source>
        <translation>Numer kroku</translation>
    </message>
    <message>
        <source>A double click follows or freezes it during a run</source>
        <translation>Dwukrotne kliknięcie włącza lub zamraża jego odświeżanie podczas obliczeń</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parametr %1</translation>
    </message>
</context>
<context>
    <name>AddedKeys</name>
    <message>
        <source>Tilt the view up</source>
        <translation>Pochyl widok w górę</translation>
    </message>
    <message>
        <source>Tilt the view down</source>
        <translation>Pochyl widok w dół</translation>
    </message>
    <message>
        <source>Turn the view left</source>
        <translation>Obróć widok w lewo</translation>
    </message>
    <message>
        <source>Turn the view right</source>
        <translation>Obróć widok w prawo</translation>
    </message>
    <message>
        <source>Roll the view in the plane of the screen</source>
        <translation>Obróć widok w płaszczyźnie ekranu</translation>
    </message>
    <message>
        <source>Roll the view the other way</source>
        <translation>Obróć widok w drugą stronę</translation>
    </message>
    <message>
        <source>Stop a spinning picture</source>
        <translation>Zatrzymaj wirującą spiralę</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <translation>Otwórz pasek menu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Go to a step</source>
        <translation>Przejdź do kroku</translation>
    </message>
    <message>
        <source>Show the recorded step before</source>
        <translation>Pokaż poprzedni zapisany krok</translation>
    </message>
    <message>
        <source>Show the recorded step after</source>
        <translation>Pokaż następny zapisany krok</translation>
    </message>
    <message>
        <source>Show the first recorded step</source>
        <translation>Pokaż pierwszy zapisany krok</translation>
    </message>
    <message>
        <source>Show the last recorded step</source>
        <translation>Pokaż ostatni zapisany krok</translation>
    </message>
    <message>
        <source>Do one step</source>
        <translation>Wykonaj jeden krok</translation>
    </message>
    <message>
        <source>Show the graphs</source>
        <translation>Pokaż wykresy</translation>
    </message>
    <message>
        <source>Fit the cloud into the scene</source>
        <translation>Dopasuj chmurę do sceny</translation>
    </message>
    <message>
        <source>Follow the cloud during a run</source>
        <translation>Śledź chmurę w trakcie przebiegu</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Niedozwolona operacja zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Zmiennoprzecinkowe dzielenie przez zero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Nadmiar zmiennoprzecinkowy</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Nieprawidłowa wartość liczbowa</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nie jest poprawną liczbą zmiennoprzecinkową</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest poprawną liczbą całkowitą</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Błąd wejścia-wyjścia %1</translation>
    </message>
    <message>
        <source>Taon %1 at (%2) cannot be drawn.</source>
        <translation>Taonu %1 w punkcie (%2) nie da się narysować.</translation>
    </message>
    <message>
        <source>not an HDF5 file</source>
        <translation>to nie jest plik HDF5</translation>
    </message>
    <message>
        <source>an HDF5 file, but no run file of Velmora</source>
        <translation>plik HDF5, ale nie plik przebiegu Velmory</translation>
    </message>
    <message>
        <source>the run&apos;s steps do not recompute: the file is damaged</source>
        <translation>kroków przebiegu nie da się przeliczyć: plik jest uszkodzony</translation>
    </message>
</context>
<context>
    <name>EditionLook</name>
    <message>
        <source>*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 57, 58, 59, 60 and  Z in positions 13, 14, 15 *</source>
        <translation>*  Blokada X, Y, Z na pozycjach - 16, 17, 18, 19, 20, 57, 58, 59, 60 oraz  Z na pozycjach 13, 14, 15 *</translation>
    </message>
    <message>
        <source>*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 40, 60  *</source>
        <translation>*  Blokada X, Y, Z na pozycjach - 16, 17, 18, 19, 20, 40, 60  *</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
</context>
<context>
    <name>FilmDialog</name>
    <message>
        <source>Exporting the video…</source>
        <translation>Eksport wideo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Eksport wideo</translation>
    </message>
    <message>
        <source>Video export progress</source>
        <translation>Postęp eksportu wideo</translation>
    </message>
    <message>
        <source>&amp;First step:</source>
        <translation>&amp;Pierwszy krok:</translation>
    </message>
    <message>
        <source>&amp;Last step:</source>
        <translation>&amp;Ostatni krok:</translation>
    </message>
    <message>
        <source>A frame &amp;every (steps):</source>
        <translation>Klatka &amp;co (kroków):</translation>
    </message>
    <message>
        <source>Frames a &amp;second:</source>
        <translation>Klatek na &amp;sekundę:</translation>
    </message>
    <message>
        <source>Film file</source>
        <translation>Plik wideo</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Przeglądaj…</translation>
    </message>
    <message>
        <source>Choose the film file</source>
        <translation>Wybierz plik wideo</translation>
    </message>
    <message>
        <source>Film (.mp4, .webm, .gif):</source>
        <translation>Wideo (.mp4, .webm, .gif):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FilmExport</name>
    <message>
        <source>No file was named for the video.</source>
        <translation>Nie podano pliku dla wideo.</translation>
    </message>
    <message>
        <source>%1: a video is written as .mp4 (H.264), .webm (VP9) or .gif</source>
        <translation>%1: wideo zapisuje się jako .mp4 (H.264), .webm (VP9) lub .gif</translation>
    </message>
    <message>
        <source>Step %1 comes after step %2: there is nothing to film.</source>
        <translation>Krok %1 następuje po kroku %2: nie ma czego filmować.</translation>
    </message>
    <message>
        <source>The ffmpeg program, which encodes videos, is not on PATH (Debian: ffmpeg); no video was written.</source>
        <translation>Programu ffmpeg, który koduje wideo, nie ma w PATH (Debian: ffmpeg); wideo nie zostało zapisane.</translation>
    </message>
    <message>
        <source>ffmpeg could not make the video %1; no video was written.</source>
        <translation>ffmpeg nie mógł utworzyć wideo %1; wideo nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The scene&apos;s size changed while the video was made; no video was written.</source>
        <translation>Rozmiar sceny zmienił się podczas tworzenia wideo; wideo nie zostało zapisane.</translation>
    </message>
</context>
<context>
    <name>ForceChart</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>off the chart at r &lt; %1: to %2</source>
        <translation>poza wykresem dla r &lt; %1: do %2</translation>
    </message>
    <message>
        <source>q = +1 (Taoscope, even pairs; odd: -1)</source>
        <translation>q = +1 (Taoscope, pary parzyste; nieparzyste: -1)</translation>
    </message>
    <message>
        <source>q = -1 (Gravoscope)</source>
        <translation>q = -1 (Gravoscope)</translation>
    </message>
    <message>
        <source>Group 1, v form: -(1 - ln r) r^(B1/r) A1 B1 / r²</source>
        <translation>Grupa 1, postać v: -(1 - ln r) r^(B1/r) A1 B1 / r²</translation>
    </message>
    <message>
        <source>Group 1: A1 B1 e^(-B1/r) / r²</source>
        <translation>Grupa 1: A1 B1 e^(-B1/r) / r²</translation>
    </message>
    <message>
        <source>group 1 out (PE, E-out)</source>
        <translation>grupa 1 wyłączona (PE, E-out)</translation>
    </message>
    <message>
        <source>Group 1 is switched out.</source>
        <translation>Grupa 1 jest wyłączona.</translation>
    </message>
    <message>
        <source>No curve yet: type A1 and B1.</source>
        <translation>Brak krzywej: wpisz A1 i B1.</translation>
    </message>
    <message>
        <source>groups 2, 3 out</source>
        <translation>grupy 2, 3 wyłączone</translation>
    </message>
    <message>
        <source>group 2 out (PES1-out)</source>
        <translation>grupa 2 wyłączona (PES1-out)</translation>
    </message>
    <message>
        <source>group 3 out (PES2-out)</source>
        <translation>grupa 3 wyłączona (PES2-out)</translation>
    </message>
    <message>
        <source>Groups 2, 3: A (T(B) + T(C) + T(D))</source>
        <translation>Grupy 2, 3: A (T(B) + T(C) + T(D))</translation>
    </message>
    <message>
        <source>Groups 2 and 3 are switched out.</source>
        <translation>Grupy 2 i 3 są wyłączone.</translation>
    </message>
    <message>
        <source>No curve yet: B, C and D of both groups must be above 0.</source>
        <translation>Brak krzywej: B, C i D obu grup muszą być większe od 0.</translation>
    </message>
    <message>
        <source>%1 to %2 for 0 &lt; r ≤ %3</source>
        <translation>od %1 do %2 dla 0 &lt; r ≤ %3</translation>
    </message>
    <message>
        <source>Group 1 force chart</source>
        <translation>Wykres siły grupy 1</translation>
    </message>
    <message>
        <source>Groups 2 and 3 force chart</source>
        <translation>Wykres siły grup 2 i 3</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Velmora Help</source>
        <translation>Pomoc Velmora</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;Cannot find the help file &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;The help pages were looked for in:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;</source>
        <translation>&lt;h2&gt;Nie znaleziono pliku pomocy&lt;/h2&gt;&lt;p&gt;Nie można znaleźć pliku pomocy &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Strony pomocy szukano w:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Strona pomocy</translation>
    </message>
</context>
<context>
    <name>ListingModel</name>
    <message>
        <source>taon %1, %2, absent</source>
        <translation>taon %1, %2, nieobecny</translation>
    </message>
    <message>
        <source>taon %1, %2, %3</source>
        <translation>taon %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>PanelSplitter</name>
    <message>
        <source>Drag to give the listing more rows</source>
        <translation>Przeciągnij, aby tabela miała więcej wierszy</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Export Picture</source>
        <translation>Eksport obrazu</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Export Listing</source>
        <translation>Eksport tabeli</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not look like a taon document.
Open it anyway?</source>
        <translation>„%1” nie wygląda na dokument taonów.
Otworzyć mimo to?</translation>
    </message>
    <message>
        <source>Taons files (*.velm)</source>
        <translation>Pliki taonów (*.velm)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Eksport wideo</translation>
    </message>
    <message>
        <source>Films (*.mp4 *.webm *.gif)</source>
        <translation>Wideo (*.mp4 *.webm *.gif)</translation>
    </message>
    <message>
        <source>Open Run</source>
        <translation>Otwórz przebieg</translation>
    </message>
    <message>
        <source>Run files (*.h5)</source>
        <translation>Pliki przebiegów (*.h5)</translation>
    </message>
    <message>
        <source>Save Run</source>
        <translation>Zapisz przebieg</translation>
    </message>
</context>
<context>
    <name>RunFileCommands</name>
    <message>
        <source>Open Run…</source>
        <translation>Otwórz przebieg…</translation>
    </message>
    <message>
        <source>Save Run…</source>
        <translation>Zapisz przebieg…</translation>
    </message>
    <message>
        <source>Export Video…</source>
        <translation>Eksport wideo…</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Wersja 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TEditDlg</name>
    <message>
        <source> Editing of gravon&apos;s or taon&apos;s values</source>
        <translation> Edycja wartości grawonu lub taonu</translation>
    </message>
    <message>
        <source>The pair force against the distance r for the parameters in the fields.
A grey legend: the fields give no curve now, so the last good curves stay.</source>
        <translation>Siła parowa w zależności od odległości r dla parametrów z pól.
Szara legenda: pola nie dają teraz krzywej, więc zostają ostatnie poprawne krzywe.</translation>
    </message>
    <message>
        <source>for PE</source>
        <translation>dla PE</translation>
    </message>
    <message>
        <source>for PES1</source>
        <translation>dla PES1</translation>
    </message>
    <message>
        <source>for PES2</source>
        <translation>dla PES2</translation>
    </message>
    <message>
        <source>Gravon or Taon</source>
        <translation>Grawon lub taon</translation>
    </message>
    <message>
        <source>Coordinats</source>
        <translation>Współrzędne</translation>
    </message>
    <message>
        <source>VeloCity</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>There is Gravon or Taon</source>
        <translation>Grawon lub taon jest obecny</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>S e r i a l   n u m b e r   o f   g r a v o n s   o r   t a o n s</source>
        <translation>N u m e r   k o l e j n y   g r a w o n u   l u b   t a o n u</translation>
    </message>
    <message>
        <source>Calculation of distance %1</source>
        <translation>Obliczenie odległości %1</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Wynik %1</translation>
    </message>
    <message>
        <source>Calculate %1</source>
        <translation>Oblicz %1</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>Wyczyść %1</translation>
    </message>
    <message>
        <source>Taons</source>
        <translation>Taony</translation>
    </message>
    <message>
        <source>Gravons</source>
        <translation>Grawony</translation>
    </message>
    <message>
        <source>Velo</source>
        <translation>Prędk.</translation>
    </message>
    <message>
        <source>Force chart</source>
        <translation>Wykres siły</translation>
    </message>
    <message>
        <source>The taons&apos; coordinates or velocities; a click chooses the taon to edit</source>
        <translation>Współrzędne lub prędkości taonów; kliknięcie wybiera taon do edycji</translation>
    </message>
    <message>
        <source>Group 1, taons 1 to 20</source>
        <translation>Grupa 1, taony od 1 do 20</translation>
    </message>
    <message>
        <source>Group 2, taons 21 to 40</source>
        <translation>Grupa 2, taony od 21 do 40</translation>
    </message>
    <message>
        <source>Group 3, taons 41 to 60</source>
        <translation>Grupa 3, taony od 41 do 60</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Distance %1, first taon</source>
        <translation>Odległość %1, pierwszy taon</translation>
    </message>
    <message>
        <source>Distance %1, second taon</source>
        <translation>Odległość %1, drugi taon</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>The easy square</source>
        <translation>Prosty kwadrat</translation>
    </message>
    <message>
        <source>The text was changed. Save now?</source>
        <translation>Tekst został zmieniony. Zapisać teraz?</translation>
    </message>
    <message>
        <source>Export Picture…</source>
        <translation>Eksport obrazu…</translation>
    </message>
    <message>
        <source>Export Listing…</source>
        <translation>Eksport tabeli…</translation>
    </message>
    <message>
        <source>The start File not found.</source>
        <translation>Nie znaleziono pliku startowego.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Taoscope</source>
        <translation>Taoscope</translation>
    </message>
    <message>
        <source>Gravoscope</source>
        <translation>Gravoscope</translation>
    </message>
    <message>
        <source>Listing</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>No Comment</source>
        <translation>Bez komentarza</translation>
    </message>
    <message>
        <source>for PE,E</source>
        <translation>dla PE,E</translation>
    </message>
    <message>
        <source>for PES1</source>
        <translation>dla PES1</translation>
    </message>
    <message>
        <source>PES2</source>
        <translation>PES2</translation>
    </message>
    <message>
        <source>PE, E-out</source>
        <translation>PE, E wył.</translation>
    </message>
    <message>
        <source>PES1-out</source>
        <translation>PES1 wył.</translation>
    </message>
    <message>
        <source>PES2-out</source>
        <translation>PES2 wył.</translation>
    </message>
    <message>
        <source>&quot;v&quot;-PE or E</source>
        <translation>&quot;v&quot;-PE lub E</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Chłód</translation>
    </message>
    <message>
        <source>Show Listing</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Zapisz jako ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Show Images</source>
        <translation>Pokaż obrazy</translation>
    </message>
    <message>
        <source>Taons</source>
        <translation>Taony</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirala</translation>
    </message>
    <message>
        <source>ShowSpin</source>
        <translation>Pokazuj wirowanie</translation>
    </message>
    <message>
        <source>Show Numbers of Points</source>
        <translation>Pokazuj numery punktów</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>Na środek</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>English Help</source>
        <translation>Pomoc po angielsku</translation>
    </message>
    <message>
        <source>Russian Help</source>
        <translation>Pomoc po rosyjsku</translation>
    </message>
    <message>
        <source>Poland Help</source>
        <translation>Pomoc po polsku</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>TimelineBar</name>
    <message>
        <source>Step %1 is before the recording: the first recorded step, %2, is shown.</source>
        <translation>Krok %1 jest przed nagraniem: pokazano pierwszy zapisany krok, %2.</translation>
    </message>
    <message>
        <source>Step %1 is not recorded yet: the last recorded step, %2, is shown.</source>
        <translation>Krok %1 nie został jeszcze zapisany: pokazano ostatni zapisany krok, %2.</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>The recorded steps of the run: drag to show one (%1)</source>
        <translation>Zapisane kroki przebiegu: przeciągnij, aby pokazać jeden z nich (%1)</translation>
    </message>
    <message>
        <source>The step shown, of the last recorded</source>
        <translation>Pokazany krok spośród ostatniego zapisanego</translation>
    </message>
    <message>
        <source>Step shown</source>
        <translation>Pokazany krok</translation>
    </message>
    <message>
        <source>Go to Step…</source>
        <translation>Przejdź do kroku…</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Krok wstecz</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Krok naprzód</translation>
    </message>
    <message>
        <source>First Recorded Step</source>
        <translation>Pierwszy zapisany krok</translation>
    </message>
    <message>
        <source>Last Recorded Step</source>
        <translation>Ostatni zapisany krok</translation>
    </message>
    <message>
        <source>Go to Step</source>
        <translation>Przejdź do kroku</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Krok:</translation>
    </message>
</context>
<context>
    <name>velmora::CloudKeeper</name>
    <message>
        <source>Fit the Cloud</source>
        <translation>Dopasuj chmurę</translation>
    </message>
    <message>
        <source>Scale and centre the view on the present taons</source>
        <translation>Skaluj i wyśrodkuj widok na obecnych taonach</translation>
    </message>
    <message>
        <source>Follow the Cloud</source>
        <translation>Śledź chmurę</translation>
    </message>
    <message>
        <source>Keep the centre of the taons in the middle of the scene while a run goes</source>
        <translation>Utrzymuj środek taonów pośrodku sceny w trakcie przebiegu</translation>
    </message>
</context>
<context>
    <name>velmora::GraphsWindow</name>
    <message>
        <source>Kinetic energy</source>
        <translation>Energia kinetyczna</translation>
    </message>
    <message>
        <source>Kinetic energy, group 1</source>
        <translation>Energia kinetyczna, grupa 1</translation>
    </message>
    <message>
        <source>Kinetic energy, group 2</source>
        <translation>Energia kinetyczna, grupa 2</translation>
    </message>
    <message>
        <source>Kinetic energy, group 3</source>
        <translation>Energia kinetyczna, grupa 3</translation>
    </message>
    <message>
        <source>|Momentum|</source>
        <translation>|Pęd|</translation>
    </message>
    <message>
        <source>Radius of gyration</source>
        <translation>Promień bezwładności</translation>
    </message>
    <message>
        <source>Smallest distance</source>
        <translation>Najmniejsza odległość</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Graphs of the quantities over the run</source>
        <translation>Wykresy wielkości w trakcie przebiegu</translation>
    </message>
    <message>
        <source>step</source>
        <translation>krok</translation>
    </message>
    <message>
        <source>No samples yet: the curves grow as the run goes while this window is open.</source>
        <translation>Brak jeszcze próbek: krzywe rosną w trakcie przebiegu, gdy to okno jest otwarte.</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Krzywe</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Oś</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniowa</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarytmiczna</translation>
    </message>
    <message>
        <source>Linear axis</source>
        <translation>Oś liniowa</translation>
    </message>
    <message>
        <source>Logarithmic axis</source>
        <translation>Oś logarytmiczna</translation>
    </message>
    <message>
        <source>Samples: %1; steps between samples: %2</source>
        <translation>Próbek: %1; kroków między próbkami: %2</translation>
    </message>
    <message>
        <source>Save Graphs as PNG…</source>
        <translation>Zapisz wykresy jako PNG…</translation>
    </message>
    <message>
        <source>Save Numbers as CSV…</source>
        <translation>Zapisz liczby jako CSV…</translation>
    </message>
    <message>
        <source>Save Graphs as PNG</source>
        <translation>Zapisz wykresy jako PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Numbers as CSV</source>
        <translation>Zapisz liczby jako CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>velmora::GraphsWiring</name>
    <message>
        <source>Graphs</source>
        <translation>Wykresy</translation>
    </message>
</context>
<context>
    <name>velmora::PaceBar</name>
    <message>
        <source>as fast as it goes</source>
        <translation>jak najszybciej</translation>
    </message>
    <message>
        <source>1 step a second</source>
        <translation>1 krok na sekundę</translation>
    </message>
    <message>
        <source>%1 steps a second</source>
        <translation>%1 kroków na sekundę</translation>
    </message>
    <message>
        <source>max</source>
        <translation>maks.</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>The pace: steps a second, up to as fast as it goes; slow a run down to watch it</source>
        <translation>Tempo: kroków na sekundę, aż do najszybszego; zwolnij przebieg, aby go obserwować</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Do one step (%1)</source>
        <translation>Wykonaj jeden krok (%1)</translation>
    </message>
    <message>
        <source>Step and time</source>
        <translation>Krok i czas</translation>
    </message>
    <message>
        <source>The step and the time t, the sum of dt over the steps done</source>
        <translation>Krok i czas t, suma dt po wykonanych krokach</translation>
    </message>
    <message>
        <source>%1 t=%2</source>
        <translation>%1 t=%2</translation>
    </message>
    <message>
        <source>Step %1; the time t, the sum of dt over the steps done: %2</source>
        <translation>Krok %1; czas t, suma dt po wykonanych krokach: %2</translation>
    </message>
</context>
<context>
    <name>velmora::PlotWidget</name>
    <message>
        <source> (not shown, ≤ 0: %1)</source>
        <translation> (nie pokazano, ≤ 0: %1)</translation>
    </message>
    <message>
        <source> (not shown, not finite: %1)</source>
        <translation> (nie pokazano, nieskończone: %1)</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>velmora::SceneLayersMenu</name>
    <message>
        <source>Trails</source>
        <translation>Ślady</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source> steps</source>
        <translation> kroków</translation>
    </message>
    <message>
        <source>Trails: steps each trail keeps</source>
        <translation>Ślady: ile kroków przechowuje każdy ślad</translation>
    </message>
    <message>
        <source>Each taon draws its path over this many last steps; off: no trails</source>
        <translation>Każdy taon rysuje swoją drogę z tylu ostatnich kroków; wył.: bez śladów</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>Kolor według</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkości</translation>
    </message>
    <message>
        <source>Kinetic energy</source>
        <translation>Energii kinetycznej</translation>
    </message>
</context>
<context>
    <name>velmora::TaonPicker</name>
    <message>
        <source>Taon %1, group %2: x = %3, y = %4, z = %5</source>
        <translation>Taon %1, grupa %2: x = %3, y = %4, z = %5</translation>
    </message>
</context>
</TS>
