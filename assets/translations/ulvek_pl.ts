<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The help page cannot be opened.</source>
        <translation>Nie można otworzyć strony pomocy.</translation>
    </message>
</context>
<context>
    <name>AppUpdate</name>
    <message>
        <source>Updates are only looked for over a secure connection (HTTPS): %1</source>
        <translation>Aktualizacje są wyszukiwane tylko przez bezpieczne połączenie (HTTPS): %1</translation>
    </message>
    <message>
        <source>Please check for an update first.</source>
        <translation>Najpierw sprawdź, czy jest dostępna aktualizacja.</translation>
    </message>
    <message>
        <source>Updates are only downloaded over a secure connection (HTTPS): %1</source>
        <translation>Aktualizacje są pobierane tylko przez bezpieczne połączenie (HTTPS): %1</translation>
    </message>
    <message>
        <source>The update package has a file type that cannot be installed: %1</source>
        <translation>Pakiet aktualizacji ma typ pliku, którego nie można zainstalować: %1</translation>
    </message>
    <message>
        <source>The update cannot be saved in %1.</source>
        <translation>Nie można zapisać aktualizacji w %1.</translation>
    </message>
    <message>
        <source>The update was refused: the downloaded package does not match the checksum the update server gives.</source>
        <translation>Aktualizacja została odrzucona: pobrany pakiet nie zgadza się z sumą kontrolną podaną przez serwer aktualizacji.</translation>
    </message>
    <message>
        <source>The update server redirected the download too often.</source>
        <translation>Serwer aktualizacji zbyt wiele razy przekierował pobieranie.</translation>
    </message>
    <message>
        <source>The update server gives no checksum for version %1, so it cannot be installed safely.</source>
        <translation>Serwer aktualizacji nie podaje sumy kontrolnej dla wersji %1, więc nie można jej bezpiecznie zainstalować.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>Nie udało się rozpakować pakietu aktualizacji.</translation>
    </message>
    <message>
        <source>The update package holds no installer.</source>
        <translation>Pakiet aktualizacji nie zawiera instalatora.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Auto save file</source>
        <translation>Automatyczny zapis pliku</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Odstęp:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Undo Levels</source>
        <translation>Poziomy cofania</translation>
    </message>
    <message>
        <source>UI Scale</source>
        <translation>Skala interfejsu</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Default drawing properties for</source>
        <translation>Domyślne właściwości rysowania dla</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Wybierz folder wyjściowy</translation>
    </message>
    <message>
        <source>Select LibreOffice Directory</source>
        <translation>Wybierz folder LibreOffice</translation>
    </message>
    <message>
        <source>LibreOffice not present in specified path. Please select another path.</source>
        <translation>W podanej ścieżce nie ma LibreOffice. Wybierz inną ścieżkę.</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Głos:</translation>
    </message>
    <message>
        <source>Speech Rate:</source>
        <translation>Tempo mowy:</translation>
    </message>
    <message>
        <source>Default Font:</source>
        <translation>Domyślna czcionka:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Font Colour:</source>
        <translation>Kolor czcionki:</translation>
    </message>
    <message>
        <source>Default Fill Colour</source>
        <translation>Domyślny kolor wypełnienia</translation>
    </message>
    <message>
        <source>Default Fill Transparency</source>
        <translation>Domyślna przezroczystość wypełnienia</translation>
    </message>
    <message>
        <source>Default Line Colour</source>
        <translation>Domyślny kolor linii</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>On Screen Keyboard:</source>
        <translation>Klawiatura ekranowa:</translation>
    </message>
    <message>
        <source>Default Display:</source>
        <translation>Domyślny ekran:</translation>
    </message>
    <message>
        <source>Scene zoom factor:</source>
        <translation>Współczynnik powiększenia tablicy:</translation>
    </message>
    <message>
        <source>LibreOffice Path:</source>
        <translation>Ścieżka LibreOffice:</translation>
    </message>
    <message>
        <source>Recognition languages</source>
        <translation>Języki rozpoznawania</translation>
    </message>
    <message>
        <source>Screen capture type</source>
        <translation>Rodzaj przechwytywania ekranu</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Klatki na sekundę</translation>
    </message>
    <message>
        <source>Buffer size (Mb)</source>
        <translation>Rozmiar bufora (MB)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Client cache (ms)</source>
        <translation>Pamięć podręczna klienta (ms)</translation>
    </message>
    <message>
        <source>Ffmpeg options</source>
        <translation>Opcje Ffmpeg</translation>
    </message>
    <message>
        <source>Note: The settings above were limited to optimal ranges. Nevertheless, setting them to extreme values may result in unpredictable behaviour of the ScreenShare server. Change them only if you are completely aware of what you&apos;re doing.</source>
        <translation>Uwaga: powyższe ustawienia zostały ograniczone do optymalnych zakresów. Mimo to skrajne wartości mogą spowodować nieprzewidywalne działanie serwera ScreenShare. Zmieniaj je tylko wtedy, gdy dokładnie wiesz, co robisz.</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>Very slow</source>
        <translation>Bardzo wolno</translation>
    </message>
    <message>
        <source>So slow</source>
        <translation>Dość wolno</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalnie</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Very soon</source>
        <translation>Dość szybko</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Bardzo szybko</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Zawsze pokazuj</translation>
    </message>
    <message>
        <source>Never show</source>
        <translation>Nigdy nie pokazuj</translation>
    </message>
    <message>
        <source>Single Instance Mode</source>
        <translation>Tryb jednej instancji</translation>
    </message>
    <message>
        <source>Smart Notebook Scaling</source>
        <translation>Skalowanie Smart Notebook</translation>
    </message>
    <message>
        <source>Start In Desktop Mode</source>
        <translation>Uruchamiaj w trybie pulpitu</translation>
    </message>
    <message>
        <source>Start In Windowed Mode</source>
        <translation>Uruchamiaj w trybie okna</translation>
    </message>
    <message>
        <source>ModernMenu buttons description</source>
        <translation>Opisy przycisków nowoczesnego menu</translation>
    </message>
    <message>
        <source>Classic Mode</source>
        <translation>Tryb klasyczny</translation>
    </message>
    <message>
        <source>Automatic Update</source>
        <translation>Automatyczna aktualizacja</translation>
    </message>
    <message>
        <source>Show Desktop Modern Mode side dock bars</source>
        <translation>Pokazuj boczne paski nowoczesnego trybu pulpitu</translation>
    </message>
    <message>
        <source>Tool Colours - Lined Menu</source>
        <translation>Kolory narzędzi – menu w linie</translation>
    </message>
    <message>
        <source>Visible Collection/Remote RB entry</source>
        <translation>Widoczna pozycja Kolekcje/Zdalne w banku zasobów</translation>
    </message>
    <message>
        <source>Toggle visibility of Collection / Remote entries in ResourceBank</source>
        <translation>Pokaż lub ukryj pozycje Kolekcje / Zdalne w banku zasobów</translation>
    </message>
    <message>
        <source>Current as default background</source>
        <translation>Bieżące tło jako domyślne</translation>
    </message>
    <message>
        <source>Fill Tool fills shapes</source>
        <translation>Narzędzie Wypełnienie wypełnia kształty</translation>
    </message>
    <message>
        <source>Gestures support</source>
        <translation>Obsługa gestów</translation>
    </message>
    <message>
        <source>Auto hide modern tool dialogs</source>
        <translation>Automatycznie ukrywaj nowoczesne okna narzędzi</translation>
    </message>
    <message>
        <source>Hard Pen</source>
        <translation>Twarde pióro</translation>
    </message>
    <message>
        <source>Dotted Pen</source>
        <translation>Pióro kropkowane</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Paintbrush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Pędzel chiński</translation>
    </message>
    <message>
        <source>LaserPen</source>
        <translation>Wskaźnik laserowy</translation>
    </message>
    <message>
        <source>MagicPen</source>
        <translation>Magiczne pióro</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Pióro z teksturą</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AutoSaver</name>
    <message>
        <source>Autosave
Please wait...</source>
        <translation>Autozapis
Proszę czekać...</translation>
    </message>
</context>
<context>
    <name>BDocument</name>
    <message>
        <source>Changing current page</source>
        <translation>Zmiana bieżącej strony</translation>
    </message>
</context>
<context>
    <name>BDocumentManager</name>
    <message>
        <source>%1 cannot be opened: its format is not supported.</source>
        <translation>Nie można otworzyć %1: jego format nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>This file is encrypted. Enter password:</source>
        <translation>Ten plik jest zaszyfrowany. Podaj hasło:</translation>
    </message>
    <message>
        <source>%1 was not opened: it is protected by a password.</source>
        <translation>Nie otwarto %1: jest chroniony hasłem.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>%1 cannot be saved: its format is not supported.</source>
        <translation>Nie można zapisać %1: jego format nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>Błąd zapisu: </translation>
    </message>
</context>
<context>
    <name>BImage</name>
    <message>
        <source>Picture not loaded</source>
        <translation>Nie wczytano obrazu</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read and was removed from the page.</source>
        <translation>Nie udało się odczytać obrazu „%1” i usunięto go ze strony.</translation>
    </message>
</context>
<context>
    <name>BMultimedia</name>
    <message>
        <source>Media not played</source>
        <translation>Nie odtworzono multimediów</translation>
    </message>
    <message>
        <source>Audio and video cannot be played: the media library could not be loaded.</source>
        <translation>Nie można odtworzyć dźwięku ani wideo: nie udało się wczytać biblioteki multimediów.</translation>
    </message>
</context>
<context>
    <name>BZipReader</name>
    <message>
        <source>Entry &quot;%1&quot; has an absolute path.</source>
        <translation>Pozycja „%1” ma ścieżkę bezwzględną.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; points outside the destination folder.</source>
        <translation>Pozycja „%1” wskazuje poza folder docelowy.</translation>
    </message>
    <message>
        <source>The archive has no entry &quot;%1&quot;.</source>
        <translation>Archiwum nie zawiera pozycji „%1”.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is too large to be read into memory.</source>
        <translation>Pozycja „%1” jest zbyt duża, aby wczytać ją do pamięci.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>Nie można odczytać archiwum.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>Archiwum zawiera więcej niż %1 pozycji.</translation>
    </message>
    <message>
        <source>Entry %1 has no usable name.</source>
        <translation>Pozycja %1 nie ma użytecznej nazwy.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a format that is not supported.</source>
        <translation>Pozycja „%1” ma nieobsługiwany format.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is a link; links are not extracted.</source>
        <translation>Pozycja „%1” jest dowiązaniem; dowiązania nie są wypakowywane.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has no usable name.</source>
        <translation>Pozycja „%1” nie ma użytecznej nazwy.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than 4 GiB.</source>
        <translation>Po rozpakowaniu archiwum zajęłoby ponad 4 GiB.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Nie można utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; would be written through a link.</source>
        <translation>Pozycja „%1” zostałaby zapisana przez dowiązanie.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Nie można zapisać pliku „%1”.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked all that one document may.</source>
        <translation>Pominięto wpis „%1”: dokument rozpakował już wszystko, co może jeden dokument.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than one document may.</source>
        <translation>Archiwum rozpakowałoby się do większego rozmiaru, niż może mieć jeden dokument.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked as many files as one document may.</source>
        <translation>Pominięto wpis „%1”: dokument rozpakował już tyle plików, ile może jeden dokument.</translation>
    </message>
</context>
<context>
    <name>BZipReaderPrivate</name>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Nie można otworzyć archiwum.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>Nie można odczytać archiwum.</translation>
    </message>
    <message>
        <source>The archive is damaged or incomplete.</source>
        <translation>Archiwum jest uszkodzone lub niekompletne.</translation>
    </message>
    <message>
        <source>The file is not a zip archive.</source>
        <translation>Plik nie jest archiwum zip.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>Archiwum zawiera więcej niż %1 pozycji.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; needs a newer zip version to be extracted.</source>
        <translation>Do wypakowania pozycji „%1” potrzebna jest nowsza wersja zip.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is encrypted.</source>
        <translation>Pozycja „%1” jest zaszyfrowana.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its ZIP64 sizes are missing.</source>
        <translation>Pozycja „%1” jest uszkodzona: brak jej rozmiarów ZIP64.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; claims a size that its data cannot hold.</source>
        <translation>Pozycja „%1” deklaruje rozmiar, którego jej dane nie mogą mieć.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its sizes do not agree.</source>
        <translation>Pozycja „%1” jest uszkodzona: jej rozmiary się nie zgadzają.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; uses an unsupported compression method (%2).</source>
        <translation>Pozycja „%1” używa nieobsługiwanej metody kompresji (%2).</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its header was not found.</source>
        <translation>Pozycja „%1” jest uszkodzona: nie znaleziono jej nagłówka.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers do not agree.</source>
        <translation>Pozycja „%1” jest uszkodzona: jej nagłówki się nie zgadzają.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its size does not match.</source>
        <translation>Pozycja „%1” jest uszkodzona: jej rozmiar się nie zgadza.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its CRC-32 does not match.</source>
        <translation>Pozycja „%1” jest uszkodzona: jej CRC-32 się nie zgadza.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data end early.</source>
        <translation>Pozycja „%1” jest uszkodzona: jej dane kończą się za wcześnie.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be written.</source>
        <translation>Nie udało się zapisać pozycji „%1”.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be unpacked.</source>
        <translation>Nie udało się rozpakować pozycji „%1”.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data cannot be unpacked.</source>
        <translation>Pozycja „%1” jest uszkodzona: nie można rozpakować jej danych.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: it is larger than its recorded size.</source>
        <translation>Pozycja „%1” jest uszkodzona: jest większa niż jej zapisany rozmiar.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different compression methods.</source>
        <translation>Archiwum odrzucono: nagłówki wpisu „%1” podają różne metody kompresji.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different sizes.</source>
        <translation>Archiwum odrzucono: nagłówki wpisu „%1” podają różne rozmiary.</translation>
    </message>
    <message>
        <source>The archive is refused: entries &quot;%1&quot; and &quot;%2&quot; share their stored data.</source>
        <translation>Archiwum odrzucono: wpisy „%1” i „%2” współdzielą zapisane dane.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different names.</source>
        <translation>Wpis „%1” jest uszkodzony: jego nagłówki podają różne nazwy.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different sizes.</source>
        <translation>Wpis „%1” jest uszkodzony: jego nagłówki podają różne rozmiary.</translation>
    </message>
</context>
<context>
    <name>BZipWriter</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>Nie można otworzyć „%1”.</translation>
    </message>
</context>
<context>
    <name>BZipWriterPrivate</name>
    <message>
        <source>The archive is not open for writing.</source>
        <translation>Archiwum nie jest otwarte do zapisu.</translation>
    </message>
    <message>
        <source>A zip archive cannot hold more than %1 entries; &quot;%2&quot; was not added.</source>
        <translation>Archiwum zip nie może zawierać więcej niż %1 pozycji; nie dodano „%2”.</translation>
    </message>
    <message>
        <source>The archive has reached 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>Archiwum osiągnęło 4 GiB; nie dodano „%1”.</translation>
    </message>
    <message>
        <source>The archive cannot be written.</source>
        <translation>Nie można zapisać archiwum.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than a zip entry can hold (4 GiB).</source>
        <translation>„%1” jest większy, niż może pomieścić pozycja zip (4 GiB).</translation>
    </message>
    <message>
        <source>The archive directory is full; &quot;%1&quot; was not added.</source>
        <translation>Katalog archiwum jest pełny; nie dodano „%1”.</translation>
    </message>
    <message>
        <source>The archive would grow past 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>Archiwum przekroczyłoby 4 GiB; nie dodano „%1”.</translation>
    </message>
    <message>
        <source>The data for the archive could not be read.</source>
        <translation>Nie udało się odczytać danych archiwum.</translation>
    </message>
    <message>
        <source>An entry is larger than a zip entry can hold (4 GiB).</source>
        <translation>Pozycja jest większa, niż może pomieścić pozycja zip (4 GiB).</translation>
    </message>
    <message>
        <source>The archive directory could not be written.</source>
        <translation>Nie udało się zapisać katalogu archiwum.</translation>
    </message>
</context>
<context>
    <name>BlackScreen</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Screen Message:</source>
        <translation>Komunikat na ekranie:</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Cisza</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Czarny ekran</translation>
    </message>
</context>
<context>
    <name>BoardInBoard</name>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>The notebook could not be saved: %1</source>
        <translation>Nie udało się zapisać notatnika: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>Nie udało się odczytać pliku notatek: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
</context>
<context>
    <name>BoardInBoardEdge</name>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Zakotwicz</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Copy to document</source>
        <translation>Kopiuj do dokumentu</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>A chart in this document is damaged and is shown as far as it could be read.</source>
        <translation>Wykres w tym dokumencie jest uszkodzony i jest pokazany w takim zakresie, w jakim udało się go odczytać.</translation>
    </message>
</context>
<context>
    <name>ChartConfig</name>
    <message>
        <source>Chart settings</source>
        <translation>Ustawienia wykresu</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Chart data entry</source>
        <translation>Wprowadzanie danych wykresu</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation>Dane wykresu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Kołowy</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Słupkowy</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Liniowy</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bąbelkowy</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Warstwowy</translation>
    </message>
    <message>
        <source>Pie chart border</source>
        <translation>Obramowanie wykresu kołowego</translation>
    </message>
    <message>
        <source>Flat pie chart</source>
        <translation>Płaski wykres kołowy</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>ClassFlowImitationRemoteResourceManager</name>
    <message>
        <source>ClassFlow</source>
        <translation>ClassFlow</translation>
    </message>
</context>
<context>
    <name>ClassFlowLoginDialog</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rola</translation>
    </message>
</context>
<context>
    <name>ClassFlowRemoteResourceManager</name>
    <message>
        <source>ClassFlow</source>
        <translation>ClassFlow</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Błąd serwera</translation>
    </message>
</context>
<context>
    <name>ClassicAppMenu</name>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonuj</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>Pokaż edytor właściwości</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>Kopiuj do dokumentu</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Grubość pióra</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Kolor pióra</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Kolor wypełnienia</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupuj</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Rozgrupuj</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>Przesuń na wierzch</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>Przesuń na samą górę</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>Przesuń na sam dół</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Wyrównaj</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Do góry</translation>
    </message>
    <message>
        <source>Vertical Center</source>
        <translation>Środek w pionie</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Do dołu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Horizontal Center</source>
        <translation>Środek w poziomie</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Vote settings</source>
        <translation>Ustawienia głosowania</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Edit hyperlink</source>
        <translation>Edytuj hiperłącze</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Czytaj na głos</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Odtwórz ponownie</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>Okrąg wpisany</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>Ustaw jako tło</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Odbity lustrzanie</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>Rozpoznaj pismo odręczne</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>OCR obrazu</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>Podziel obraz</translation>
    </message>
</context>
<context>
    <name>ClassicMenu</name>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Confirm delete this page?</source>
        <translation>Czy na pewno usunąć tę stronę?</translation>
    </message>
    <message>
        <source>Removing a page</source>
        <translation>Usuwanie strony</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>Sprawdź kolor</translation>
    </message>
    <message>
        <source>External Apps List</source>
        <translation>Lista aplikacji zewnętrznych</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Ustawienia systemowe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>ScreenShare</source>
        <translation>ScreenShare</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nowa strona</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Usuń stronę</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Kontekstowe</translation>
    </message>
    <message>
        <source>Floating Menu</source>
        <translation>Menu pływające</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Roam</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Pióra</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>3D Shape</source>
        <translation>Bryła 3D</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>Bank zasobów</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Scratch Card</source>
        <translation>Zdrapka</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnij</translation>
    </message>
    <message>
        <source>Border Fill</source>
        <translation>Wypełnij obszar</translation>
    </message>
    <message>
        <source>Math Tools</source>
        <translation>Matematyka</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>External Apps</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>Tryb pulpitu</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Więcej...</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Przełącz</translation>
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
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Drukuj str.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save Pptx</source>
        <translation>Zapisz PPTX</translation>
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
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Zoom area</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Wyczyść tło</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Linijka</translation>
    </message>
    <message>
        <source>Triangle 30</source>
        <translation>Ekierka 30</translation>
    </message>
    <message>
        <source>Triangle 45</source>
        <translation>Ekierka 45</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Kątomierz</translation>
    </message>
    <message>
        <source>GeoProtractor</source>
        <translation>Ekierka geo</translation>
    </message>
    <message>
        <source>Compasses</source>
        <translation>Cyrkiel</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>Math Formula</source>
        <translation>Wzór</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>Układ wsp.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Zasłoń</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Czarny ekran</translation>
    </message>
    <message>
        <source>Full Screen Edit</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Screen Record</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Reflektor</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Wizualizer</translation>
    </message>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Zasłona ekranu</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Page Replay</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Board In Board</source>
        <translation>Tablica w tablicy</translation>
    </message>
    <message>
        <source>ImageOcr</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczysty</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Ołówek</translation>
    </message>
    <message>
        <source>Magic Pencil</source>
        <translation>Magiczny</translation>
    </message>
    <message>
        <source>Point to Point</source>
        <translation>Punkt–punkt</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Soft Brush</source>
        <translation>Miękki pędzel</translation>
    </message>
    <message>
        <source>Calligraphic Pen</source>
        <translation>Kaligrafia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Równoległobok</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Prostokątny</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Pentacle</source>
        <translation>Gwiazda</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pięciokąt</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sześciokąt</translation>
    </message>
    <message>
        <source>Graphic Recognition</source>
        <translation>Rozpoznaj</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Sześcian</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>Roundtable</source>
        <translation>Stół okrągły</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Stożek</translation>
    </message>
    <message>
        <source>Three Pyramid</source>
        <translation>Ostrosłup 3</translation>
    </message>
    <message>
        <source>Four Pyramid</source>
        <translation>Ostrosłup 4</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Półkula</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>Kąt dwuścienny</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mała</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Duża</translation>
    </message>
    <message>
        <source>Ellipse Eraser</source>
        <translation>Owalna</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>Obiekty</translation>
    </message>
    <message>
        <source>Page Eraser</source>
        <translation>Wyczyść stronę</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>Pismo odręczne</translation>
    </message>
    <message>
        <source>SpeechToText</source>
        <translation>Mowa na tekst</translation>
    </message>
    <message>
        <source>Scratch Card Area</source>
        <translation>Obszar zdrapki</translation>
    </message>
    <message>
        <source>Scratch Card Brush</source>
        <translation>Pędzel zdrapki</translation>
    </message>
    <message>
        <source>Application Mode</source>
        <translation>Tryb aplikacji</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Protractor180360</source>
        <translation>Kątomierz 180/360</translation>
    </message>
    <message>
        <source>Exhibition Stand</source>
        <translation>Wizualizer</translation>
    </message>
    <message>
        <source>No program has been added yet. Add one with &quot;External Apps List&quot; in the system menu.</source>
        <translation>Nie dodano jeszcze żadnego programu. Dodaj go poleceniem &quot;Lista aplikacji zewnętrznych&quot; w menu systemowym.</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Linia kreskowana</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Linia kropkowana</translation>
    </message>
    <message>
        <source>Dash-dot line</source>
        <translation>Kreska-kropka</translation>
    </message>
    <message>
        <source>Dash-dot-dot line</source>
        <translation>Kreska-kropka-kropka</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Parallel lines</source>
        <translation>Linie równoległe</translation>
    </message>
    <message>
        <source>Wavy line</source>
        <translation>Linia falista</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Łuk</translation>
    </message>
    <message>
        <source>Line segment</source>
        <translation>Odcinek</translation>
    </message>
    <message>
        <source>Rubber band</source>
        <translation>Linia elastyczna</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Earlier items</source>
        <translation>Poprzednie elementy</translation>
    </message>
    <message>
        <source>Further items</source>
        <translation>Następne elementy</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Application action</source>
        <translation>Akcja aplikacji</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Adres proxy</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy username</source>
        <translation>Nazwa użytkownika proxy</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Hasło proxy</translation>
    </message>
    <message>
        <source>Log level: NoLog, Default or Verbose (or 0, 1, 2)</source>
        <translation>Poziom dziennika: NoLog, Default lub Verbose (albo 0, 1, 2)</translation>
    </message>
    <message>
        <source>Writes no log lines</source>
        <translation>Nie zapisuje żadnych wierszy dziennika</translation>
    </message>
</context>
<context>
    <name>CoordinateSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>X Axis Scale Interval:</source>
        <translation>Odstęp podziałki osi X:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Y Axis Scale Interval:</source>
        <translation>Odstęp podziałki osi Y:</translation>
    </message>
    <message>
        <source>Z Axis Scale Interval:</source>
        <translation>Odstęp podziałki osi Z:</translation>
    </message>
    <message>
        <source>Co-ordinate System</source>
        <translation>Układ współrzędnych</translation>
    </message>
    <message>
        <source>2D Coordinate System</source>
        <translation>Układ współrzędnych 2D</translation>
    </message>
    <message>
        <source>3D Coordinate System</source>
        <translation>Układ współrzędnych 3D</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Podaj poprawną liczbę</translation>
    </message>
</context>
<context>
    <name>CustomSessionSubmenuButton</name>
    <message>
        <source>Solid Colour</source>
        <translation>Jednolity kolor</translation>
    </message>
</context>
<context>
    <name>CustomToolListDialog</name>
    <message>
        <source>External Apps List</source>
        <translation>Lista aplikacji zewnętrznych</translation>
    </message>
    <message>
        <source>External Application List</source>
        <translation>Lista aplikacji zewnętrznych</translation>
    </message>
    <message>
        <source>External application path</source>
        <translation>Ścieżka aplikacji zewnętrznej</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>External application name</source>
        <translation>Nazwa aplikacji zewnętrznej</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Work path</source>
        <translation>Folder roboczy</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Uwagi</translation>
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
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>Sprawdź aplikację</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>„%1” nie jest programem, który można uruchomić. Wybierz plik wykonywalny.</translation>
    </message>
</context>
<context>
    <name>CustomToolSizeWidget</name>
    <message>
        <source>Line Thickness</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
</context>
<context>
    <name>DamagedContent</name>
    <message>
        <source>%1 is damaged: part of it could not be read and was left out. What came before the damage is kept.</source>
        <translation>Plik %1 jest uszkodzony: nie udało się odczytać jego części, więc ją pominięto. Zachowano wszystko, co poprzedza uszkodzenie.</translation>
    </message>
    <message>
        <source>%1 is damaged: part of page %2 could not be read and was left out. What came before the damage is kept.</source>
        <translation>Plik %1 jest uszkodzony: nie udało się odczytać części strony %2, więc ją pominięto. Zachowano wszystko, co poprzedza uszkodzenie.</translation>
    </message>
    <message>
        <source>%1 is damaged: parts of pages %2 could not be read and were left out. What came before the damage is kept.</source>
        <translation>Plik %1 jest uszkodzony: nie udało się odczytać części stron %2, więc je pominięto. Zachowano wszystko, co poprzedza uszkodzenie.</translation>
    </message>
</context>
<context>
    <name>DesktopClassicMenu</name>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczysty</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a picture that can be shown.</source>
        <translation>Plik „%1” nie jest obrazem, który można wyświetlić.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be shown: it has %2 x %3 pixels, and at most %4 pixels can be shown.</source>
        <translation>Obraz „%1” jest za duży, aby go wyświetlić: ma %2 x %3 pikseli, a wyświetlić można najwyżej %4 pikseli.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>Sprawdź kolor</translation>
    </message>
</context>
<context>
    <name>DocumentBudget</name>
    <message>
        <source>stroke points past %L1 in one stroke or %L2 on a page</source>
        <translation>punkty pociągnięć ponad %L1 w jednym pociągnięciu lub %L2 na stronie</translation>
    </message>
    <message>
        <source>table cells past %L1 in one text box or %L2 on a page</source>
        <translation>komórki tabel ponad %L1 w jednym polu tekstowym lub %L2 na stronie</translation>
    </message>
    <message>
        <source>media past %L1 MB unpacked</source>
        <translation>multimedia ponad %L1 MB po rozpakowaniu</translation>
    </message>
    <message>
        <source>packages nested past the first %L1</source>
        <translation>pakiety zagnieżdżone ponad pierwsze %L1</translation>
    </message>
    <message>
        <source>%1 holds more than one lesson may: left out were %2.</source>
        <translation>%1 zawiera więcej, niż może pomieścić jedna lekcja: pominięto %2.</translation>
    </message>
    <message>
        <source>media files past the first %L1</source>
        <translation>pliki multimedialne ponad pierwsze %L1</translation>
    </message>
    <message>
        <source>objects past the first %L1 of a page, %L2 as the file opens or %L3 in all</source>
        <translation>obiekty ponad pierwsze %L1 na stronie, %L2 przy otwieraniu pliku lub łącznie %L3</translation>
    </message>
    <message>
        <source>text past %L1 characters in one text box, %L2 on a page or %L3 in the file</source>
        <translation>tekst powyżej limitu znaków: %L1 w jednym polu tekstowym, %L2 na stronie lub %L3 w pliku</translation>
    </message>
    <message>
        <source>text past %L1 lines in one text box or %L2 in the file</source>
        <translation>tekst powyżej limitu wierszy: %L1 w jednym polu tekstowym lub %L2 w pliku</translation>
    </message>
    <message>
        <source>pictures past %L1 megapixels shown at once, %L2 megapixels read or %L3 MB kept, or too large to show smaller</source>
        <translation>obrazy powyżej limitu (wyświetlanych naraz: %L1 megapikseli, wczytanych: %L2 megapikseli, przechowywanych: %L3 MB) lub zbyt duże, by je pomniejszyć</translation>
    </message>
</context>
<context>
    <name>DropBoxRemoteResourceManager</name>
    <message>
        <source>DropBox</source>
        <translation>DropBox</translation>
    </message>
    <message>
        <source>DropBox authorization is required.</source>
        <translation>Wymagana jest autoryzacja DropBox.</translation>
    </message>
    <message>
        <source>Authorize application?</source>
        <translation>Autoryzować aplikację?</translation>
    </message>
    <message>
        <source>Application allowed by DropBox account?</source>
        <translation>Czy aplikacja została dopuszczona przez konto DropBox?</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
</context>
<context>
    <name>EditHyperLink</name>
    <message>
        <source>Hyperlink</source>
        <translation>Hiperłącze</translation>
    </message>
    <message>
        <source>All formats (*.*)</source>
        <translation>Wszystkie formaty (*.*)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>This location name:</source>
        <translation>Nazwa tego miejsca:</translation>
    </message>
    <message>
        <source>Target Locations:</source>
        <translation>Miejsca docelowe:</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animowany</translation>
    </message>
    <message>
        <source>Select File:</source>
        <translation>Wybierz plik:</translation>
    </message>
    <message>
        <source>Enter website URL:</source>
        <translation>Podaj adres strony internetowej:</translation>
    </message>
    <message>
        <source>Enter text information:</source>
        <translation>Podaj tekst:</translation>
    </message>
    <message>
        <source>Enter page index:</source>
        <translation>Podaj numer strony:</translation>
    </message>
    <message>
        <source>Select audio file:</source>
        <translation>Wybierz plik dźwiękowy:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>Punkt końcowy</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Adres internetowy</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Wiadomość tekstowa</translation>
    </message>
    <message>
        <source>Page of the document</source>
        <translation>Strona dokumentu</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Plik dźwiękowy</translation>
    </message>
    <message>
        <source>Location on the board</source>
        <translation>Miejsce na tablicy</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Edit Menu</source>
        <translation>Menu Edycja</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>Edytuj hiperłącze</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Odtwórz ponownie</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonuj</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Odbity lustrzanie</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>Ustaw jako tło</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Infinite Clone</source>
        <translation>Klonowanie bez końca</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>Kopiuj do dokumentu</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupuj</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Rozgrupuj</translation>
    </message>
    <message>
        <source>Add To Resource Bank</source>
        <translation>Dodaj do banku zasobów</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>Okrąg wpisany</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>Przesuń na sam dół</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>Przesuń na wierzch</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>Przesuń na samą górę</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>Rozpoznaj pismo odręczne</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>Pokaż edytor właściwości</translation>
    </message>
    <message>
        <source>Image OCR</source>
        <translation>OCR obrazu</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>Podziel obraz</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Czytaj na głos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ExternalApplication</name>
    <message>
        <source>The program &quot;%1&quot; could not be started.</source>
        <translation>Nie udało się uruchomić programu „%1”.</translation>
    </message>
</context>
<context>
    <name>FavoritesWidget</name>
    <message>
        <source>-------PLACES-------</source>
        <translation>-------MIEJSCA-------</translation>
    </message>
    <message>
        <source>---Last 15 favorites---</source>
        <translation>---Ostatnie 15 ulubionych---</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
</context>
<context>
    <name>FileLoadProgress</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Loading .. please wait</source>
        <translation>Wczytywanie... proszę czekać</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>file path</source>
        <translation>ścieżka pliku</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>One Touch Common Items</source>
        <translation>Elementy One Touch</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode1</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>Nie można narysować wykresu tego wzoru: %1</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode2</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>y = sin(x)</source>
        <translation>y = sin(x)</translation>
    </message>
    <message>
        <source>y = cos(x)</source>
        <translation>y = cos(x)</translation>
    </message>
    <message>
        <source>y = tan(x)</source>
        <translation>y = tan(x)</translation>
    </message>
    <message>
        <source>y = cot(x)</source>
        <translation>y = cot(x)</translation>
    </message>
    <message>
        <source>y = sec(x)</source>
        <translation>y = sec(x)</translation>
    </message>
    <message>
        <source>y = csc(x)</source>
        <translation>y = csc(x)</translation>
    </message>
    <message>
        <source>y = arcsin(x)</source>
        <translation>y = arcsin(x)</translation>
    </message>
    <message>
        <source>y = arccos(x)</source>
        <translation>y = arccos(x)</translation>
    </message>
    <message>
        <source>y = arctan(x)</source>
        <translation>y = arctan(x)</translation>
    </message>
    <message>
        <source>y = arccot(x)</source>
        <translation>y = arccot(x)</translation>
    </message>
</context>
<context>
    <name>FormulaKitLoader</name>
    <message>
        <source>Function graphs cannot be drawn: the file %1 is missing. Please install the program again.</source>
        <translation>Nie można narysować wykresów funkcji: brak pliku %1. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Function graphs cannot be drawn: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Nie można narysować wykresów funkcji: plik %1 jest uszkodzony lub nie należy do tej wersji. Zainstaluj program ponownie.</translation>
    </message>
</context>
<context>
    <name>FormulaNumberWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>FormulaPad</name>
    <message>
        <source>Math formula recognition</source>
        <translation>Rozpoznawanie wzorów matematycznych</translation>
    </message>
    <message>
        <source>Write the formula above, or type it: x^2+1, (a+b)/2, sqrt(x)</source>
        <translation>Napisz wzór powyżej lub wpisz go: x^2+1, (a+b)/2, sqrt(x)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>FormulaWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>FullScreenWidget</name>
    <message>
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
</context>
<context>
    <name>FunctionPlot</name>
    <message>
        <source>Function Plot</source>
        <translation>Wykres funkcji</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Znacznik</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>f(x)</source>
        <translation>f(x)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>Nie można narysować wykresu tego wzoru: %1</translation>
    </message>
    <message>
        <source>Enter a formula</source>
        <translation>Wpisz wzór</translation>
    </message>
    <message>
        <source>Insert the plot into the page</source>
        <translation>Wstaw wykres na stronę</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
</context>
<context>
    <name>GoogleDriveAuthWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Authorization code</source>
        <translation>Kod autoryzacji</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autoryzacja</translation>
    </message>
    <message>
        <source>Enter the received authorization code.</source>
        <translation>Wpisz otrzymany kod autoryzacji.</translation>
    </message>
    <message>
        <source>Open the browser to allow the application to use your Google Drive.</source>
        <translation>Otwórz przeglądarkę, aby zezwolić aplikacji na korzystanie z Twojego Dysku Google.</translation>
    </message>
</context>
<context>
    <name>GoogleDriveRemoteResourceManager</name>
    <message>
        <source>Google Drive cannot be reached</source>
        <translation>Dysk Google jest nieosiągalny</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
</context>
<context>
    <name>IOPages</name>
    <message>
        <source>Unable to open file %1 for reading</source>
        <translation>Nie można otworzyć pliku %1 do odczytu</translation>
    </message>
    <message>
        <source>Opening %1 was stopped.</source>
        <translation>Otwieranie %1 zostało przerwane.</translation>
    </message>
    <message>
        <source>File %1 could not be loaded</source>
        <translation>Nie udało się wczytać pliku %1</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>Błąd zapisu: </translation>
    </message>
    <message>
        <source>There is not enough room for %1 on the disk that holds %2.</source>
        <translation>Na dysku zawierającym %2 brakuje miejsca na %1.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 jest tylko do odczytu.</translation>
    </message>
</context>
<context>
    <name>IOfficeDocuments</name>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, is not installed.</source>
        <translation>Dokument nie został zaimportowany: bubblewrap (bwrap), który odgradza konwerter od Twoich plików, nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, cannot start a sandbox on this system (user namespaces may be turned off).</source>
        <translation>Dokument nie został zaimportowany: bubblewrap (bwrap), który odgradza konwerter od Twoich plików, nie może uruchomić piaskownicy w tym systemie (przestrzenie nazw użytkownika mogą być wyłączone).</translation>
    </message>
    <message>
        <source> Unable to find pdfinfo tool. Check installation.</source>
        <translation> Nie znaleziono narzędzia pdfinfo. Sprawdź instalację.</translation>
    </message>
    <message>
        <source> Unable to find pdftopng tool. Check installation.</source>
        <translation> Nie znaleziono narzędzia pdftopng. Sprawdź instalację.</translation>
    </message>
    <message>
        <source>path to the document is empty internall error.</source>
        <translation>Ścieżka do dokumentu jest pusta (błąd wewnętrzny).</translation>
    </message>
    <message>
        <source>The document cannot be found: %1</source>
        <translation>Nie znaleziono dokumentu: %1</translation>
    </message>
    <message>
        <source>Unable to find LibreOffice Location. Please specify location in settings and try again.</source>
        <translation>Nie znaleziono LibreOffice. Podaj jego położenie w ustawieniach i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please close LibreOffice and try again.</source>
        <translation>Zamknij LibreOffice i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Checking Office Document pages... please wait</source>
        <translation>Sprawdzanie stron dokumentu Office... proszę czekać</translation>
    </message>
    <message>
        <source>Importing Office Document ... please wait</source>
        <translation>Importowanie dokumentu Office... proszę czekać</translation>
    </message>
    <message>
        <source>Preparing Office Document ... please wait</source>
        <translation>Przygotowywanie dokumentu Office... proszę czekać</translation>
    </message>
    <message>
        <source>Error opening a PDF file. Unicode characters are not supported by pdfinfo tool. If that&apos;s case rename file.</source>
        <translation>Błąd otwierania pliku PDF. Narzędzie pdfinfo nie obsługuje znaków Unicode. W takim przypadku zmień nazwę pliku.</translation>
    </message>
    <message>
        <source>Error opening an output file.</source>
        <translation>Błąd otwierania pliku wyjściowego.</translation>
    </message>
    <message>
        <source>Error related to PDF permissions.</source>
        <translation>Błąd związany z uprawnieniami PDF.</translation>
    </message>
    <message>
        <source>Pdf info error. </source>
        <translation>Błąd Pdf info. </translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen...  close this window and try again</source>
        <translation>Błąd podczas importu. Nie można zaimportować dokumentu Office... zamknij to okno i spróbuj ponownie</translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen... close this window and try again</source>
        <translation>Błąd podczas importu. Nie można zaimportować dokumentu Office... zamknij to okno i spróbuj ponownie</translation>
    </message>
    <message>
        <source>Libre Office error!</source>
        <translation>Błąd LibreOffice!</translation>
    </message>
    <message>
        <source>PDF Info error!</source>
        <translation>Błąd PDF Info!</translation>
    </message>
    <message>
        <source>Import Office document error!</source>
        <translation>Błąd importu dokumentu Office!</translation>
    </message>
    <message>
        <source>The document was not converted: the settings that keep its links to other files and addresses unloaded could not be written.</source>
        <translation>Dokument nie został przekonwertowany: nie udało się zapisać ustawień, które zapobiegają wczytywaniu jego łączy do innych plików i adresów.</translation>
    </message>
    <message>
        <source>%1 was not imported: its first page alone takes more disk space than a lesson may.</source>
        <translation>Nie zaimportowano %1: już sama pierwsza strona zajmuje więcej miejsca na dysku, niż może lekcja.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: they would take more disk space than a lesson may.</source>
        <translation>Strony %1 po stronie %2 zostały pominięte: zajęłyby więcej miejsca na dysku, niż może lekcja.</translation>
    </message>
    <message>
        <source>%1 was not imported: the disk is nearly full.</source>
        <translation>Nie zaimportowano %1: dysk jest prawie pełny.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: the disk is nearly full.</source>
        <translation>Strony %1 po stronie %2 zostały pominięte: dysk jest prawie pełny.</translation>
    </message>
</context>
<context>
    <name>ImageOCR</name>
    <message>
        <source>Error: unknown job type</source>
        <translation>Błąd: nieznany rodzaj zadania</translation>
    </message>
</context>
<context>
    <name>ImageOcrWidget</name>
    <message>
        <source>Image OCR</source>
        <translation>OCR obrazu</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Akapit</translation>
    </message>
    <message>
        <source>Text Line</source>
        <translation>Wiersz tekstu</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binarny</translation>
    </message>
    <message>
        <source>Binary inverted</source>
        <translation>Binarny odwrócony</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Obcięcie</translation>
    </message>
    <message>
        <source>Threshold to Zero</source>
        <translation>Próg do zera</translation>
    </message>
    <message>
        <source>Threshold to Zero Inverted</source>
        <translation>Próg do zera odwrócony</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptacyjny</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</translation>
    </message>
    <message>
        <source>This picture cannot be read: %1</source>
        <translation>Nie można odczytać tego obrazu: %1</translation>
    </message>
    <message>
        <source>wait till background process finish</source>
        <translation>poczekaj na zakończenie procesu w tle</translation>
    </message>
    <message>
        <source>Select image area for detection.</source>
        <translation>Zaznacz obszar obrazu do rozpoznania.</translation>
    </message>
    <message>
        <source>text recognition</source>
        <translation>rozpoznawanie tekstu</translation>
    </message>
    <message>
        <source>Unable to recognize portion of image.</source>
        <translation>Nie można rozpoznać części obrazu.</translation>
    </message>
    <message>
        <source>image analyse</source>
        <translation>analiza obrazu</translation>
    </message>
    <message>
        <source>Image OCR - convert image to text</source>
        <translation>OCR obrazu – zamiana obrazu na tekst</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Modify mark area</source>
        <translation>Zmień zaznaczony obszar</translation>
    </message>
    <message>
        <source>Mark text area</source>
        <translation>Zaznacz obszar tekstu</translation>
    </message>
    <message>
        <source>Mark image area</source>
        <translation>Zaznacz obszar obrazu</translation>
    </message>
    <message>
        <source>Delete mark area</source>
        <translation>Usuń zaznaczony obszar</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Thresholding type</source>
        <translation>Rodzaj progowania</translation>
    </message>
    <message>
        <source>Revert changes</source>
        <translation>Cofnij zmiany</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Accept changes</source>
        <translation>Zatwierdź zmiany</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>rozmiar okna</translation>
    </message>
    <message>
        <source>Detection result (hover to highlight)</source>
        <translation>Wynik rozpoznawania (wskaż, aby podświetlić)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Abort text recognition</source>
        <translation>Przerwij rozpoznawanie tekstu</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupuj</translation>
    </message>
    <message>
        <source>Insert detected text as group preserving layout</source>
        <translation>Wstaw rozpoznany tekst jako grupę z zachowaniem układu</translation>
    </message>
    <message>
        <source>Insert to document</source>
        <translation>Wstaw do dokumentu</translation>
    </message>
    <message>
        <source>Insert detected text into document</source>
        <translation>Wstaw rozpoznany tekst do dokumentu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Languages status</source>
        <translation>Stan języków</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Nazwa języka</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowany</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>List of available languages to download</source>
        <translation>Lista języków do pobrania</translation>
    </message>
    <message>
        <source>Update available languages</source>
        <translation>Aktualizuj dostępne języki</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Loaded image fit options</source>
        <translation>Dopasowanie wczytanego obrazu</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Dopasuj do szerokości</translation>
    </message>
    <message>
        <source>Fit height</source>
        <translation>Dopasuj do wysokości</translation>
    </message>
    <message>
        <source>Analyse type</source>
        <translation>Rodzaj analizy</translation>
    </message>
    <message>
        <source>Auto recognize text rectangles.</source>
        <translation>Automatycznie rozpoznawaj prostokąty tekstu.</translation>
    </message>
    <message>
        <source>OCR image</source>
        <translation>OCR obrazu</translation>
    </message>
    <message>
        <source>Start text recognition</source>
        <translation>Rozpocznij rozpoznawanie tekstu</translation>
    </message>
</context>
<context>
    <name>ImagePreview</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozwiń</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Load image</source>
        <translation>Wczytaj obraz</translation>
    </message>
</context>
<context>
    <name>ImageReader</name>
    <message>
        <source>Empty image path.</source>
        <translation>Pusta ścieżka obrazu.</translation>
    </message>
    <message>
        <source>ImageReader: error loaded SVG is invalid %1</source>
        <translation>ImageReader: wczytany plik SVG jest nieprawidłowy %1</translation>
    </message>
    <message>
        <source>ImageReader: error loading SVG: %1, img is nul</source>
        <translation>ImageReader: błąd wczytywania SVG: %1, obraz jest pusty</translation>
    </message>
    <message>
        <source>ImageReader: error reading image file %1</source>
        <translation>ImageReader: błąd odczytu pliku obrazu %1</translation>
    </message>
</context>
<context>
    <name>ImportOfficeWindow</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Import resolution</source>
        <translation>Rozdzielczość importu</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Import page range:</source>
        <translation>Zakres importowanych stron:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Use Font Aliasing</source>
        <translation>Wygładzanie czcionek</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Ustawienia importu</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>75</source>
        <translation>75</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>125</source>
        <translation>125</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
    <message>
        <source>175</source>
        <translation>175</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>225</source>
        <translation>225</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>275</source>
        <translation>275</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>Incorrect import page range.</source>
        <translation>Nieprawidłowy zakres importowanych stron.</translation>
    </message>
    <message>
        <source>There is not enought space. This is not accurate estimation. Continue?</source>
        <translation>Za mało miejsca na dysku. To tylko przybliżone oszacowanie. Kontynuować?</translation>
    </message>
    <message>
        <source>Import may take long time. Continue?</source>
        <translation>Import może potrwać długo. Kontynuować?</translation>
    </message>
    <message>
        <source>Importing page %1 of %2 ... please wait</source>
        <translation>Importowanie strony %1 z %2... proszę czekać</translation>
    </message>
</context>
<context>
    <name>InkformBarChart</name>
    <message>
        <source>Line is too short - %1, min - 20 pixels</source>
        <translation>Linia jest za krótka – %1, minimum – 20 pikseli</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base</source>
        <translation>Nie znaleziono podstawy wykresu</translation>
    </message>
    <message>
        <source>Please draw chart bar not so close to other</source>
        <translation>Narysuj słupek wykresu dalej od pozostałych</translation>
    </message>
    <message>
        <source>Only vertical or horizontal lines are accepted</source>
        <translation>Dozwolone są tylko linie pionowe lub poziome</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>Nie znaleziono podstawy wykresu dla opisu</translation>
    </message>
</context>
<context>
    <name>InkformLineChart</name>
    <message>
        <source>Line for chart base is too short</source>
        <translation>Linia podstawy wykresu jest za krótka</translation>
    </message>
    <message>
        <source>Lines for chart base should be only horizontal or vertical</source>
        <translation>Linie podstawy wykresu muszą być poziome lub pionowe</translation>
    </message>
    <message>
        <source>Please finish chart base with horizontal or vertical line</source>
        <translation>Zakończ podstawę wykresu linią poziomą lub pionową</translation>
    </message>
    <message>
        <source>Can&apos;t recognize line chart with more than 1 edge</source>
        <translation>Nie można rozpoznać wykresu liniowego z więcej niż jedną krawędzią</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>Nie znaleziono podstawy wykresu dla opisu</translation>
    </message>
</context>
<context>
    <name>InkformMindMap</name>
    <message>
        <source>Draw base first</source>
        <translation>Najpierw narysuj podstawę</translation>
    </message>
    <message>
        <source>Cannot find object to connect</source>
        <translation>Nie znaleziono obiektu do połączenia</translation>
    </message>
    <message>
        <source>Connection already exists</source>
        <translation>Połączenie już istnieje</translation>
    </message>
    <message>
        <source>Node can have only one parent</source>
        <translation>Węzeł może mieć tylko jednego rodzica</translation>
    </message>
    <message>
        <source>Cannot find object for description</source>
        <translation>Nie znaleziono obiektu dla opisu</translation>
    </message>
    <message>
        <source>The titles of the mind map could not be read.</source>
        <translation>Nie udało się odczytać tytułów mapy myśli.</translation>
    </message>
    <message>
        <source>Cannot create MindMap without root object</source>
        <translation>Nie można utworzyć mapy myśli bez obiektu głównego</translation>
    </message>
</context>
<context>
    <name>InkformPieChart</name>
    <message>
        <source>Select cell for description</source>
        <translation>Wybierz komórkę dla opisu</translation>
    </message>
    <message>
        <source>Creating new description</source>
        <translation>Tworzenie nowego opisu</translation>
    </message>
    <message>
        <source>Line doesn&apos;t have proper length</source>
        <translation>Linia nie ma właściwej długości</translation>
    </message>
    <message>
        <source>Line endpoints should intersects center</source>
        <translation>Koniec linii musi leżeć w środku koła</translation>
    </message>
    <message>
        <source>Can&apos;t recognize digit, please try again</source>
        <translation>Nie rozpoznano cyfry, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Draw radii from the centre of the circle, and write a number in every sector or in none</source>
        <translation>Narysuj promienie od środka koła i wpisz liczbę w każdym wycinku albo w żadnym</translation>
    </message>
</context>
<context>
    <name>InkformRecognizer</name>
    <message>
        <source>Failed to recognize drawn object</source>
        <translation>Nie rozpoznano narysowanego obiektu</translation>
    </message>
</context>
<context>
    <name>ItemSetAsBackgroundWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Margines wewnętrzny</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Ustaw jako tło</translation>
    </message>
</context>
<context>
    <name>IwbFile</name>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>Nie udało się zapisać pliku %1 w dokumencie.</translation>
    </message>
    <message>
        <source>%1 is not a whiteboard document or is damaged.</source>
        <translation>%1 nie jest dokumentem tablicy lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1 holds no lesson: its &quot;%2&quot; is missing or damaged.</source>
        <translation>%1 nie zawiera lekcji: brak „%2” lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its content is damaged (line %2: %3).</source>
        <translation>Nie można otworzyć %1: jego zawartość jest uszkodzona (wiersz %2: %3).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>%1 nie zawiera stron.</translation>
    </message>
    <message>
        <source>%1: 1 picture could not be found and was left out.</source>
        <translation>%1: nie znaleziono 1 obrazu; został pominięty.</translation>
    </message>
    <message>
        <source>%1: %2 pictures could not be found and were left out.</source>
        <translation>%1: nie znaleziono obrazów (%2); zostały pominięte.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its lesson is larger than the %L2 MB a lesson may be.</source>
        <translation>Nie można otworzyć %1: zawarta w nim lekcja jest większa niż dopuszczalne %L2 MB na lekcję.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The on-screen keyboard program &quot;%1&quot; could not be started; set onScreenKeyboardProgram to one that is installed.</source>
        <translation>Nie udało się uruchomić programu klawiatury ekranowej „%1”; ustaw onScreenKeyboardProgram na zainstalowany program.</translation>
    </message>
</context>
<context>
    <name>KeyboardIcon</name>
    <message>
        <source>On-screen keyboard</source>
        <translation>Klawiatura ekranowa</translation>
    </message>
</context>
<context>
    <name>LanguageUpdater</name>
    <message>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Already downloading language</source>
        <translation>Język jest już pobierany</translation>
    </message>
    <message>
        <source>The language server must be reached over HTTPS: %1</source>
        <translation>Z serwerem języków trzeba łączyć się przez HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Nie można utworzyć folderu: %1</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>Serwer nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>kod błędu %1</translation>
    </message>
    <message>
        <source>Language Updater</source>
        <translation>Aktualizacja języków</translation>
    </message>
    <message>
        <source>Socket error %1</source>
        <translation>Błąd gniazda %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zbyt wiele przekierowań</translation>
    </message>
    <message>
        <source>Refused redirect to %1</source>
        <translation>Odrzucono przekierowanie do %1</translation>
    </message>
    <message>
        <source>File size don&apos;t match up</source>
        <translation>Rozmiar pliku się nie zgadza</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Downloaded file %1 size is wrong aborting.</source>
        <translation>Pobrany plik %1 ma nieprawidłowy rozmiar, przerwano.</translation>
    </message>
    <message>
        <source>Partially downloaded file %1 not deleted</source>
        <translation>Nie usunięto częściowo pobranego pliku %1</translation>
    </message>
    <message>
        <source>Canceled download</source>
        <translation>Anulowano pobieranie</translation>
    </message>
    <message>
        <source>The OCR engine cannot read this language file</source>
        <translation>Silnik OCR nie może odczytać tego pliku językowego</translation>
    </message>
    <message>
        <source>Unable to replace %1: %2</source>
        <translation>Nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <source>Unable to rename %1: %2</source>
        <translation>Nie można zmienić nazwy %1: %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Downloaded language %1</source>
        <translation>Pobrano język %1</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharski</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Asamski</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbejdżański</translation>
    </message>
    <message>
        <source>Azerbaijani (Cyrilic)</source>
        <translation>Azerbejdżański (cyrylica)</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Białoruski</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalski</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tybetański</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bośniacki</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bułgarski</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Kataloński</translation>
    </message>
    <message>
        <source>Cebuano</source>
        <translation>Cebuański</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chiński (uproszczony)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chiński (tradycyjny)</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>Czirokeski</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walijski</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Danish (Fraktur)</source>
        <translation>Duński (fraktura)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>German (Fraktur)</source>
        <translation>Niemiecki (fraktura)</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>English Middle</source>
        <translation>Średnioangielski</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Równanie</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estoński</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskijski</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Perski</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Frankish</source>
        <translation>Frankoński</translation>
    </message>
    <message>
        <source>Frankish Middle</source>
        <translation>Średniofrankoński</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandzki</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicyjski</translation>
    </message>
    <message>
        <source>Greek Ancient</source>
        <translation>Starogrecki</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gudżarati</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>Haitański</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Chorwacki</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonezyjski</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandzki</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Italian (Old)</source>
        <translation>Włoski (dawny)</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Jawajski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Gruziński</translation>
    </message>
    <message>
        <source>Georgian (Old)</source>
        <translation>Gruziński (dawny)</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazachski</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>Khmerski</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Kirgiski</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdyjski</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotański</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Łacina</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Łotewski</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litewski</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malajalam</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedoński</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltański</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malajski</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmański</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Orija</translation>
    </message>
    <message>
        <source>Orientation Screen Detection</source>
        <translation>Wykrywanie orientacji ekranu</translation>
    </message>
    <message>
        <source>Panjabi</source>
        <translation>Pendżabski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Pushto</source>
        <translation>Paszto</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanskryt</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Syngaleski</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Słowacki</translation>
    </message>
    <message>
        <source>Slovak (Fraktur)</source>
        <translation>Słowacki (fraktura)</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Spanish (Old)</source>
        <translation>Hiszpański (dawny)</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albański</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbski</translation>
    </message>
    <message>
        <source>Serbian (Latin)</source>
        <translation>Serbski (łacinka)</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Suahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Syryjski</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamilski</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tadżycki</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalski</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrinia</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Ujgurski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbecki</translation>
    </message>
    <message>
        <source>Uzbek (Cyrilic)</source>
        <translation>Uzbecki (cyrylica)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Jidysz</translation>
    </message>
</context>
<context>
    <name>LibopcWrapper</name>
    <message>
        <source>No file name was given.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>No pictures were given for the slides.</source>
        <translation>Nie podano obrazów dla slajdów.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be registered.</source>
        <translation>Nie udało się zarejestrować typów zawartości pakietu.</translation>
    </message>
    <message>
        <source>Slide %1 has no picture.</source>
        <translation>Slajd %1 nie ma obrazu.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>Nie udało się utworzyć części %1.</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be encoded: %2</source>
        <translation>Nie udało się zakodować obrazu slajdu %1: %2</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be written.</source>
        <translation>Nie udało się zapisać obrazu slajdu %1.</translation>
    </message>
</context>
<context>
    <name>LibopcWrapperImpl</name>
    <message>
        <source>The relationship %1 of %2 could not be added.</source>
        <translation>Nie udało się dodać relacji %1 do %2.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>Nie udało się utworzyć części %1.</translation>
    </message>
    <message>
        <source>The part %1 could not be written.</source>
        <translation>Nie udało się zapisać części %1.</translation>
    </message>
</context>
<context>
    <name>LibraryUpdate</name>
    <message>
        <source>The catalogue address is not a web address: %1</source>
        <translation>Adres katalogu nie jest adresem internetowym: %1</translation>
    </message>
    <message>
        <source>The library catalogue is larger than 1 MiB.</source>
        <translation>Katalog biblioteki jest większy niż 1 MiB.</translation>
    </message>
    <message>
        <source>The library archive is larger than 2 GiB.</source>
        <translation>Archiwum biblioteki jest większe niż 2 GiB.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library archive in %1.</source>
        <translation>W %1 brakuje wolnego miejsca na archiwum biblioteki.</translation>
    </message>
    <message>
        <source>The library archive cannot be saved in %1.</source>
        <translation>Nie można zapisać archiwum biblioteki w %1.</translation>
    </message>
    <message>
        <source>The library server redirected the request too often.</source>
        <translation>Serwer biblioteki zbyt wiele razy przekierował żądanie.</translation>
    </message>
    <message>
        <source>The library server redirected to an address that is not a web address: %1</source>
        <translation>Serwer biblioteki przekierował na adres, który nie jest adresem internetowym: %1</translation>
    </message>
    <message>
        <source>The library address is not a web address: %1</source>
        <translation>Adres biblioteki nie jest adresem internetowym: %1</translation>
    </message>
    <message>
        <source>The library archive was not downloaded.</source>
        <translation>Nie pobrano archiwum biblioteki.</translation>
    </message>
    <message>
        <source>The library archive holds no folder &quot;%1&quot;.</source>
        <translation>Archiwum biblioteki nie zawiera folderu „%1”.</translation>
    </message>
</context>
<context>
    <name>LibraryWidget</name>
    <message>
        <source>Get default library</source>
        <translation>Pobierz domyślną bibliotekę</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>Update anyway</source>
        <translation>Aktualizuj mimo to</translation>
    </message>
    <message>
        <source>Installed version:
v</source>
        <translation>Zainstalowana wersja:
v</translation>
    </message>
    <message>
        <source>Libraries not installed</source>
        <translation>Biblioteki nie są zainstalowane</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Brak połączenia z internetem</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>Wyszukiwanie aktualizacji</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>URL problem</source>
        <translation>Problem z adresem</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problem z serwerem</translation>
    </message>
    <message>
        <source>Unpacking files</source>
        <translation>Rozpakowywanie plików</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalowanie...</translation>
    </message>
    <message>
        <source>Application cannot copy files</source>
        <translation>Aplikacja nie może skopiować plików</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>The link is not valid.</source>
        <translation>Łącze jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>The link names no file on this computer.</source>
        <translation>Łącze nie wskazuje żadnego pliku na tym komputerze.</translation>
    </message>
    <message>
        <source>Links of the kind &quot;%1:&quot; are not opened.</source>
        <translation>Łącza typu „%1:” nie są otwierane.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be found.</source>
        <translation>Nie znaleziono pliku „%1”.</translation>
    </message>
    <message>
        <source>This link would start a program and was not opened:</source>
        <translation>To łącze uruchomiłoby program i nie zostało otwarte:</translation>
    </message>
    <message>
        <source>No program is set up to open &quot;%1&quot;.</source>
        <translation>Żaden program nie jest ustawiony do otwierania „%1”.</translation>
    </message>
</context>
<context>
    <name>MagnifierInfoDialog</name>
    <message>
        <source>The area has been locked,
close the magnifier to unlock</source>
        <translation>Obszar został zablokowany,
zamknij lupę, aby go odblokować</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>The document has been modified. Do you want to save your changes?</source>
        <translation>Dokument został zmieniony. Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Portable Document Format (*.pdf)</source>
        <translation>Portable Document Format (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to write file:
%1</source>
        <translation>Nie można zapisać pliku:
%1</translation>
    </message>
    <message>
        <source>Presentation File Format (*.pptx)</source>
        <translation>Format pliku prezentacji (*.pptx)</translation>
    </message>
    <message>
        <source>The presentation could not be written:
%1
%2</source>
        <translation>Nie udało się zapisać prezentacji:
%1
%2</translation>
    </message>
    <message>
        <source>Desktop annotation is not available under Wayland.</source>
        <translation>Adnotacje na pulpicie nie są dostępne w Wayland.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>%1 cannot be saved: name too long.</source>
        <translation>Nie można zapisać %1: nazwa jest za długa.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning! No write access to path:
%1</source>
        <translation>Uwaga! Brak prawa zapisu do ścieżki:
%1</translation>
    </message>
    <message>
        <source>Current temp location is low on space.Some feature may not work.
Consider freeing additional space.
Current available free space %1 MB</source>
        <translation>W bieżącym folderze tymczasowym brakuje miejsca. Niektóre funkcje mogą nie działać.
Rozważ zwolnienie miejsca.
Obecnie wolne miejsce: %1 MB</translation>
    </message>
    <message>
        <source>A document to restore was found.
Do you want to restore it?</source>
        <translation>Znaleziono dokument do przywrócenia.
Czy chcesz go przywrócić?</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the file is read-only.</source>
        <translation>Nie można zapisać %1: plik jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>%1 has been changed on the disk since this lesson was opened or saved, perhaps by another copy of the program.
Keep the file on the disk, replace it with this lesson, or save this lesson under another name?</source>
        <translation>Plik %1 został zmieniony na dysku od czasu otwarcia lub zapisania tej lekcji, być może przez inną kopię programu.
Zachować plik na dysku, zastąpić go tą lekcją czy zapisać tę lekcję pod inną nazwą?</translation>
    </message>
    <message>
        <source>Keep the file on the disk</source>
        <translation>Zachowaj plik na dysku</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Zastąp go</translation>
    </message>
    <message>
        <source>Save under another name...</source>
        <translation>Zapisz pod inną nazwą...</translation>
    </message>
    <message>
        <source>Saving .. please wait</source>
        <translation>Zapisywanie... proszę czekać</translation>
    </message>
    <message>
        <source>%1 MB written</source>
        <translation>Zapisano %1 MB</translation>
    </message>
    <message>
        <source>The folder of this lesson no longer exists:
%1
Choose another place to save it.</source>
        <translation>Folder tej lekcji już nie istnieje:
%1
Wybierz inne miejsce, aby ją zapisać.</translation>
    </message>
</context>
<context>
    <name>MandalaSettingsWidget</name>
    <message>
        <source>Mandala Pen</source>
        <translation>Pióro mandali</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rotate and flip each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Obracaj i odbijaj każdy węzeł.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Roate mode rotates each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tryb obrotu obraca każdy węzeł.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keeps multiple colours for created Mandalas.&lt;/p&gt;&lt;p&gt;Disabling will produce Mandala using one (last) coulour.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zachowuje wiele kolorów w tworzonych mandalach.&lt;/p&gt;&lt;p&gt;Po wyłączeniu mandala powstaje w jednym (ostatnim) kolorze.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kolory</translation>
    </message>
</context>
<context>
    <name>MediaKitLoader</name>
    <message>
        <source>Sound and cameras cannot start: the file %1 is missing. Please install the program again.</source>
        <translation>Nie można uruchomić dźwięku i kamer: brak pliku %1. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Sound and cameras cannot start: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Nie można uruchomić dźwięku i kamer: plik %1 jest uszkodzony lub nie należy do tej wersji. Zainstaluj program ponownie.</translation>
    </message>
</context>
<context>
    <name>MessageHubEntry</name>
    <message>
        <source>MessageHubEntry</source>
        <translation>Wiadomość</translation>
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
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>MessageHubForm</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
</context>
<context>
    <name>MindMapConfig</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Rozmiar czcionki:</translation>
    </message>
    <message>
        <source>Font colour:</source>
        <translation>Kolor czcionki:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>ModernDialogEraser</name>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Wyczyść zaznaczenie</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>Wyczyść stronę</translation>
    </message>
</context>
<context>
    <name>ModernDialogHome</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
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
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lekcja</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ModernDialogMagnifier</name>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
</context>
<context>
    <name>ModernDialogMultiTool</name>
    <message>
        <source>Shapes</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>3-D Shapes</source>
        <translation>Kształty 3D</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Owal</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Równoległobok</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Right Angle</source>
        <translation>Trójkąt prostokątny</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>Pentagram</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pięciokąt</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sześciokąt</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Rozpoznawanie kształtów</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Sześcian</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>Round Table</source>
        <translation>Stożek ścięty</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Stożek</translation>
    </message>
    <message>
        <source>Three Pyramid</source>
        <translation>Ostrosłup trójkątny</translation>
    </message>
    <message>
        <source>Four Pyramid</source>
        <translation>Ostrosłup czworokątny</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Półkula</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>Kąt dwuścienny</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Prosta</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Linia kropkowana</translation>
    </message>
    <message>
        <source>Parallel Line</source>
        <translation>Proste równoległe</translation>
    </message>
    <message>
        <source>Wave Line</source>
        <translation>Linia falista</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Łuk</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>Odcinek</translation>
    </message>
    <message>
        <source>Rubber Band</source>
        <translation>Gumka recepturka</translation>
    </message>
    <message>
        <source>Fill Colour</source>
        <translation>Kolor wypełnienia</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
</context>
<context>
    <name>ModernDialogPen</name>
    <message>
        <source>Hard Pen</source>
        <translation>Twarde pióro</translation>
    </message>
    <message>
        <source>Dotted Pen</source>
        <translation>Pióro kropkowane</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Paintbrush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Pędzel chiński</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>Wskaźnik laserowy</translation>
    </message>
    <message>
        <source>Magic Pen</source>
        <translation>Magiczne pióro</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Pióro z teksturą</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
</context>
<context>
    <name>ModernDialogScratch</name>
    <message>
        <source>Scratch Area</source>
        <translation>Pole zdrapki</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Odsłoń</translation>
    </message>
</context>
<context>
    <name>ModernDialogText</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Handwriting to Text</source>
        <translation>Pismo na tekst</translation>
    </message>
    <message>
        <source>Speech to Text</source>
        <translation>Mowa na tekst</translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation>Wyszukiwanie tekstu</translation>
    </message>
</context>
<context>
    <name>ModernInkformDialog</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>ModernMenu</name>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Więcej narzędzi</translation>
    </message>
</context>
<context>
    <name>ModernMenuEdit</name>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
</context>
<context>
    <name>ModernMenuNavigation</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>One Touch</source>
        <translation>One Touch</translation>
    </message>
</context>
<context>
    <name>ModernMenuPage</name>
    <message>
        <source>Move the bar</source>
        <translation>Przenieś pasek</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Dodaj stronę</translation>
    </message>
</context>
<context>
    <name>ModernMenuTools</name>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Przewiń</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Pióra</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnij</translation>
    </message>
    <message>
        <source>Scratch</source>
        <translation>Zdrapka</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>The notes saved in this document could not be read.</source>
        <translation>Nie udało się odczytać notatek zapisanych w tym dokumencie.</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>Nie udało się odczytać pliku notatek: %1</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>NotificationWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>OcrEngineLoader</name>
    <message>
        <source>Text recognition cannot start: its file %1 is missing. Please install the program again.</source>
        <translation>Nie można uruchomić rozpoznawania tekstu: brak pliku %1. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Text recognition cannot start: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Nie można uruchomić rozpoznawania tekstu: plik %1 jest uszkodzony lub nie należy do tej wersji. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Text recognition cannot start.</source>
        <translation>Nie można uruchomić rozpoznawania tekstu.</translation>
    </message>
</context>
<context>
    <name>OneTouchTool</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Nowa strona</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Czarne pióro</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Zielone pióro</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Czerwone pióro</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Niebieskie pióro</translation>
    </message>
    <message>
        <source>Yellow highlighter</source>
        <translation>Żółty zakreślacz</translation>
    </message>
    <message>
        <source>Red highlighter</source>
        <translation>Czerwony zakreślacz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>Pismo odręczne</translation>
    </message>
</context>
<context>
    <name>OpcPackage</name>
    <message>
        <source>No file name was given.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>The package was not completed.</source>
        <translation>Pakiet nie został ukończony.</translation>
    </message>
    <message>
        <source>The package is not open.</source>
        <translation>Pakiet nie jest otwarty.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be written.</source>
        <translation>Nie udało się zapisać typów zawartości pakietu.</translation>
    </message>
    <message>
        <source>The package&apos;s relationships could not be written.</source>
        <translation>Nie udało się zapisać relacji pakietu.</translation>
    </message>
</context>
<context>
    <name>OrvixAdmissionPrompt</name>
    <message>
        <source>A viewer at %1 wants to control the board.</source>
        <translation>Widz pod adresem %1 chce sterować tablicą.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Odmów</translation>
    </message>
</context>
<context>
    <name>OrvixController</name>
    <message>
        <source>A document asked for by a remote viewer is larger than %1 MB and was not fetched: %2</source>
        <translation>Dokument, o który poprosiła zdalna przeglądarka, jest większy niż %1 MB i nie został pobrany: %2</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 of %3 MB</source>
        <translation>Pobieranie dokumentu, o który poprosiła zdalna przeglądarka: %1, %2 z %3 MB</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 MB so far</source>
        <translation>Pobieranie dokumentu, o który poprosiła zdalna przeglądarka: %1, dotąd %2 MB</translation>
    </message>
    <message>
        <source>The board was not cleared for a remote viewer: your unsaved document could not be saved.</source>
        <translation>Tablica nie została wyczyszczona dla zdalnego widza: nie udało się zapisać niezapisanego dokumentu.</translation>
    </message>
    <message>
        <source>The board was changed by a remote viewer. Your unsaved document was saved to:
%1</source>
        <translation>Tablica została zmieniona przez zdalnego widza. Niezapisany dokument zapisano w:
%1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be fetched: %1</source>
        <translation>Nie udało się pobrać dokumentu, o który poprosił zdalny widz: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be found: %1</source>
        <translation>Nie znaleziono dokumentu, o który poprosił zdalny widz: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>Nie można otworzyć dokumentu, o który poprosił zdalny widz: %1
%2</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
It is protected by a password: open it on the board to give its password.</source>
        <translation>Nie można otworzyć dokumentu, o który poprosił zdalny widz: %1
Jest chroniony hasłem: otwórz go na tablicy, aby podać hasło.</translation>
    </message>
</context>
<context>
    <name>OrvixMainWindowAccess</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The file is not a document the board can open.</source>
        <translation>Plik nie jest dokumentem, który tablica może otworzyć.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>The file is damaged or not a document.</source>
        <translation>Plik jest uszkodzony lub nie jest dokumentem.</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>Nie można otworzyć dokumentu, o który poprosił zdalny widz: %1
%2</translation>
    </message>
    <message>
        <source>It is protected by a password: open it on the board to give its password.</source>
        <translation>Jest chroniony hasłem: otwórz go na tablicy, aby podać hasło.</translation>
    </message>
</context>
<context>
    <name>PageNavigator</name>
    <message>
        <source>Page Navigator</source>
        <translation>Nawigator stron</translation>
    </message>
</context>
<context>
    <name>PagesDialog</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniatury</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Adding a new page</source>
        <translation>Dodawanie nowej strony</translation>
    </message>
    <message>
        <source>Moving a page</source>
        <translation>Przenoszenie strony</translation>
    </message>
    <message>
        <source>Removing pages</source>
        <translation>Usuwanie stron</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Password Protection?</source>
        <translation>Ochrona hasłem?</translation>
    </message>
</context>
<context>
    <name>PhysicalShowClassic</name>
    <message>
        <source>No camera detected!</source>
        <translation>Nie wykryto kamery!</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Wizualizer</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Dźwięk:</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Bez dźwięku</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Kontener</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Kodek wideo</translation>
    </message>
    <message>
        <source>Bit rate (Kb):</source>
        <translation>Przepływność (Kb):</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Kodek dźwięku</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Auto add recorded video to document</source>
        <translation>Automatycznie dodawaj nagrane wideo do dokumentu</translation>
    </message>
    <message>
        <source>Fit video</source>
        <translation>Dopasuj wideo</translation>
    </message>
    <message>
        <source>Mute audio output</source>
        <translation>Wycisz wyjście dźwięku</translation>
    </message>
    <message>
        <source>Refresh devices</source>
        <translation>Odśwież urządzenia</translation>
    </message>
    <message>
        <source>Take screen shot</source>
        <translation>Zrób zrzut ekranu</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Nagraj wideo</translation>
    </message>
    <message>
        <source>The camera could not be opened.</source>
        <translation>Nie udało się otworzyć kamery.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>File access warning. Selected file is in use.
Select different file or close application that is using it.</source>
        <translation>Ostrzeżenie dostępu do pliku. Wybrany plik jest w użyciu.
Wybierz inny plik lub zamknij aplikację, która go używa.</translation>
    </message>
    <message>
        <source>The camera could not be recorded into &quot;%1&quot;.
Choose another file or folder.</source>
        <translation>Nie udało się nagrać obrazu z kamery do „%1”.
Wybierz inny plik lub folder.</translation>
    </message>
    <message>
        <source>The recording did not start: the camera sent nothing to record for 10 seconds.</source>
        <translation>Nagrywanie nie rozpoczęło się: kamera przez 10 sekund nie przesłała niczego do nagrania.</translation>
    </message>
</context>
<context>
    <name>PositionWidget</name>
    <message>
        <source>Move the menu to the left edge</source>
        <translation>Przenieś menu do lewej krawędzi</translation>
    </message>
    <message>
        <source>Move the menu to the right edge</source>
        <translation>Przenieś menu do prawej krawędzi</translation>
    </message>
</context>
<context>
    <name>ProgressBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PrometheanFile</name>
    <message>
        <source>File %1 could not be loaded</source>
        <translation>Nie udało się wczytać pliku %1</translation>
    </message>
    <message>
        <source>Save not supported for format: PrometheanFormat</source>
        <translation>Zapis nie jest obsługiwany dla formatu: PrometheanFormat</translation>
    </message>
</context>
<context>
    <name>PropertyBrowser</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>Edytor właściwości</translation>
    </message>
</context>
<context>
    <name>ProxyAuthDialog</name>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Proxy authentication</source>
        <translation>Uwierzytelnianie proxy</translation>
    </message>
</context>
<context>
    <name>PullOutWidget</name>
    <message>
        <source>Session Tools</source>
        <translation>Narzędzia sesji</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>Bank zasobów</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>Tryb pulpitu</translation>
    </message>
</context>
<context>
    <name>QGraphicsWidget</name>
    <message>
        <source>Series 1</source>
        <translation>Seria 1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>Nie udało się zapisać pliku %1 w dokumencie.</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Uczeń %1</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Brak błędu</translation>
    </message>
    <message>
        <source>Error while communicating with server</source>
        <translation>Błąd komunikacji z serwerem</translation>
    </message>
    <message>
        <source>Used Dropbox API version is not supported by the server</source>
        <translation>Używana wersja API Dropbox nie jest obsługiwana przez serwer</translation>
    </message>
    <message>
        <source>Used authentication method is not supported</source>
        <translation>Używana metoda uwierzytelniania nie jest obsługiwana</translation>
    </message>
    <message>
        <source>Received an unexpected response from the server</source>
        <translation>Otrzymano nieoczekiwaną odpowiedź serwera</translation>
    </message>
    <message>
        <source>The remote server violated the Dropbox REST API protocol by sending wrong data</source>
        <translation>Zdalny serwer naruszył protokół REST API Dropbox, wysyłając błędne dane</translation>
    </message>
    <message>
        <source>Internal error. The API tried to send with a not supported HTTP Query method</source>
        <translation>Błąd wewnętrzny. API próbowało wysłać żądanie nieobsługiwaną metodą HTTP</translation>
    </message>
    <message>
        <source>A wrong oAuth request was received by the server (expired time stamp, bad nonce etc.). Dropbox API error 403</source>
        <translation>Serwer otrzymał błędne żądanie oAuth (wygasły znacznik czasu, zły nonce itp.). Błąd API Dropbox 403</translation>
    </message>
    <message>
        <source>REST API request used a wrong HTTP method. Dropbox API error 405</source>
        <translation>Żądanie REST API użyło złej metody HTTP. Błąd API Dropbox 405</translation>
    </message>
    <message>
        <source>Maximum amount of requests was exceeded. Dropbox API error 503</source>
        <translation>Przekroczono maksymalną liczbę żądań. Błąd API Dropbox 503</translation>
    </message>
    <message>
        <source>User exceeded his or her storage quota. Dropbox API error 507</source>
        <translation>Użytkownik przekroczył limit miejsca. Błąd API Dropbox 507</translation>
    </message>
    <message>
        <source>Access token has expired. Dropbox API error 401</source>
        <translation>Token dostępu wygasł. Błąd API Dropbox 401</translation>
    </message>
    <message>
        <source>Unhandled error occured</source>
        <translation>Wystąpił nieobsłużony błąd</translation>
    </message>
    <message>
        <source>Screen capture is not available under Wayland.</source>
        <translation>Przechwytywanie ekranu nie jest dostępne w Wayland.</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>Wczytaj motyw</translation>
    </message>
    <message>
        <source>Page %1 could not be written as SMART Notebook: it would not open again. The previous file was kept.</source>
        <translation>Nie udało się zapisać strony %1 w formacie SMART Notebook: nie dałoby się jej ponownie otworzyć. Zachowano poprzedni plik.</translation>
    </message>
</context>
<context>
    <name>ResourceBankDialog</name>
    <message>
        <source>Resource Items</source>
        <translation>Zasoby</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add directory to favourite.&lt;/p&gt;&lt;p&gt;Only directory with files supported by application can be added.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dodaj folder do ulubionych.&lt;/p&gt;&lt;p&gt;Można dodać tylko folder z plikami obsługiwanymi przez aplikację.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select file and click confirmation button afterwards to copy files to user library.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wybierz plik, a następnie kliknij przycisk potwierdzenia, aby skopiować pliki do biblioteki użytkownika.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Insert selected files to document (same as drag anddrop)</source>
        <translation>Wstaw wybrane pliki do dokumentu (tak jak przeciągnij i upuść)</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>My Items</source>
        <translation>Moje elementy</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Kolekcje</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Zdalne</translation>
    </message>
    <message>
        <source>SMART         </source>
        <translation>SMART         </translation>
    </message>
    <message>
        <source>Dropbox       </source>
        <translation>Dropbox       </translation>
    </message>
    <message>
        <source>ClassFlow     </source>
        <translation>ClassFlow     </translation>
    </message>
    <message>
        <source>Google Drive  </source>
        <translation>Google Drive  </translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>The file %1 could not be copied into the resource bank.</source>
        <translation>Nie udało się skopiować pliku %1 do banku zasobów.</translation>
    </message>
    <message>
        <source>Export Resource Kit</source>
        <translation>Eksportuj zestaw zasobów</translation>
    </message>
    <message>
        <source>Import Resource Kit</source>
        <translation>Importuj zestaw zasobów</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Zmień nazwę folderu</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Usuń folder</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>Nazwa folderu nie może być pusta</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Nieprawidłowa nazwa folderu</translation>
    </message>
    <message>
        <source>Folder could not be created</source>
        <translation>Nie udało się utworzyć folderu</translation>
    </message>
    <message>
        <source>Folder already exists</source>
        <translation>Folder już istnieje</translation>
    </message>
    <message>
        <source>Folder could not be renamed</source>
        <translation>Nie udało się zmienić nazwy folderu</translation>
    </message>
    <message>
        <source>Folder could not be deleted</source>
        <translation>Nie udało się usunąć folderu</translation>
    </message>
    <message>
        <source>Unable to connect to the database...</source>
        <translation>Nie można połączyć się z bazą danych...</translation>
    </message>
    <message>
        <source>Please check the installation</source>
        <translation>Sprawdź instalację</translation>
    </message>
    <message>
        <source>Items found: </source>
        <translation>Znalezione elementy: </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Autoryzacja nie powiodła się</translation>
    </message>
    <message>
        <source>Do you want remove the folder &apos;%1&apos;?</source>
        <translation>Czy chcesz usunąć folder „%1“?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Keep the resource bank open</source>
        <translation>Nie zamykaj banku zasobów</translation>
    </message>
</context>
<context>
    <name>RestoreUiScaleDialog</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>The UI scale has been changed.
Do you want to accept the changes?</source>
        <translation>Skala interfejsu została zmieniona.
Czy chcesz zatwierdzić zmiany?</translation>
    </message>
    <message>
        <source>The previous settings will be restored in</source>
        <translation>Poprzednie ustawienia zostaną przywrócone za</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>SMARTRemoteResourceManager</name>
    <message>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <source>SMART Exchange cannot be reached</source>
        <translation>SMART Exchange jest nieosiągalny</translation>
    </message>
</context>
<context>
    <name>STT</name>
    <message>
        <source>The speech model is missing: %1</source>
        <translation>Brak modelu mowy: %1</translation>
    </message>
    <message>
        <source>The speech engine refused its settings.</source>
        <translation>Silnik mowy odrzucił swoje ustawienia.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>Nie udało się wczytać modelu mowy.</translation>
    </message>
    <message>
        <source>The speech engine could not be loaded.</source>
        <translation>Nie można było wczytać silnika mowy.</translation>
    </message>
</context>
<context>
    <name>STTWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Speech To Text</source>
        <translation>Mowa na tekst</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicjowanie</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>STT Error</source>
        <translation>Błąd rozpoznawania mowy</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Nie znaleziono mikrofonu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Pracuje</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Nazwa jest za długa.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Save notes</source>
        <translation>Zapisz notatki</translation>
    </message>
    <message>
        <source>Include document notes in file.</source>
        <translation>Dołącz notatki dokumentu do pliku.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
</context>
<context>
    <name>SaveImageDialog</name>
    <message>
        <source>Save as image</source>
        <translation>Zapisz jako obraz</translation>
    </message>
    <message>
        <source>Output path:</source>
        <translation>Ścieżka wyjściowa:</translation>
    </message>
    <message>
        <source>File name prefix:</source>
        <translation>Przedrostek nazwy pliku:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify output file name prefix. Final file name is composed base on prefix_pageNumber.extension i.e. example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Podaj przedrostek nazwy pliku wyjściowego. Ostateczna nazwa pliku ma postać przedrostek_numerStrony.rozszerzenie, np. example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Nazwa pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Format obrazu</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Rozmiary:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the start of the names of pages saved as pictures: file_0.jpg, file_1.jpg</comment>
        <translation>plik</translation>
    </message>
</context>
<context>
    <name>ScreenCamera</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>ScreenCamera</source>
        <translation>Kamera ekranu</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Audio: </source>
        <translation>Dźwięk: </translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Pokaż opcje zaawansowane</translation>
    </message>
    <message>
        <source>Source rectangle</source>
        <translation>Prostokąt źródłowy</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Do góry</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Output resolution</source>
        <translation>Rozdzielczość wyjściowa</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Select the screen area to record</source>
        <translation>Zaznacz obszar ekranu do nagrania</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Kontener</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Kodek wideo</translation>
    </message>
    <message>
        <source>Bit rate (Kb):</source>
        <translation>Przepływność (Kb):</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Kodek dźwięku</translation>
    </message>
    <message>
        <source>Basics</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Move to basics settings</source>
        <translation>Przejdź do ustawień podstawowych</translation>
    </message>
    <message>
        <source>No screen recorder is available: ffmpeg is not installed.</source>
        <translation>Nagrywanie ekranu niedostępne: ffmpeg nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Screen recording needs an X11 display.</source>
        <translation>Nagrywanie ekranu wymaga ekranu X11.</translation>
    </message>
    <message>
        <source>Recording error. </source>
        <translation>Błąd nagrywania. </translation>
    </message>
    <message>
        <source>Resolution info</source>
        <translation>Informacje o rozdzielczości</translation>
    </message>
    <message>
        <source>Maximum resolutions:
</source>
        <translation>Maksymalne rozdzielczości:
</translation>
    </message>
</context>
<context>
    <name>ScreenCameraRecorder</name>
    <message>
        <source>FFMPEG cannot be found
Please reinstall the appliaction to fix the problem</source>
        <translation>Nie znaleziono FFMPEG
Zainstaluj aplikację ponownie, aby rozwiązać problem</translation>
    </message>
    <message>
        <source>Unable to find capture video device..</source>
        <translation>Nie znaleziono urządzenia przechwytywania wideo.</translation>
    </message>
    <message>
        <source>Unable to find codec. Check installation.</source>
        <translation>Nie znaleziono kodeka. Sprawdź instalację.</translation>
    </message>
    <message>
        <source>Unable to start, internal error..</source>
        <translation>Nie można uruchomić, błąd wewnętrzny.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It was kept, and nothing was recorded.</source>
        <translation>Plik %1 już istnieje. Został zachowany i nic nie nagrano.</translation>
    </message>
    <message>
        <source>The encoder stopped unexpectedly.</source>
        <translation>Koder nieoczekiwanie się zatrzymał.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Koder zakończył pracę z kodem %1.</translation>
    </message>
    <message>
        <source>No video was written to %1.</source>
        <translation>Nie zapisano żadnego wideo w %1.</translation>
    </message>
</context>
<context>
    <name>ScreenDetection</name>
    <message>
        <source>Screen %1</source>
        <translation>Ekran %1</translation>
    </message>
</context>
<context>
    <name>ScreenWrap</name>
    <message>
        <source>Select image</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Nie udało się odczytać obrazu: %1</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Zasłona ekranu</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>SelectDefaultColorsWidget</name>
    <message>
        <source>Colour Settings</source>
        <translation>Ustawienia kolorów</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Głosowanie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnij</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Dodaj notatkę</translation>
    </message>
</context>
<context>
    <name>SessionCustomTools</name>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parametry:</translation>
    </message>
    <message>
        <source>Work Path:</source>
        <translation>Folder roboczy:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>Sprawdź aplikację</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>„%1” nie jest programem, który można uruchomić. Wybierz plik wykonywalny.</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Nazwa nie może być pusta</translation>
    </message>
    <message>
        <source>Path cannot be empty</source>
        <translation>Ścieżka nie może być pusta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used in a name, path, parameter, work path or remark</source>
        <translation>„%1” nie może występować w nazwie, ścieżce, parametrze, folderze roboczym ani uwagach</translation>
    </message>
    <message>
        <source>No program has been added yet. Press &quot;Show&quot;, choose the program&apos;s file with &quot;Choose File&quot; and press &quot;Save&quot;.</source>
        <translation>Nie dodano jeszcze żadnego programu. Naciśnij „Pokaż”, wybierz plik programu przyciskiem „Wybierz plik” i naciśnij „Zapisz”.</translation>
    </message>
</context>
<context>
    <name>SessionPresentationTools</name>
    <message>
        <source>Magnifier</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Zasłona ekranu</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Reflektor</translation>
    </message>
    <message>
        <source>Screen Camera</source>
        <translation>Kamera ekranu</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Wizualizer</translation>
    </message>
    <message>
        <source>Page Replay</source>
        <translation>Odtwarzanie strony</translation>
    </message>
    <message>
        <source>Board in Board</source>
        <translation>Tablica w tablicy</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Czarny ekran</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Inkform</source>
        <translation>Inkform</translation>
    </message>
    <message>
        <source>Quick Pen</source>
        <translation>Szybkie pióro</translation>
    </message>
    <message>
        <source>Mandala</source>
        <translation>Mandala</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>OCR obrazu</translation>
    </message>
    <message>
        <source>Web View</source>
        <translation>Widok WWW</translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation>Podzielony ekran</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Pokaz slajdów</translation>
    </message>
</context>
<context>
    <name>SessionSubjects</name>
    <message>
        <source>Maths</source>
        <translation>Matematyka</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geografia</translation>
    </message>
    <message>
        <source>Function Graph</source>
        <translation>Wykres funkcji</translation>
    </message>
    <message>
        <source>x/y Axis</source>
        <translation>Osie x/y</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>Rozpoznawanie wzorów</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Teaching Clock</source>
        <translation>Zegar do nauki</translation>
    </message>
    <message>
        <source>45 Set Square</source>
        <translation>Ekierka 45°</translation>
    </message>
    <message>
        <source>30/60 Set Square</source>
        <translation>Ekierka 30/60°</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Linijka</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Kątomierz</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Cyrkiel</translation>
    </message>
    <message>
        <source>Protractor 180/360</source>
        <translation>Kątomierz 180/360</translation>
    </message>
    <message>
        <source>Geo Protractor</source>
        <translation>Kątomierz geometryczny</translation>
    </message>
</context>
<context>
    <name>SessionThemes</name>
    <message>
        <source>Solid Colour</source>
        <translation>Jednolity kolor</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Kratka</translation>
    </message>
    <message>
        <source>Spot Shadow</source>
        <translation>Cień punktowy</translation>
    </message>
    <message>
        <source>Lined</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Patterned</source>
        <translation>Wzory</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Spotkania</translation>
    </message>
</context>
<context>
    <name>SessionToolsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Session Tools</source>
        <translation>Narzędzia lekcji</translation>
    </message>
    <message>
        <source>Background
Themes</source>
        <translation>Motywy
tła</translation>
    </message>
    <message>
        <source>Subjects
 </source>
        <translation>Przedmioty
 </translation>
    </message>
    <message>
        <source>Presentation
Tools</source>
        <translation>Narzędzia
prezentacji</translation>
    </message>
    <message>
        <source>External
Apps</source>
        <translation>Aplikacje
zewnętrzne</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Example Student</source>
        <translation>Przykładowy uczeń</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Dotted Pen</source>
        <translation>Pióro kropkowane</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Pędzel chiński</translation>
    </message>
    <message>
        <source>Paint Brush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>Wskaźnik laserowy</translation>
    </message>
    <message>
        <source>Magic Pen</source>
        <translation>Magiczne pióro</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Pióro z teksturą</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Dokumenty Office</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Formaty wideo</translation>
    </message>
    <message>
        <source>Sound formats</source>
        <translation>Formaty dźwięku</translation>
    </message>
    <message>
        <source>All supported</source>
        <translation>Wszystkie obsługiwane</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Interactive White Board</source>
        <translation>Tablica interaktywna</translation>
    </message>
    <message>
        <source>Promethean [experimental]</source>
        <translation>Promethean [eksperymentalnie]</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>The slide show did not start: no page has a delay of one second or more.</source>
        <translation>Pokaz slajdów nie został uruchomiony: żadna strona nie ma opóźnienia co najmniej jednej sekundy.</translation>
    </message>
    <message>
        <source>Slide show: tap for the next page; hold a finger still for a second or press Esc to stop.</source>
        <translation>Pokaz slajdów: dotknij, aby przejść do następnej strony; przytrzymaj palec przez sekundę lub naciśnij Esc, aby zakończyć.</translation>
    </message>
</context>
<context>
    <name>SlideShowWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Pokaz slajdów</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Delay (sec)</source>
        <translation>Opóźnienie (s)</translation>
    </message>
    <message>
        <source>Delay (sec):</source>
        <translation>Opóźnienie (s):</translation>
    </message>
    <message>
        <source>Apply to all pages</source>
        <translation>Zastosuj do wszystkich stron</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
</context>
<context>
    <name>SmartAnimationSettingsForm</name>
    <message>
        <source>Object animation settings</source>
        <translation>Ustawienia animacji obiektu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwalacz</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>Bez typu</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Pojawianie się</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Zanikanie</translation>
    </message>
    <message>
        <source>Axis flip</source>
        <translation>Odbicie względem osi</translation>
    </message>
    <message>
        <source>Fly in</source>
        <translation>Wlot</translation>
    </message>
    <message>
        <source>Fly out</source>
        <translation>Wylot</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Zmniejszanie</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Powiększanie</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>No direction</source>
        <translation>Bez kierunku</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalnie</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Until clicked</source>
        <translation>Do kliknięcia</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Raz</translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>Dwa razy</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5 razy</translation>
    </message>
    <message>
        <source>10 times</source>
        <translation>10 razy</translation>
    </message>
    <message>
        <source>Indefinitely</source>
        <translation>Bez końca</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Kliknięcie</translation>
    </message>
    <message>
        <source>Page entry</source>
        <translation>Wejście na stronę</translation>
    </message>
    <message>
        <source>Middle horizontal</source>
        <translation>Środek w poziomie</translation>
    </message>
    <message>
        <source>Middle vertical</source>
        <translation>Środek w pionie</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Lewa krawędź</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Prawa krawędź</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Górna krawędź</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Dolna krawędź</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Do góry</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Do dołu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Na dole po lewej</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Na górze po lewej</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Na górze po prawej</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Na dole po prawej</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Przeciwnie do ruchu wskazówek zegara</translation>
    </message>
</context>
<context>
    <name>SmartFile</name>
    <message>
        <source>%1 cannot be opened: it is no SMART Notebook file or it is damaged.</source>
        <translation>Nie można otworzyć %1: nie jest plikiem SMART Notebook lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is too large.</source>
        <translation>Nie można otworzyć %1: jego manifest jest za duży.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest &quot;%2&quot; is missing or damaged.</source>
        <translation>Nie można otworzyć %1: brak manifestu „%2” lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is damaged (%2).</source>
        <translation>Nie można otworzyć %1: jego manifest jest uszkodzony (%2).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>%1 nie zawiera stron.</translation>
    </message>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>Nie udało się zapisać pliku %1 w dokumencie.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: none of the pages it names is in the file.</source>
        <translation>Nie można otworzyć %1: w pliku nie ma żadnej ze stron, które wymienia.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n więcej</numerusform>
            <numerusform>i %n więcej</numerusform>
            <numerusform>i %n więcej</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: these pages are missing from the file and were left out: %2</source>
        <translation>%1: tych stron brakuje w pliku i zostały pominięte: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
</context>
<context>
    <name>SplitScreenSettings</name>
    <message>
        <source>SplitScreen Settings</source>
        <translation>Ustawienia podzielonego ekranu</translation>
    </message>
    <message>
        <source>Operation mode:</source>
        <translation>Tryb pracy:</translation>
    </message>
    <message>
        <source>Require application restart.</source>
        <translation>Wymaga ponownego uruchomienia aplikacji.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Window Mode</source>
        <translation>Tryb okna</translation>
    </message>
</context>
<context>
    <name>SplitViewController</name>
    <message>
        <source>Object state has changed</source>
        <translation>Stan obiektu się zmienił</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>Nie można rozpoznać.</translation>
    </message>
    <message>
        <source>Objects have been removed</source>
        <translation>Obiekty zostały usunięte</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Spotlight</source>
        <translation>Reflektor</translation>
    </message>
</context>
<context>
    <name>SqlCollectionWidget</name>
    <message>
        <source>The database files may be out of date - </source>
        <translation>Pliki bazy danych mogą być nieaktualne - </translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>Czy chcesz je zaktualizować?</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter title to search (if none available, uses media name)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wpisz tytuł do wyszukania (jeśli go brak, używana jest nazwa multimediów)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Creator</source>
        <translation>Twórca</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter author&apos;s name to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wpisz nazwisko autora do wyszukania&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Subject keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter a comma separated list of keywords to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wpisz listę słów kluczowych oddzielonych przecinkami&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Znaleziono:</translation>
    </message>
    <message>
        <source>No objects selected...</source>
        <translation>Nie zaznaczono obiektów...</translation>
    </message>
    <message>
        <source>The collection item &quot;%1&quot; was not placed: its file is missing or lies outside the collections folder.</source>
        <translation>Nie umieszczono elementu kolekcji „%1”: brak jego pliku lub leży on poza folderem kolekcji.</translation>
    </message>
</context>
<context>
    <name>StrokesRecognizer</name>
    <message>
        <source>Error: unable to find recognizer. Recognition for current language not installed.</source>
        <translation>Błąd: nie znaleziono modułu rozpoznawania. Rozpoznawanie dla bieżącego języka nie jest zainstalowane.</translation>
    </message>
    <message>
        <source>Error: unable to create strokes object</source>
        <translation>Błąd: nie można utworzyć obiektu pociągnięć</translation>
    </message>
    <message>
        <source>Error: unable to recognize text</source>
        <translation>Błąd: nie można rozpoznać tekstu</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>A table in this document is damaged; its cells were kept.</source>
        <translation>Tabela w tym dokumencie jest uszkodzona; jej komórki zostały zachowane.</translation>
    </message>
</context>
<context>
    <name>TableCell</name>
    <message>
        <source>Add column</source>
        <translation>Dodaj kolumnę</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Dodaj wiersz</translation>
    </message>
    <message>
        <source>Split 2x2</source>
        <translation>Podziel 2x2</translation>
    </message>
    <message>
        <source>Remove cell</source>
        <translation>Usuń komórkę</translation>
    </message>
    <message>
        <source>Unshade</source>
        <translation>Odsłoń</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Zasłoń</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Table cell support only single object.
Group selected objects and try again.</source>
        <translation>Komórka tabeli może zawierać tylko jeden obiekt.
Zgrupuj zaznaczone obiekty i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>TableConfig</name>
    <message>
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>Utwórz tabelę</translation>
    </message>
</context>
<context>
    <name>TavrinFile</name>
    <message>
        <source>The page description of %1 is damaged (line %2: %3).</source>
        <translation>Opis strony %1 jest uszkodzony (wiersz %2: %3).</translation>
    </message>
    <message>
        <source>The document %1 holds no pages.</source>
        <translation>Dokument %1 nie zawiera stron.</translation>
    </message>
    <message>
        <source>The document %1 has %2 pages; a document can hold at most %3.</source>
        <translation>Dokument %1 ma stron: %2; dokument może mieć najwyżej %3.</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document.</source>
        <translation>Nie można spakować pliku multimedialnego %1 do dokumentu.</translation>
    </message>
    <message>
        <source>The document %1 is damaged and cannot be opened.</source>
        <translation>Dokument %1 jest uszkodzony i nie można go otworzyć.</translation>
    </message>
    <message>
        <source>Unable to open file %1 for reading</source>
        <translation>Nie można otworzyć pliku %1 do odczytu</translation>
    </message>
    <message>
        <source>%1 is not a Tavrin document, or it is damaged.</source>
        <translation>%1 nie jest dokumentem Tavrin lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>The protected document %1 is damaged: its content cannot be decrypted.</source>
        <translation>Chroniony dokument %1 jest uszkodzony: nie można odszyfrować jego zawartości.</translation>
    </message>
    <message>
        <source>The document %1 is damaged: it holds no page description.</source>
        <translation>Dokument %1 jest uszkodzony: nie zawiera opisu stron.</translation>
    </message>
    <message>
        <source>The document %1 is too large to open: its content would unpack to more than any lesson holds.</source>
        <translation>Dokument %1 jest za duży, aby go otworzyć: jego zawartość po rozpakowaniu przekroczyłaby rozmiar każdej lekcji.</translation>
    </message>
    <message>
        <source>The document %1 cannot be opened: %2</source>
        <translation>Nie można otworzyć dokumentu %1: %2</translation>
    </message>
    <message>
        <source>its page description takes %1 MB, and a lesson holds at most %2 MB of it. Pages with fewer objects, or fewer pages, make it smaller.</source>
        <translation>opis stron zajmuje %1 MB, a lekcja może go zawierać najwyżej %2 MB. Zmniejszy go mniejsza liczba obiektów na stronach lub mniejsza liczba stron.</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>its content unpacks to %1 MB beyond its file, and a lesson holds at most %2 MB. The largest parts are %3.</source>
        <translation>po rozpakowaniu zawartość zajmuje o %1 MB więcej niż plik, a lekcja dopuszcza najwyżej %2 MB takiej nadwyżki. Największe części: %3.</translation>
    </message>
    <message>
        <source>The password could not be applied.</source>
        <translation>Nie można zastosować hasła.</translation>
    </message>
    <message>
        <source>The lesson %1 was not saved, so that it can still be opened: %2</source>
        <translation>Lekcja %1 nie została zapisana, aby nadal można ją było otworzyć: %2</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document: %2</source>
        <translation>Nie można spakować pliku multimedialnego %1 do dokumentu: %2</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Nie udało się zapisać pliku: %1</translation>
    </message>
</context>
<context>
    <name>TeachingClock</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 minut</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 minut</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>What time is it?</source>
        <translation>Która jest godzina?</translation>
    </message>
</context>
<context>
    <name>TextEditUi</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>The pasted text is too large to be inserted.</source>
        <translation>Wklejony tekst jest za duży, aby go wstawić.</translation>
    </message>
</context>
<context>
    <name>TextSearchDialog</name>
    <message>
        <source>Text Search</source>
        <translation>Wyszukiwanie tekstu</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Page %1 text pos: %2x%3</source>
        <translation>Strona %1 pozycja tekstu: %2x%3</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Theme was reset to default settings.</source>
        <translation>Motyw nie zawiera sekcji „Icons”.
Przywrócono domyślne ustawienia motywu.</translation>
    </message>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Please load valid theme.</source>
        <translation>Motyw nie zawiera sekcji „Icons”.
Wczytaj poprawny motyw.</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>Wczytaj motyw</translation>
    </message>
    <message>
        <source>Reset theme</source>
        <translation>Resetuj motyw</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Count down</source>
        <translation>Odliczanie w dół</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>Odliczanie w górę</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Start or pause</source>
        <translation>Uruchom lub wstrzymaj</translation>
    </message>
</context>
<context>
    <name>UpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>The application will be closed.
Do you want save the changes?</source>
        <translation>Aplikacja zostanie zamknięta.
Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Progress...0%</source>
        <translation>Postęp...0%</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Install later</source>
        <translation>Zainstaluj później</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Zainstaluj teraz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>Masz najnowszą wersję</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Brak połączenia z internetem</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>Wyszukiwanie aktualizacji</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Update available
Please start update
</source>
        <translation>Dostępna aktualizacja
Rozpocznij aktualizację
</translation>
    </message>
    <message>
        <source>URL problem.</source>
        <translation>Problem z adresem.</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problem z serwerem</translation>
    </message>
    <message>
        <source>Ready to install
Please restart the application</source>
        <translation>Gotowe do instalacji
Uruchom aplikację ponownie</translation>
    </message>
    <message>
        <source>Progress...%1</source>
        <translation>Postęp...%1</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>Object animation changed</source>
        <translation>Zmieniono animację obiektu</translation>
    </message>
    <message>
        <source>Changing page background</source>
        <translation>Zmiana tła strony</translation>
    </message>
    <message>
        <source>Object state has changed</source>
        <translation>Stan obiektu się zmienił</translation>
    </message>
    <message>
        <source>Nelvora Object change</source>
        <translation>Zmiana obiektu Nelvora</translation>
    </message>
    <message>
        <source>Eraser tool has been used</source>
        <translation>Użyto gumki</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>The format you have chosen does not support transparency.
If you image has a transparent background this will show as black.
Choose another format (e.g PNG) to preserve transparency.</source>
        <translation>Wybrany format nie obsługuje przezroczystości.
Jeśli obraz ma przezroczyste tło, będzie ono czarne.
Wybierz inny format (np. PNG), aby zachować przezroczystość.</translation>
    </message>
    <message>
        <source>Error: null pixmap!</source>
        <translation>Błąd: pusty obraz!</translation>
    </message>
    <message>
        <source>Error: unable save picture to:</source>
        <translation>Błąd: nie można zapisać obrazu w:</translation>
    </message>
    <message>
        <source>Image slice</source>
        <translation>Podział obrazu</translation>
    </message>
    <message>
        <source>The imported pages cannot be stored.</source>
        <translation>Nie można zapisać zaimportowanych stron.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be read and was left out.</source>
        <translation>Nie można odczytać strony %1 zaimportowanego dokumentu; pominięto ją.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be stored and was left out.</source>
        <translation>Nie można zapisać strony %1 zaimportowanego dokumentu; pominięto ją.</translation>
    </message>
    <message>
        <source>Taking a picture of the desktop is not available under Wayland.</source>
        <translation>Zdjęcie pulpitu nie jest dostępne w Wayland.</translation>
    </message>
    <message>
        <source>Downloading resource</source>
        <translation>Pobieranie zasobu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Downloading resource failed</source>
        <translation>Pobieranie zasobu nie powiodło się</translation>
    </message>
    <message>
        <source>Group created</source>
        <translation>Utworzono grupę</translation>
    </message>
    <message>
        <source>Objects ungrouped</source>
        <translation>Rozgrupowano obiekty</translation>
    </message>
    <message>
        <source>Recognition error. </source>
        <translation>Błąd rozpoznawania. </translation>
    </message>
    <message>
        <source>Text not recognized.</source>
        <translation>Nie rozpoznano tekstu.</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>Nie można rozpoznać.</translation>
    </message>
    <message>
        <source>This is a vote object, and it can only be edited by a teacher</source>
        <translation>To jest obiekt głosowania; może go edytować tylko nauczyciel</translation>
    </message>
    <message>
        <source>The imported document</source>
        <translation>Zaimportowany dokument</translation>
    </message>
</context>
<context>
    <name>ViewControllerBase</name>
    <message>
        <source>Eraser tool has been used</source>
        <translation>Użyto gumki</translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Wiadomość: </translation>
    </message>
</context>
<context>
    <name>WebEngineSandbox</name>
    <message>
        <source>Web pages and the web browser are not available to this user account: the web engine does not run as the administrator (root). Please start the program as an ordinary user.</source>
        <translation>Strony internetowe i przeglądarka internetowa nie są dostępne dla tego konta użytkownika: silnik przeglądarki nie działa z uprawnieniami administratora (root). Uruchom program jako zwykły użytkownik.</translation>
    </message>
    <message>
        <source>Web pages and the web browser are not available on this computer: the system does not let the web engine start its protective sandbox (user namespaces are switched off).</source>
        <translation>Strony internetowe i przeglądarka internetowa nie są dostępne na tym komputerze: system nie pozwala silnikowi przeglądarki uruchomić ochronnej piaskownicy (przestrzenie nazw użytkownika są wyłączone).</translation>
    </message>
</context>
<context>
    <name>WebScenePages</name>
    <message>
        <source>Web pages are not available</source>
        <translation>Strony internetowe są niedostępne</translation>
    </message>
</context>
<context>
    <name>WebViewLoader</name>
    <message>
        <source>The web page cannot be opened: %1</source>
        <translation>Nie można otworzyć strony internetowej: %1</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is missing. Please install the program again.</source>
        <translation>Nie można otworzyć przeglądarki internetowej: brak pliku %1. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Nie można otworzyć przeglądarki internetowej: plik %1 jest uszkodzony lub nie należy do tej wersji. Zainstaluj program ponownie.</translation>
    </message>
</context>
<context>
    <name>WebViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Put a picture of the page on the board</source>
        <translation>Umieść obraz strony internetowej na tablicy</translation>
    </message>
    <message>
        <source>Put a link to the page on the board</source>
        <translation>Umieść łącze do strony internetowej na tablicy</translation>
    </message>
    <message>
        <source>Error, url is empty</source>
        <translation>Błąd, adres jest pusty</translation>
    </message>
    <message>
        <source>Opening: %1</source>
        <translation>Otwieranie: %1</translation>
    </message>
    <message>
        <source>Loaded: %1</source>
        <translation>Wczytano: %1</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Przeglądarka internetowa</translation>
    </message>
</context>
<context>
    <name>WindowDismissal</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>What you entered has not been applied. Close and lose it?</source>
        <translation>Wprowadzone dane nie zostały zastosowane. Zamknąć i je utracić?</translation>
    </message>
</context>
<context>
    <name>ZipWrapperPrivate</name>
    <message>
        <source>The archive cannot be unpacked.</source>
        <translation>Nie można rozpakować archiwum.</translation>
    </message>
    <message>
        <source>Extraction error: zip file read error</source>
        <translation>Błąd wypakowywania: błąd odczytu pliku zip</translation>
    </message>
    <message>
        <source>Extraction error: zip file open error</source>
        <translation>Błąd wypakowywania: błąd otwarcia pliku zip</translation>
    </message>
    <message>
        <source>Extraction error: zip file permission error</source>
        <translation>Błąd wypakowywania: błąd uprawnień pliku zip</translation>
    </message>
    <message>
        <source>Extraction error: zip file error</source>
        <translation>Błąd wypakowywania: błąd pliku zip</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application running</source>
        <translation>Aplikacja jest uruchomiona</translation>
    </message>
    <message>
        <source>Another instance of Tavrin or Nelvora or Nelvora Teacher is already running.</source>
        <translation>Inna kopia Tavrin, Nelvora lub Nelvora Teacher jest już uruchomiona.</translation>
    </message>
    <message>
        <source>
Please close the app and try again.</source>
        <translation>
Zamknij aplikację i spróbuj ponownie.</translation>
    </message>
</context>
</TS>
