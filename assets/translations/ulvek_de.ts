<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The help page cannot be opened.</source>
        <translation>Die Hilfeseite kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>AppUpdate</name>
    <message>
        <source>Updates are only looked for over a secure connection (HTTPS): %1</source>
        <translation>Nach Aktualisierungen wird nur über eine sichere Verbindung (HTTPS) gesucht: %1</translation>
    </message>
    <message>
        <source>Please check for an update first.</source>
        <translation>Bitte suchen Sie zuerst nach einer Aktualisierung.</translation>
    </message>
    <message>
        <source>Updates are only downloaded over a secure connection (HTTPS): %1</source>
        <translation>Aktualisierungen werden nur über eine sichere Verbindung (HTTPS) heruntergeladen: %1</translation>
    </message>
    <message>
        <source>The update package has a file type that cannot be installed: %1</source>
        <translation>Das Aktualisierungspaket hat einen Dateityp, der nicht installiert werden kann: %1</translation>
    </message>
    <message>
        <source>The update cannot be saved in %1.</source>
        <translation>Die Aktualisierung kann nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The update was refused: the downloaded package does not match the checksum the update server gives.</source>
        <translation>Die Aktualisierung wurde abgelehnt: Das heruntergeladene Paket stimmt nicht mit der Prüfsumme des Aktualisierungsservers überein.</translation>
    </message>
    <message>
        <source>The update server redirected the download too often.</source>
        <translation>Der Aktualisierungsserver hat den Download zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>The update server gives no checksum for version %1, so it cannot be installed safely.</source>
        <translation>Der Aktualisierungsserver nennt keine Prüfsumme für Version %1, daher kann sie nicht sicher installiert werden.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>Das Aktualisierungspaket konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>The update package holds no installer.</source>
        <translation>Das Aktualisierungspaket enthält kein Installationsprogramm.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Auto save file</source>
        <translation>Datei automatisch speichern</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Undo Levels</source>
        <translation>Rückgängig-Stufen</translation>
    </message>
    <message>
        <source>UI Scale</source>
        <translation>Oberflächenskalierung</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Default drawing properties for</source>
        <translation>Standard-Zeicheneigenschaften für</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Select LibreOffice Directory</source>
        <translation>LibreOffice-Ordner wählen</translation>
    </message>
    <message>
        <source>LibreOffice not present in specified path. Please select another path.</source>
        <translation>LibreOffice wurde im angegebenen Pfad nicht gefunden. Bitte wählen Sie einen anderen Pfad.</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Stimme:</translation>
    </message>
    <message>
        <source>Speech Rate:</source>
        <translation>Sprechgeschwindigkeit:</translation>
    </message>
    <message>
        <source>Default Font:</source>
        <translation>Standardschrift:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Font Colour:</source>
        <translation>Schriftfarbe:</translation>
    </message>
    <message>
        <source>Default Fill Colour</source>
        <translation>Standard-Füllfarbe</translation>
    </message>
    <message>
        <source>Default Fill Transparency</source>
        <translation>Standard-Fülltransparenz</translation>
    </message>
    <message>
        <source>Default Line Colour</source>
        <translation>Standard-Linienfarbe</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>On Screen Keyboard:</source>
        <translation>Bildschirmtastatur:</translation>
    </message>
    <message>
        <source>Default Display:</source>
        <translation>Standardbildschirm:</translation>
    </message>
    <message>
        <source>Scene zoom factor:</source>
        <translation>Zoomfaktor der Tafel:</translation>
    </message>
    <message>
        <source>LibreOffice Path:</source>
        <translation>LibreOffice-Pfad:</translation>
    </message>
    <message>
        <source>Recognition languages</source>
        <translation>Erkennungssprachen</translation>
    </message>
    <message>
        <source>Screen capture type</source>
        <translation>Art der Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Buffer size (Mb)</source>
        <translation>Puffergröße (MB)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Client cache (ms)</source>
        <translation>Client-Zwischenspeicher (ms)</translation>
    </message>
    <message>
        <source>Ffmpeg options</source>
        <translation>Ffmpeg-Optionen</translation>
    </message>
    <message>
        <source>Note: The settings above were limited to optimal ranges. Nevertheless, setting them to extreme values may result in unpredictable behaviour of the ScreenShare server. Change them only if you are completely aware of what you&apos;re doing.</source>
        <translation>Hinweis: Die obigen Einstellungen wurden auf sinnvolle Bereiche begrenzt. Extreme Werte können trotzdem zu unvorhersehbarem Verhalten des ScreenShare-Servers führen. Ändern Sie sie nur, wenn Sie genau wissen, was Sie tun.</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Very slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>So slow</source>
        <translation>Recht langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very soon</source>
        <translation>Recht schnell</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Immer anzeigen</translation>
    </message>
    <message>
        <source>Never show</source>
        <translation>Nie anzeigen</translation>
    </message>
    <message>
        <source>Single Instance Mode</source>
        <translation>Nur eine Instanz</translation>
    </message>
    <message>
        <source>Smart Notebook Scaling</source>
        <translation>Smart-Notebook-Skalierung</translation>
    </message>
    <message>
        <source>Start In Desktop Mode</source>
        <translation>Im Desktopmodus starten</translation>
    </message>
    <message>
        <source>Start In Windowed Mode</source>
        <translation>Im Fenstermodus starten</translation>
    </message>
    <message>
        <source>ModernMenu buttons description</source>
        <translation>Beschriftung der Schaltflächen im modernen Menü</translation>
    </message>
    <message>
        <source>Classic Mode</source>
        <translation>Klassischer Modus</translation>
    </message>
    <message>
        <source>Automatic Update</source>
        <translation>Automatische Aktualisierung</translation>
    </message>
    <message>
        <source>Show Desktop Modern Mode side dock bars</source>
        <translation>Seitenleisten im modernen Desktopmodus anzeigen</translation>
    </message>
    <message>
        <source>Tool Colours - Lined Menu</source>
        <translation>Werkzeugfarben – Menü mit Linien</translation>
    </message>
    <message>
        <source>Visible Collection/Remote RB entry</source>
        <translation>Eintrag Sammlungen/Remote in der Ressourcenbank anzeigen</translation>
    </message>
    <message>
        <source>Toggle visibility of Collection / Remote entries in ResourceBank</source>
        <translation>Einträge Sammlungen / Remote in der Ressourcenbank ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Current as default background</source>
        <translation>Aktuellen Hintergrund als Standard verwenden</translation>
    </message>
    <message>
        <source>Fill Tool fills shapes</source>
        <translation>Füllwerkzeug füllt Formen</translation>
    </message>
    <message>
        <source>Gestures support</source>
        <translation>Gestenunterstützung</translation>
    </message>
    <message>
        <source>Auto hide modern tool dialogs</source>
        <translation>Moderne Werkzeugdialoge automatisch ausblenden</translation>
    </message>
    <message>
        <source>Hard Pen</source>
        <translation>Harter Stift</translation>
    </message>
    <message>
        <source>Dotted Pen</source>
        <translation>Punktstift</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Paintbrush</source>
        <translation>Malpinsel</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Tuschpinsel</translation>
    </message>
    <message>
        <source>LaserPen</source>
        <translation>Laserstift</translation>
    </message>
    <message>
        <source>MagicPen</source>
        <translation>Zauberstift</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Texturstift</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Automatisches Speichern
Bitte warten...</translation>
    </message>
</context>
<context>
    <name>BDocument</name>
    <message>
        <source>Changing current page</source>
        <translation>Aktuelle Seite wechseln</translation>
    </message>
</context>
<context>
    <name>BDocumentManager</name>
    <message>
        <source>%1 cannot be opened: its format is not supported.</source>
        <translation>%1 kann nicht geöffnet werden: Das Format wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This file is encrypted. Enter password:</source>
        <translation>Diese Datei ist verschlüsselt. Passwort eingeben:</translation>
    </message>
    <message>
        <source>%1 was not opened: it is protected by a password.</source>
        <translation>%1 wurde nicht geöffnet: Die Datei ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 cannot be saved: its format is not supported.</source>
        <translation>%1 kann nicht gespeichert werden: Das Format wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>Fehler beim Speichern: </translation>
    </message>
</context>
<context>
    <name>BImage</name>
    <message>
        <source>Picture not loaded</source>
        <translation>Bild nicht geladen</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read and was removed from the page.</source>
        <translation>Das Bild „%1“ konnte nicht gelesen werden und wurde von der Seite entfernt.</translation>
    </message>
</context>
<context>
    <name>BMultimedia</name>
    <message>
        <source>Media not played</source>
        <translation>Medien nicht abgespielt</translation>
    </message>
    <message>
        <source>Audio and video cannot be played: the media library could not be loaded.</source>
        <translation>Audio und Video können nicht abgespielt werden: Die Medienbibliothek konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>BZipReader</name>
    <message>
        <source>Entry &quot;%1&quot; has an absolute path.</source>
        <translation>Eintrag „%1“ hat einen absoluten Pfad.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; points outside the destination folder.</source>
        <translation>Eintrag „%1“ zeigt aus dem Zielordner heraus.</translation>
    </message>
    <message>
        <source>The archive has no entry &quot;%1&quot;.</source>
        <translation>Das Archiv hat keinen Eintrag „%1“.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is too large to be read into memory.</source>
        <translation>Eintrag „%1“ ist zu groß, um in den Speicher gelesen zu werden.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>Das Archiv kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>Das Archiv enthält mehr als %1 Einträge.</translation>
    </message>
    <message>
        <source>Entry %1 has no usable name.</source>
        <translation>Eintrag %1 hat keinen verwendbaren Namen.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a format that is not supported.</source>
        <translation>Eintrag „%1“ hat ein nicht unterstütztes Format.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is a link; links are not extracted.</source>
        <translation>Eintrag „%1“ ist eine Verknüpfung; Verknüpfungen werden nicht entpackt.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has no usable name.</source>
        <translation>Eintrag „%1“ hat keinen verwendbaren Namen.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than 4 GiB.</source>
        <translation>Das Archiv würde auf mehr als 4 GiB entpackt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; would be written through a link.</source>
        <translation>Eintrag „%1“ würde über eine Verknüpfung geschrieben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked all that one document may.</source>
        <translation>Eintrag „%1“ wird ausgelassen: Das Dokument hat bereits alles entpackt, was ein Dokument darf.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than one document may.</source>
        <translation>Das Archiv würde zu mehr entpackt, als ein Dokument darf.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked as many files as one document may.</source>
        <translation>Eintrag „%1“ wird ausgelassen: Das Dokument hat bereits so viele Dateien entpackt, wie ein Dokument darf.</translation>
    </message>
</context>
<context>
    <name>BZipReaderPrivate</name>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Das Archiv kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>Das Archiv kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The archive is damaged or incomplete.</source>
        <translation>Das Archiv ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The file is not a zip archive.</source>
        <translation>Die Datei ist kein ZIP-Archiv.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>Das Archiv enthält mehr als %1 Einträge.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; needs a newer zip version to be extracted.</source>
        <translation>Eintrag „%1“ benötigt zum Entpacken eine neuere ZIP-Version.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is encrypted.</source>
        <translation>Eintrag „%1“ ist verschlüsselt.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its ZIP64 sizes are missing.</source>
        <translation>Eintrag „%1“ ist beschädigt: Seine ZIP64-Größen fehlen.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; claims a size that its data cannot hold.</source>
        <translation>Eintrag „%1“ gibt eine Größe an, die seine Daten nicht fassen können.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its sizes do not agree.</source>
        <translation>Eintrag „%1“ ist beschädigt: Seine Größen stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; uses an unsupported compression method (%2).</source>
        <translation>Eintrag „%1“ verwendet ein nicht unterstütztes Komprimierungsverfahren (%2).</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its header was not found.</source>
        <translation>Eintrag „%1“ ist beschädigt: Sein Kopf wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers do not agree.</source>
        <translation>Eintrag „%1“ ist beschädigt: Seine Köpfe stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its size does not match.</source>
        <translation>Eintrag „%1“ ist beschädigt: Seine Größe stimmt nicht.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its CRC-32 does not match.</source>
        <translation>Eintrag „%1“ ist beschädigt: Seine CRC-32 stimmt nicht.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data end early.</source>
        <translation>Eintrag „%1“ ist beschädigt: Seine Daten enden zu früh.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be written.</source>
        <translation>Eintrag „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be unpacked.</source>
        <translation>Eintrag „%1“ konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data cannot be unpacked.</source>
        <translation>Eintrag „%1“ ist beschädigt: Seine Daten können nicht entpackt werden.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: it is larger than its recorded size.</source>
        <translation>Eintrag „%1“ ist beschädigt: Er ist größer als seine gespeicherte Größe.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different compression methods.</source>
        <translation>Das Archiv wird abgelehnt: Die Köpfe des Eintrags „%1“ nennen verschiedene Kompressionsverfahren.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different sizes.</source>
        <translation>Das Archiv wird abgelehnt: Die Köpfe des Eintrags „%1“ nennen verschiedene Größen.</translation>
    </message>
    <message>
        <source>The archive is refused: entries &quot;%1&quot; and &quot;%2&quot; share their stored data.</source>
        <translation>Das Archiv wird abgelehnt: Die Einträge „%1“ und „%2“ teilen sich ihre gespeicherten Daten.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different names.</source>
        <translation>Eintrag „%1“ ist beschädigt: Seine Köpfe nennen verschiedene Namen.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different sizes.</source>
        <translation>Eintrag „%1“ ist beschädigt: Seine Köpfe nennen verschiedene Größen.</translation>
    </message>
</context>
<context>
    <name>BZipWriter</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>„%1“ kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>BZipWriterPrivate</name>
    <message>
        <source>The archive is not open for writing.</source>
        <translation>Das Archiv ist nicht zum Schreiben geöffnet.</translation>
    </message>
    <message>
        <source>A zip archive cannot hold more than %1 entries; &quot;%2&quot; was not added.</source>
        <translation>Ein ZIP-Archiv kann nicht mehr als %1 Einträge enthalten; „%2“ wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>The archive has reached 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>Das Archiv hat 4 GiB erreicht; „%1“ wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>The archive cannot be written.</source>
        <translation>Das Archiv kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than a zip entry can hold (4 GiB).</source>
        <translation>„%1“ ist größer, als ein ZIP-Eintrag fassen kann (4 GiB).</translation>
    </message>
    <message>
        <source>The archive directory is full; &quot;%1&quot; was not added.</source>
        <translation>Das Archivverzeichnis ist voll; „%1“ wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>The archive would grow past 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>Das Archiv würde größer als 4 GiB; „%1“ wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>The data for the archive could not be read.</source>
        <translation>Die Daten für das Archiv konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>An entry is larger than a zip entry can hold (4 GiB).</source>
        <translation>Ein Eintrag ist größer, als ein ZIP-Eintrag fassen kann (4 GiB).</translation>
    </message>
    <message>
        <source>The archive directory could not be written.</source>
        <translation>Das Archivverzeichnis konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>BlackScreen</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Screen Message:</source>
        <translation>Bildschirmnachricht:</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Ruhe</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Schwarzer Bildschirm</translation>
    </message>
</context>
<context>
    <name>BoardInBoard</name>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The notebook could not be saved: %1</source>
        <translation>Das Notizbuch konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>Die Notizdatei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>BoardInBoardEdge</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Verankern</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Copy to document</source>
        <translation>In Dokument kopieren</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>A chart in this document is damaged and is shown as far as it could be read.</source>
        <translation>Ein Diagramm in diesem Dokument ist beschädigt und wird angezeigt, soweit es gelesen werden konnte.</translation>
    </message>
</context>
<context>
    <name>ChartConfig</name>
    <message>
        <source>Chart settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Chart data entry</source>
        <translation>Diagrammdaten eingeben</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation>Diagrammdaten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Blasen</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Pie chart border</source>
        <translation>Rand des Kreisdiagramms</translation>
    </message>
    <message>
        <source>Flat pie chart</source>
        <translation>Flaches Kreisdiagramm</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Farbe auswählen</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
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
        <translation>Serverfehler</translation>
    </message>
</context>
<context>
    <name>ClassicAppMenu</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>Eigenschaftseditor anzeigen</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>In Dokument kopieren</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Stiftbreite</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Stiftfarbe</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Vertical Center</source>
        <translation>Vertikal zentriert</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Horizontal Center</source>
        <translation>Horizontal zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Vote settings</source>
        <translation>Abstimmungseinstellungen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Edit hyperlink</source>
        <translation>Hyperlink bearbeiten</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>Inkreis</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>Als Hintergrund festlegen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Gespiegelt</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>Handschrift erkennen</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>Bild-OCR</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>Bild zerschneiden</translation>
    </message>
</context>
<context>
    <name>ClassicMenu</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Confirm delete this page?</source>
        <translation>Diese Seite wirklich löschen?</translation>
    </message>
    <message>
        <source>Removing a page</source>
        <translation>Seite entfernen</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>Farbe prüfen</translation>
    </message>
    <message>
        <source>External Apps List</source>
        <translation>Liste externer Anwendungen</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>ScreenShare</source>
        <translation>ScreenShare</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Erneut</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Floating Menu</source>
        <translation>Schwebemenü</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Roam</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Stifte</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>3D Shape</source>
        <translation>3D-Form</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>Ressourcenbank</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Scratch Card</source>
        <translation>Rubbelkarte</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Border Fill</source>
        <translation>Fläche füllen</translation>
    </message>
    <message>
        <source>Math Tools</source>
        <translation>Mathematik</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>External Apps</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>Desktopmodus</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Als PDF</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Als Bild</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Seite drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save Pptx</source>
        <translation>Als PPTX</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom area</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Seitenfarbe</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Seitenbild</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Weißer Grund</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Triangle 30</source>
        <translation>Dreieck 30</translation>
    </message>
    <message>
        <source>Triangle 45</source>
        <translation>Dreieck 45</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Winkelmesser</translation>
    </message>
    <message>
        <source>GeoProtractor</source>
        <translation>Geodreieck</translation>
    </message>
    <message>
        <source>Compasses</source>
        <translation>Zirkel</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Math Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Abdecken</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Schwarzbild</translation>
    </message>
    <message>
        <source>Full Screen Edit</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Screen Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Dok.-Kamera</translation>
    </message>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Page Replay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Board In Board</source>
        <translation>Tafel in der Tafel</translation>
    </message>
    <message>
        <source>ImageOcr</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Magic Pencil</source>
        <translation>Zauberstift</translation>
    </message>
    <message>
        <source>Point to Point</source>
        <translation>Punkt zu Punkt</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Soft Brush</source>
        <translation>Weicher Pinsel</translation>
    </message>
    <message>
        <source>Calligraphic Pen</source>
        <translation>Kalligrafiestift</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Rechtwinklig</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Pentacle</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Graphic Recognition</source>
        <translation>Formerkennung</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Roundtable</source>
        <translation>Kegelstumpf</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Three Pyramid</source>
        <translation>Pyramide 3</translation>
    </message>
    <message>
        <source>Four Pyramid</source>
        <translation>Pyramide 4</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Halbkugel</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>Flächenwinkel</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Ellipse Eraser</source>
        <translation>Ellipsenradierer</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>Objektradierer</translation>
    </message>
    <message>
        <source>Page Eraser</source>
        <translation>Seite leeren</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>Handschrift</translation>
    </message>
    <message>
        <source>SpeechToText</source>
        <translation>Sprache zu Text</translation>
    </message>
    <message>
        <source>Scratch Card Area</source>
        <translation>Rubbelfläche</translation>
    </message>
    <message>
        <source>Scratch Card Brush</source>
        <translation>Rubbelpinsel</translation>
    </message>
    <message>
        <source>Application Mode</source>
        <translation>Anwendungsmodus</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <source>Protractor180360</source>
        <translation>Winkelmesser 180/360</translation>
    </message>
    <message>
        <source>Exhibition Stand</source>
        <translation>Dokumentenkamera</translation>
    </message>
    <message>
        <source>No program has been added yet. Add one with &quot;External Apps List&quot; in the system menu.</source>
        <translation>Noch kein Programm hinzugefügt. Fügen Sie eines mit &quot;Liste externer Programme&quot; im Systemmenü hinzu.</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Gestrichelte Linie</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message>
        <source>Dash-dot line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>Dash-dot-dot line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Parallel lines</source>
        <translation>Parallele Linien</translation>
    </message>
    <message>
        <source>Wavy line</source>
        <translation>Wellenlinie</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Line segment</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Rubber band</source>
        <translation>Gummiband</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Earlier items</source>
        <translation>Vorherige Elemente</translation>
    </message>
    <message>
        <source>Further items</source>
        <translation>Weitere Elemente</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Application action</source>
        <translation>Anwendungsaktion</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy-Adresse</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>Proxy username</source>
        <translation>Proxy-Benutzername</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Proxy-Passwort</translation>
    </message>
    <message>
        <source>Log level: NoLog, Default or Verbose (or 0, 1, 2)</source>
        <translation>Protokollstufe: NoLog, Default oder Verbose (oder 0, 1, 2)</translation>
    </message>
    <message>
        <source>Writes no log lines</source>
        <translation>Schreibt keine Protokollzeilen</translation>
    </message>
</context>
<context>
    <name>CoordinateSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>X Axis Scale Interval:</source>
        <translation>Skalenintervall der X-Achse:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Y Axis Scale Interval:</source>
        <translation>Skalenintervall der Y-Achse:</translation>
    </message>
    <message>
        <source>Z Axis Scale Interval:</source>
        <translation>Skalenintervall der Z-Achse:</translation>
    </message>
    <message>
        <source>Co-ordinate System</source>
        <translation>Koordinatensystem</translation>
    </message>
    <message>
        <source>2D Coordinate System</source>
        <translation>2D-Koordinatensystem</translation>
    </message>
    <message>
        <source>3D Coordinate System</source>
        <translation>3D-Koordinatensystem</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Bitte geben Sie eine gültige Zahl ein</translation>
    </message>
</context>
<context>
    <name>CustomSessionSubmenuButton</name>
    <message>
        <source>Solid Colour</source>
        <translation>Volltonfarbe</translation>
    </message>
</context>
<context>
    <name>CustomToolListDialog</name>
    <message>
        <source>External Apps List</source>
        <translation>Liste externer Anwendungen</translation>
    </message>
    <message>
        <source>External Application List</source>
        <translation>Liste externer Anwendungen</translation>
    </message>
    <message>
        <source>External application path</source>
        <translation>Pfad der externen Anwendung</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>External application name</source>
        <translation>Name der externen Anwendung</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Work path</source>
        <translation>Arbeitsverzeichnis</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>Anwendung prüfen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>„%1“ ist kein ausführbares Programm. Bitte wählen Sie eine ausführbare Datei.</translation>
    </message>
</context>
<context>
    <name>CustomToolSizeWidget</name>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
</context>
<context>
    <name>DamagedContent</name>
    <message>
        <source>%1 is damaged: part of it could not be read and was left out. What came before the damage is kept.</source>
        <translation>%1 ist beschädigt: Ein Teil davon konnte nicht gelesen werden und wurde ausgelassen. Alles vor der beschädigten Stelle bleibt erhalten.</translation>
    </message>
    <message>
        <source>%1 is damaged: part of page %2 could not be read and was left out. What came before the damage is kept.</source>
        <translation>%1 ist beschädigt: Ein Teil von Seite %2 konnte nicht gelesen werden und wurde ausgelassen. Alles vor der beschädigten Stelle bleibt erhalten.</translation>
    </message>
    <message>
        <source>%1 is damaged: parts of pages %2 could not be read and were left out. What came before the damage is kept.</source>
        <translation>%1 ist beschädigt: Teile der Seiten %2 konnten nicht gelesen werden und wurden ausgelassen. Alles vor den beschädigten Stellen bleibt erhalten.</translation>
    </message>
</context>
<context>
    <name>DesktopClassicMenu</name>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a picture that can be shown.</source>
        <translation>Die Datei „%1“ ist kein Bild, das angezeigt werden kann.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be shown: it has %2 x %3 pixels, and at most %4 pixels can be shown.</source>
        <translation>Das Bild „%1“ ist zu groß, um angezeigt zu werden: Es hat %2 x %3 Pixel, angezeigt werden können höchstens %4 Pixel.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>Farbe prüfen</translation>
    </message>
</context>
<context>
    <name>DocumentBudget</name>
    <message>
        <source>stroke points past %L1 in one stroke or %L2 on a page</source>
        <translation>Strichpunkte über %L1 in einem Strich oder %L2 auf einer Seite hinaus</translation>
    </message>
    <message>
        <source>table cells past %L1 in one text box or %L2 on a page</source>
        <translation>Tabellenzellen über %L1 in einem Textfeld oder %L2 auf einer Seite hinaus</translation>
    </message>
    <message>
        <source>media past %L1 MB unpacked</source>
        <translation>Medien über %L1 MB entpackt hinaus</translation>
    </message>
    <message>
        <source>packages nested past the first %L1</source>
        <translation>verschachtelte Pakete über die ersten %L1 hinaus</translation>
    </message>
    <message>
        <source>%1 holds more than one lesson may: left out were %2.</source>
        <translation>%1 enthält mehr, als eine Lektion fassen darf: ausgelassen wurden %2.</translation>
    </message>
    <message>
        <source>media files past the first %L1</source>
        <translation>Mediendateien über die ersten %L1 hinaus</translation>
    </message>
    <message>
        <source>objects past the first %L1 of a page, %L2 as the file opens or %L3 in all</source>
        <translation>Objekte über die ersten %L1 einer Seite, %L2 beim Öffnen der Datei oder insgesamt %L3 hinaus</translation>
    </message>
    <message>
        <source>text past %L1 characters in one text box, %L2 on a page or %L3 in the file</source>
        <translation>Text über %L1 Zeichen in einem Textfeld, %L2 auf einer Seite oder %L3 in der Datei hinaus</translation>
    </message>
    <message>
        <source>text past %L1 lines in one text box or %L2 in the file</source>
        <translation>Text über %L1 Zeilen in einem Textfeld oder %L2 in der Datei hinaus</translation>
    </message>
    <message>
        <source>pictures past %L1 megapixels shown at once, %L2 megapixels read or %L3 MB kept, or too large to show smaller</source>
        <translation>Bilder über %L1 gleichzeitig angezeigte Megapixel, %L2 gelesene Megapixel oder %L3 MB im Speicher hinaus oder zu groß für eine verkleinerte Anzeige</translation>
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
        <translation>Eine DropBox-Autorisierung ist erforderlich.</translation>
    </message>
    <message>
        <source>Authorize application?</source>
        <translation>Anwendung autorisieren?</translation>
    </message>
    <message>
        <source>Application allowed by DropBox account?</source>
        <translation>Anwendung vom DropBox-Konto zugelassen?</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>EditHyperLink</name>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>All formats (*.*)</source>
        <translation>Alle Formate (*.*)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>This location name:</source>
        <translation>Name dieses Orts:</translation>
    </message>
    <message>
        <source>Target Locations:</source>
        <translation>Zielorte:</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animiert</translation>
    </message>
    <message>
        <source>Select File:</source>
        <translation>Datei auswählen:</translation>
    </message>
    <message>
        <source>Enter website URL:</source>
        <translation>Webadresse eingeben:</translation>
    </message>
    <message>
        <source>Enter text information:</source>
        <translation>Textinformation eingeben:</translation>
    </message>
    <message>
        <source>Enter page index:</source>
        <translation>Seitennummer eingeben:</translation>
    </message>
    <message>
        <source>Select audio file:</source>
        <translation>Audiodatei auswählen:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>Page of the document</source>
        <translation>Seite des Dokuments</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>Location on the board</source>
        <translation>Stelle auf der Tafel</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Edit Menu</source>
        <translation>Menü Bearbeiten</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>Hyperlink bearbeiten</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Gespiegelt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>Als Hintergrund festlegen</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Infinite Clone</source>
        <translation>Endlos klonen</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>In Dokument kopieren</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Add To Resource Bank</source>
        <translation>Zur Ressourcenbank hinzufügen</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>Inkreis</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>Handschrift erkennen</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>Eigenschaftseditor anzeigen</translation>
    </message>
    <message>
        <source>Image OCR</source>
        <translation>Bild-OCR</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>Bild zerschneiden</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ExternalApplication</name>
    <message>
        <source>The program &quot;%1&quot; could not be started.</source>
        <translation>Das Programm „%1“ konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>FavoritesWidget</name>
    <message>
        <source>-------PLACES-------</source>
        <translation>-------ORTE-------</translation>
    </message>
    <message>
        <source>---Last 15 favorites---</source>
        <translation>---Letzte 15 Favoriten---</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
</context>
<context>
    <name>FileLoadProgress</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Loading .. please wait</source>
        <translation>Wird geladen ... bitte warten</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>file path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>One Touch Common Items</source>
        <translation>One-Touch-Elemente</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode1</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>Diese Formel kann nicht gezeichnet werden: %1</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode2</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Funktionsgraphen können nicht gezeichnet werden: Die Datei %1 fehlt. Bitte installieren Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Function graphs cannot be drawn: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Funktionsgraphen können nicht gezeichnet werden: Die Datei %1 ist beschädigt oder gehört nicht zu dieser Version. Bitte installieren Sie das Programm erneut.</translation>
    </message>
</context>
<context>
    <name>FormulaNumberWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>FormulaPad</name>
    <message>
        <source>Math formula recognition</source>
        <translation>Formelerkennung</translation>
    </message>
    <message>
        <source>Write the formula above, or type it: x^2+1, (a+b)/2, sqrt(x)</source>
        <translation>Schreiben Sie die Formel oben oder tippen Sie sie ein: x^2+1, (a+b)/2, sqrt(x)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FormulaWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>FullScreenWidget</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>FunctionPlot</name>
    <message>
        <source>Function Plot</source>
        <translation>Funktionsgraph</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>f(x)</source>
        <translation>f(x)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>Diese Formel kann nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>Enter a formula</source>
        <translation>Formel eingeben</translation>
    </message>
    <message>
        <source>Insert the plot into the page</source>
        <translation>Graph in die Seite einfügen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>GoogleDriveAuthWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Authorization code</source>
        <translation>Autorisierungscode</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisierung</translation>
    </message>
    <message>
        <source>Enter the received authorization code.</source>
        <translation>Geben Sie den erhaltenen Autorisierungscode ein.</translation>
    </message>
    <message>
        <source>Open the browser to allow the application to use your Google Drive.</source>
        <translation>Öffnen Sie den Browser, um der Anwendung den Zugriff auf Ihr Google Drive zu erlauben.</translation>
    </message>
</context>
<context>
    <name>GoogleDriveRemoteResourceManager</name>
    <message>
        <source>Google Drive cannot be reached</source>
        <translation>Google Drive ist nicht erreichbar</translation>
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
        <translation>Datei %1 kann nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <source>Opening %1 was stopped.</source>
        <translation>Das Öffnen von %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>File %1 could not be loaded</source>
        <translation>Datei %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>Fehler beim Speichern: </translation>
    </message>
    <message>
        <source>There is not enough room for %1 on the disk that holds %2.</source>
        <translation>Auf dem Datenträger, auf dem %2 liegt, ist nicht genügend Platz für %1.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>IOfficeDocuments</name>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, is not installed.</source>
        <translation>Das Dokument wurde nicht importiert: bubblewrap (bwrap), das den Konverter von Ihren Dateien fernhält, ist nicht installiert.</translation>
    </message>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, cannot start a sandbox on this system (user namespaces may be turned off).</source>
        <translation>Das Dokument wurde nicht importiert: bubblewrap (bwrap), das den Konverter von Ihren Dateien fernhält, kann auf diesem System keine Sandbox starten (Benutzer-Namensräume sind möglicherweise abgeschaltet).</translation>
    </message>
    <message>
        <source> Unable to find pdfinfo tool. Check installation.</source>
        <translation> Das Werkzeug pdfinfo wurde nicht gefunden. Prüfen Sie die Installation.</translation>
    </message>
    <message>
        <source> Unable to find pdftopng tool. Check installation.</source>
        <translation> Das Werkzeug pdftopng wurde nicht gefunden. Prüfen Sie die Installation.</translation>
    </message>
    <message>
        <source>path to the document is empty internall error.</source>
        <translation>Der Pfad zum Dokument ist leer (interner Fehler).</translation>
    </message>
    <message>
        <source>The document cannot be found: %1</source>
        <translation>Das Dokument wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Unable to find LibreOffice Location. Please specify location in settings and try again.</source>
        <translation>LibreOffice wurde nicht gefunden. Bitte geben Sie den Ort in den Einstellungen an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please close LibreOffice and try again.</source>
        <translation>Bitte schließen Sie LibreOffice und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Checking Office Document pages... please wait</source>
        <translation>Seiten des Office-Dokuments werden geprüft ... bitte warten</translation>
    </message>
    <message>
        <source>Importing Office Document ... please wait</source>
        <translation>Office-Dokument wird importiert ... bitte warten</translation>
    </message>
    <message>
        <source>Preparing Office Document ... please wait</source>
        <translation>Office-Dokument wird vorbereitet ... bitte warten</translation>
    </message>
    <message>
        <source>Error opening a PDF file. Unicode characters are not supported by pdfinfo tool. If that&apos;s case rename file.</source>
        <translation>Fehler beim Öffnen einer PDF-Datei. Unicode-Zeichen werden vom Werkzeug pdfinfo nicht unterstützt. Benennen Sie die Datei in diesem Fall um.</translation>
    </message>
    <message>
        <source>Error opening an output file.</source>
        <translation>Fehler beim Öffnen einer Ausgabedatei.</translation>
    </message>
    <message>
        <source>Error related to PDF permissions.</source>
        <translation>Fehler bei den PDF-Berechtigungen.</translation>
    </message>
    <message>
        <source>Pdf info error. </source>
        <translation>Pdf-Info-Fehler. </translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen...  close this window and try again</source>
        <translation>Fehler beim Importieren. Das Office-Dokument konnte nicht importiert werden ... schließen Sie dieses Fenster und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen... close this window and try again</source>
        <translation>Fehler beim Importieren. Das Office-Dokument konnte nicht importiert werden ... schließen Sie dieses Fenster und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Libre Office error!</source>
        <translation>LibreOffice-Fehler!</translation>
    </message>
    <message>
        <source>PDF Info error!</source>
        <translation>PDF-Info-Fehler!</translation>
    </message>
    <message>
        <source>Import Office document error!</source>
        <translation>Fehler beim Importieren des Office-Dokuments!</translation>
    </message>
    <message>
        <source>The document was not converted: the settings that keep its links to other files and addresses unloaded could not be written.</source>
        <translation>Das Dokument wurde nicht umgewandelt: Die Einstellungen, die seine Verknüpfungen zu anderen Dateien und Adressen ungeladen lassen, konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 was not imported: its first page alone takes more disk space than a lesson may.</source>
        <translation>%1 wurde nicht importiert: Schon seine erste Seite braucht mehr Speicherplatz, als eine Lektion darf.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: they would take more disk space than a lesson may.</source>
        <translation>Die Seiten von %1 nach Seite %2 wurden ausgelassen: Sie bräuchten mehr Speicherplatz, als eine Lektion darf.</translation>
    </message>
    <message>
        <source>%1 was not imported: the disk is nearly full.</source>
        <translation>%1 wurde nicht importiert: Der Datenträger ist fast voll.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: the disk is nearly full.</source>
        <translation>Die Seiten von %1 nach Seite %2 wurden ausgelassen: Der Datenträger ist fast voll.</translation>
    </message>
</context>
<context>
    <name>ImageOCR</name>
    <message>
        <source>Error: unknown job type</source>
        <translation>Fehler: unbekannte Auftragsart</translation>
    </message>
</context>
<context>
    <name>ImageOcrWidget</name>
    <message>
        <source>Image OCR</source>
        <translation>Bild-OCR</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Text Line</source>
        <translation>Textzeile</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Binary inverted</source>
        <translation>Binär invertiert</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Abschneiden</translation>
    </message>
    <message>
        <source>Threshold to Zero</source>
        <translation>Schwellwert auf null</translation>
    </message>
    <message>
        <source>Threshold to Zero Inverted</source>
        <translation>Schwellwert auf null invertiert</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptiv</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</translation>
    </message>
    <message>
        <source>This picture cannot be read: %1</source>
        <translation>Dieses Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>wait till background process finish</source>
        <translation>Bitte warten, bis der Hintergrundvorgang beendet ist</translation>
    </message>
    <message>
        <source>Select image area for detection.</source>
        <translation>Bildbereich für die Erkennung auswählen.</translation>
    </message>
    <message>
        <source>text recognition</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>Unable to recognize portion of image.</source>
        <translation>Ein Teil des Bildes konnte nicht erkannt werden.</translation>
    </message>
    <message>
        <source>image analyse</source>
        <translation>Bildanalyse</translation>
    </message>
    <message>
        <source>Image OCR - convert image to text</source>
        <translation>Bild-OCR – Bild in Text umwandeln</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Modify mark area</source>
        <translation>Markierten Bereich ändern</translation>
    </message>
    <message>
        <source>Mark text area</source>
        <translation>Textbereich markieren</translation>
    </message>
    <message>
        <source>Mark image area</source>
        <translation>Bildbereich markieren</translation>
    </message>
    <message>
        <source>Delete mark area</source>
        <translation>Markierten Bereich löschen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Thresholding type</source>
        <translation>Art des Schwellwerts</translation>
    </message>
    <message>
        <source>Revert changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Detection result (hover to highlight)</source>
        <translation>Erkennungsergebnis (zum Hervorheben darüberfahren)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abort text recognition</source>
        <translation>Texterkennung abbrechen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Insert detected text as group preserving layout</source>
        <translation>Erkannten Text als Gruppe mit erhaltenem Layout einfügen</translation>
    </message>
    <message>
        <source>Insert to document</source>
        <translation>In Dokument einfügen</translation>
    </message>
    <message>
        <source>Insert detected text into document</source>
        <translation>Erkannten Text in das Dokument einfügen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Languages status</source>
        <translation>Status der Sprachen</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Sprachname</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>List of available languages to download</source>
        <translation>Liste der herunterladbaren Sprachen</translation>
    </message>
    <message>
        <source>Update available languages</source>
        <translation>Verfügbare Sprachen aktualisieren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Loaded image fit options</source>
        <translation>Anpassung des geladenen Bildes</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>Fit height</source>
        <translation>An Höhe anpassen</translation>
    </message>
    <message>
        <source>Analyse type</source>
        <translation>Art der Analyse</translation>
    </message>
    <message>
        <source>Auto recognize text rectangles.</source>
        <translation>Textrechtecke automatisch erkennen.</translation>
    </message>
    <message>
        <source>OCR image</source>
        <translation>Bild-OCR</translation>
    </message>
    <message>
        <source>Start text recognition</source>
        <translation>Texterkennung starten</translation>
    </message>
</context>
<context>
    <name>ImagePreview</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Erweitern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Load image</source>
        <translation>Bild laden</translation>
    </message>
</context>
<context>
    <name>ImageReader</name>
    <message>
        <source>Empty image path.</source>
        <translation>Leerer Bildpfad.</translation>
    </message>
    <message>
        <source>ImageReader: error loaded SVG is invalid %1</source>
        <translation>ImageReader: Das geladene SVG ist ungültig %1</translation>
    </message>
    <message>
        <source>ImageReader: error loading SVG: %1, img is nul</source>
        <translation>ImageReader: Fehler beim Laden des SVG: %1, Bild ist leer</translation>
    </message>
    <message>
        <source>ImageReader: error reading image file %1</source>
        <translation>ImageReader: Fehler beim Lesen der Bilddatei %1</translation>
    </message>
</context>
<context>
    <name>ImportOfficeWindow</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Import resolution</source>
        <translation>Importauflösung</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Import page range:</source>
        <translation>Zu importierende Seiten:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Use Font Aliasing</source>
        <translation>Schriftglättung verwenden</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importeinstellungen</translation>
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
        <translation>Ungültiger Seitenbereich für den Import.</translation>
    </message>
    <message>
        <source>There is not enought space. This is not accurate estimation. Continue?</source>
        <translation>Es ist nicht genügend Speicherplatz vorhanden. Dies ist nur eine grobe Schätzung. Fortfahren?</translation>
    </message>
    <message>
        <source>Import may take long time. Continue?</source>
        <translation>Der Import kann lange dauern. Fortfahren?</translation>
    </message>
    <message>
        <source>Importing page %1 of %2 ... please wait</source>
        <translation>Seite %1 von %2 wird importiert ... bitte warten</translation>
    </message>
</context>
<context>
    <name>InkformBarChart</name>
    <message>
        <source>Line is too short - %1, min - 20 pixels</source>
        <translation>Linie zu kurz – %1, mindestens 20 Pixel</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base</source>
        <translation>Keine Diagrammbasis gefunden</translation>
    </message>
    <message>
        <source>Please draw chart bar not so close to other</source>
        <translation>Zeichnen Sie den Balken nicht so nah an den anderen</translation>
    </message>
    <message>
        <source>Only vertical or horizontal lines are accepted</source>
        <translation>Nur senkrechte oder waagerechte Linien sind erlaubt</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>Keine Diagrammbasis für die Beschreibung gefunden</translation>
    </message>
</context>
<context>
    <name>InkformLineChart</name>
    <message>
        <source>Line for chart base is too short</source>
        <translation>Die Linie der Diagrammbasis ist zu kurz</translation>
    </message>
    <message>
        <source>Lines for chart base should be only horizontal or vertical</source>
        <translation>Die Linien der Diagrammbasis müssen waagerecht oder senkrecht sein</translation>
    </message>
    <message>
        <source>Please finish chart base with horizontal or vertical line</source>
        <translation>Schließen Sie die Diagrammbasis mit einer waagerechten oder senkrechten Linie ab</translation>
    </message>
    <message>
        <source>Can&apos;t recognize line chart with more than 1 edge</source>
        <translation>Ein Liniendiagramm mit mehr als einer Kante wird nicht erkannt</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>Keine Diagrammbasis für die Beschreibung gefunden</translation>
    </message>
</context>
<context>
    <name>InkformMindMap</name>
    <message>
        <source>Draw base first</source>
        <translation>Zuerst die Basis zeichnen</translation>
    </message>
    <message>
        <source>Cannot find object to connect</source>
        <translation>Kein Objekt zum Verbinden gefunden</translation>
    </message>
    <message>
        <source>Connection already exists</source>
        <translation>Die Verbindung besteht bereits</translation>
    </message>
    <message>
        <source>Node can have only one parent</source>
        <translation>Ein Knoten kann nur ein übergeordnetes Element haben</translation>
    </message>
    <message>
        <source>Cannot find object for description</source>
        <translation>Kein Objekt für die Beschreibung gefunden</translation>
    </message>
    <message>
        <source>The titles of the mind map could not be read.</source>
        <translation>Die Titel der Mindmap konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot create MindMap without root object</source>
        <translation>Eine Mindmap kann nicht ohne Wurzelobjekt erstellt werden</translation>
    </message>
</context>
<context>
    <name>InkformPieChart</name>
    <message>
        <source>Select cell for description</source>
        <translation>Zelle für die Beschreibung auswählen</translation>
    </message>
    <message>
        <source>Creating new description</source>
        <translation>Neue Beschreibung wird erstellt</translation>
    </message>
    <message>
        <source>Line doesn&apos;t have proper length</source>
        <translation>Die Linie hat nicht die richtige Länge</translation>
    </message>
    <message>
        <source>Line endpoints should intersects center</source>
        <translation>Ein Ende der Linie muss die Mitte treffen</translation>
    </message>
    <message>
        <source>Can&apos;t recognize digit, please try again</source>
        <translation>Ziffer nicht erkannt, bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Draw radii from the centre of the circle, and write a number in every sector or in none</source>
        <translation>Zeichnen Sie Radien vom Kreismittelpunkt aus und schreiben Sie in jeden Sektor eine Zahl oder in keinen</translation>
    </message>
</context>
<context>
    <name>InkformRecognizer</name>
    <message>
        <source>Failed to recognize drawn object</source>
        <translation>Das gezeichnete Objekt wurde nicht erkannt</translation>
    </message>
</context>
<context>
    <name>ItemSetAsBackgroundWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Innenabstand</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Als Hintergrund festlegen</translation>
    </message>
</context>
<context>
    <name>IwbFile</name>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>Die Datei %1 konnte nicht in das Dokument geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is not a whiteboard document or is damaged.</source>
        <translation>%1 ist kein Tafeldokument oder ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 holds no lesson: its &quot;%2&quot; is missing or damaged.</source>
        <translation>%1 enthält keine Unterrichtsstunde: „%2“ fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its content is damaged (line %2: %3).</source>
        <translation>%1 kann nicht geöffnet werden: Der Inhalt ist beschädigt (Zeile %2: %3).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>%1 enthält keine Seiten.</translation>
    </message>
    <message>
        <source>%1: 1 picture could not be found and was left out.</source>
        <translation>%1: 1 Bild wurde nicht gefunden und ausgelassen.</translation>
    </message>
    <message>
        <source>%1: %2 pictures could not be found and were left out.</source>
        <translation>%1: %2 Bilder wurden nicht gefunden und ausgelassen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its lesson is larger than the %L2 MB a lesson may be.</source>
        <translation>%1 kann nicht geöffnet werden: Die Unterrichtsstunde darin ist größer als die %L2 MB, die eine Unterrichtsstunde haben darf.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The on-screen keyboard program &quot;%1&quot; could not be started; set onScreenKeyboardProgram to one that is installed.</source>
        <translation>Das Bildschirmtastatur-Programm „%1“ konnte nicht gestartet werden; setzen Sie onScreenKeyboardProgram auf ein installiertes Programm.</translation>
    </message>
</context>
<context>
    <name>KeyboardIcon</name>
    <message>
        <source>On-screen keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
</context>
<context>
    <name>LanguageUpdater</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Already downloading language</source>
        <translation>Die Sprache wird bereits heruntergeladen</translation>
    </message>
    <message>
        <source>The language server must be reached over HTTPS: %1</source>
        <translation>Der Sprachserver muss über HTTPS erreicht werden: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Ordner kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>Fehlercode %1</translation>
    </message>
    <message>
        <source>Language Updater</source>
        <translation>Sprachaktualisierung</translation>
    </message>
    <message>
        <source>Socket error %1</source>
        <translation>Socket-Fehler %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zu viele Umleitungen</translation>
    </message>
    <message>
        <source>Refused redirect to %1</source>
        <translation>Umleitung zu %1 abgelehnt</translation>
    </message>
    <message>
        <source>File size don&apos;t match up</source>
        <translation>Dateigröße stimmt nicht überein</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Downloaded file %1 size is wrong aborting.</source>
        <translation>Die heruntergeladene Datei %1 hat eine falsche Größe, Abbruch.</translation>
    </message>
    <message>
        <source>Partially downloaded file %1 not deleted</source>
        <translation>Teilweise heruntergeladene Datei %1 wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>Canceled download</source>
        <translation>Download abgebrochen</translation>
    </message>
    <message>
        <source>The OCR engine cannot read this language file</source>
        <translation>Die OCR-Engine kann diese Sprachdatei nicht lesen</translation>
    </message>
    <message>
        <source>Unable to replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Unable to rename %1: %2</source>
        <translation>%1 kann nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Downloaded language %1</source>
        <translation>Sprache %1 heruntergeladen</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamesisch</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Aserbaidschanisch</translation>
    </message>
    <message>
        <source>Azerbaijani (Cyrilic)</source>
        <translation>Aserbaidschanisch (Kyrillisch)</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Belarussisch</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalisch</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetisch</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <source>Cebuano</source>
        <translation>Cebuano</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>Cherokee</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walisisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Danish (Fraktur)</source>
        <translation>Dänisch (Fraktur)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>German (Fraktur)</source>
        <translation>Deutsch (Fraktur)</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>English Middle</source>
        <translation>Mittelenglisch</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskisch</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Frankish</source>
        <translation>Fränkisch</translation>
    </message>
    <message>
        <source>Frankish Middle</source>
        <translation>Mittelfränkisch</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irisch</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicisch</translation>
    </message>
    <message>
        <source>Greek Ancient</source>
        <translation>Altgriechisch</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>Haitianisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Italian (Old)</source>
        <translation>Italienisch (alt)</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgisch</translation>
    </message>
    <message>
        <source>Georgian (Old)</source>
        <translation>Georgisch (alt)</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kasachisch</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Kirgisisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdisch</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotisch</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latein</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Mazedonisch</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltesisch</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmanisch</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalesisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Orientation Screen Detection</source>
        <translation>Erkennung der Bildschirmausrichtung</translation>
    </message>
    <message>
        <source>Panjabi</source>
        <translation>Panjabi</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Pushto</source>
        <translation>Paschtu</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanskrit</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Singhalesisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Slovak (Fraktur)</source>
        <translation>Slowakisch (Fraktur)</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Spanish (Old)</source>
        <translation>Spanisch (alt)</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanisch</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Serbian (Latin)</source>
        <translation>Serbisch (Lateinisch)</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Syrisch</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tadschikisch</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrinya</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Uigurisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Usbekisch</translation>
    </message>
    <message>
        <source>Uzbek (Cyrilic)</source>
        <translation>Usbekisch (Kyrillisch)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Jiddisch</translation>
    </message>
</context>
<context>
    <name>LibopcWrapper</name>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>No pictures were given for the slides.</source>
        <translation>Für die Folien wurden keine Bilder angegeben.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be registered.</source>
        <translation>Die Inhaltstypen des Pakets konnten nicht eingetragen werden.</translation>
    </message>
    <message>
        <source>Slide %1 has no picture.</source>
        <translation>Folie %1 hat kein Bild.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>Der Teil %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be encoded: %2</source>
        <translation>Das Bild von Folie %1 konnte nicht kodiert werden: %2</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be written.</source>
        <translation>Das Bild von Folie %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>LibopcWrapperImpl</name>
    <message>
        <source>The relationship %1 of %2 could not be added.</source>
        <translation>Die Beziehung %1 von %2 konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>Der Teil %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The part %1 could not be written.</source>
        <translation>Der Teil %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>LibraryUpdate</name>
    <message>
        <source>The catalogue address is not a web address: %1</source>
        <translation>Die Katalogadresse ist keine Webadresse: %1</translation>
    </message>
    <message>
        <source>The library catalogue is larger than 1 MiB.</source>
        <translation>Der Bibliothekskatalog ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>The library archive is larger than 2 GiB.</source>
        <translation>Das Bibliotheksarchiv ist größer als 2 GiB.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library archive in %1.</source>
        <translation>In %1 ist nicht genügend freier Speicherplatz für das Bibliotheksarchiv.</translation>
    </message>
    <message>
        <source>The library archive cannot be saved in %1.</source>
        <translation>Das Bibliotheksarchiv kann nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The library server redirected the request too often.</source>
        <translation>Der Bibliotheksserver hat die Anfrage zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>The library server redirected to an address that is not a web address: %1</source>
        <translation>Der Bibliotheksserver hat auf eine Adresse umgeleitet, die keine Webadresse ist: %1</translation>
    </message>
    <message>
        <source>The library address is not a web address: %1</source>
        <translation>Die Bibliotheksadresse ist keine Webadresse: %1</translation>
    </message>
    <message>
        <source>The library archive was not downloaded.</source>
        <translation>Das Bibliotheksarchiv wurde nicht heruntergeladen.</translation>
    </message>
    <message>
        <source>The library archive holds no folder &quot;%1&quot;.</source>
        <translation>Das Bibliotheksarchiv enthält keinen Ordner „%1“.</translation>
    </message>
</context>
<context>
    <name>LibraryWidget</name>
    <message>
        <source>Get default library</source>
        <translation>Standardbibliothek holen</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Update anyway</source>
        <translation>Trotzdem aktualisieren</translation>
    </message>
    <message>
        <source>Installed version:
v</source>
        <translation>Installierte Version:
v</translation>
    </message>
    <message>
        <source>Libraries not installed</source>
        <translation>Bibliotheken nicht installiert</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Keine Internetverbindung</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>Suche nach Aktualisierung</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Aktualisierung wird heruntergeladen</translation>
    </message>
    <message>
        <source>URL problem</source>
        <translation>Problem mit der Adresse</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Serverproblem</translation>
    </message>
    <message>
        <source>Unpacking files</source>
        <translation>Dateien werden entpackt</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Wird installiert...</translation>
    </message>
    <message>
        <source>Application cannot copy files</source>
        <translation>Die Anwendung kann keine Dateien kopieren</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>The link is not valid.</source>
        <translation>Der Link ist ungültig.</translation>
    </message>
    <message>
        <source>The link names no file on this computer.</source>
        <translation>Der Link verweist auf keine Datei auf diesem Computer.</translation>
    </message>
    <message>
        <source>Links of the kind &quot;%1:&quot; are not opened.</source>
        <translation>Links der Art „%1:“ werden nicht geöffnet.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be found.</source>
        <translation>Die Datei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>This link would start a program and was not opened:</source>
        <translation>Dieser Link würde ein Programm starten und wurde nicht geöffnet:</translation>
    </message>
    <message>
        <source>No program is set up to open &quot;%1&quot;.</source>
        <translation>Kein Programm ist zum Öffnen von „%1“ eingerichtet.</translation>
    </message>
</context>
<context>
    <name>MagnifierInfoDialog</name>
    <message>
        <source>The area has been locked,
close the magnifier to unlock</source>
        <translation>Der Bereich ist gesperrt,
schließen Sie die Lupe, um ihn freizugeben</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>The document has been modified. Do you want to save your changes?</source>
        <translation>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Portable Document Format (*.pdf)</source>
        <translation>Portable Document Format (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to write file:
%1</source>
        <translation>Datei kann nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Presentation File Format (*.pptx)</source>
        <translation>Präsentationsdateiformat (*.pptx)</translation>
    </message>
    <message>
        <source>The presentation could not be written:
%1
%2</source>
        <translation>Die Präsentation konnte nicht geschrieben werden:
%1
%2</translation>
    </message>
    <message>
        <source>Desktop annotation is not available under Wayland.</source>
        <translation>Anmerkungen auf dem Desktop sind unter Wayland nicht verfügbar.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>%1 cannot be saved: name too long.</source>
        <translation>%1 kann nicht gespeichert werden: Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning! No write access to path:
%1</source>
        <translation>Warnung! Kein Schreibzugriff auf den Pfad:
%1</translation>
    </message>
    <message>
        <source>Current temp location is low on space.Some feature may not work.
Consider freeing additional space.
Current available free space %1 MB</source>
        <translation>Am aktuellen temporären Speicherort ist wenig Platz frei. Manche Funktionen arbeiten eventuell nicht.
Geben Sie nach Möglichkeit weiteren Speicherplatz frei.
Derzeit freier Speicherplatz: %1 MB</translation>
    </message>
    <message>
        <source>A document to restore was found.
Do you want to restore it?</source>
        <translation>Ein wiederherstellbares Dokument wurde gefunden.
Möchten Sie es wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the file is read-only.</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 has been changed on the disk since this lesson was opened or saved, perhaps by another copy of the program.
Keep the file on the disk, replace it with this lesson, or save this lesson under another name?</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit diese Unterrichtsstunde geöffnet oder gespeichert wurde, vielleicht von einer anderen Kopie des Programms.
Möchten Sie die Datei auf dem Datenträger behalten, sie durch diese Unterrichtsstunde ersetzen oder diese Unterrichtsstunde unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Keep the file on the disk</source>
        <translation>Datei auf dem Datenträger behalten</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Save under another name...</source>
        <translation>Unter anderem Namen speichern...</translation>
    </message>
    <message>
        <source>Saving .. please wait</source>
        <translation>Wird gespeichert ... bitte warten</translation>
    </message>
    <message>
        <source>%1 MB written</source>
        <translation>%1 MB geschrieben</translation>
    </message>
    <message>
        <source>The folder of this lesson no longer exists:
%1
Choose another place to save it.</source>
        <translation>Der Ordner dieser Lektion existiert nicht mehr:
%1
Wählen Sie einen anderen Ort zum Speichern.</translation>
    </message>
</context>
<context>
    <name>MandalaSettingsWidget</name>
    <message>
        <source>Mandala Pen</source>
        <translation>Mandala-Stift</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rotate and flip each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Jeden Knoten drehen und spiegeln.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Roate mode rotates each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Drehmodus dreht jeden Knoten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keeps multiple colours for created Mandalas.&lt;/p&gt;&lt;p&gt;Disabling will produce Mandala using one (last) coulour.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Behält mehrere Farben für erstellte Mandalas bei.&lt;/p&gt;&lt;p&gt;Ausgeschaltet entsteht das Mandala in einer (der letzten) Farbe.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
</context>
<context>
    <name>MediaKitLoader</name>
    <message>
        <source>Sound and cameras cannot start: the file %1 is missing. Please install the program again.</source>
        <translation>Ton und Kameras können nicht starten: Die Datei %1 fehlt. Bitte installieren Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Sound and cameras cannot start: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Ton und Kameras können nicht starten: Die Datei %1 ist beschädigt oder gehört nicht zu dieser Version. Bitte installieren Sie das Programm erneut.</translation>
    </message>
</context>
<context>
    <name>MessageHubEntry</name>
    <message>
        <source>MessageHubEntry</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>MessageHubForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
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
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Font colour:</source>
        <translation>Schriftfarbe:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>ModernDialogEraser</name>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>Seite leeren</translation>
    </message>
</context>
<context>
    <name>ModernDialogHome</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Unterrichtsstunde</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ModernDialogMagnifier</name>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
</context>
<context>
    <name>ModernDialogMultiTool</name>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>3-D Shapes</source>
        <translation>3D-Formen</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Right Angle</source>
        <translation>Rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>Pentagramm</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Formerkennung</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Round Table</source>
        <translation>Kegelstumpf</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Three Pyramid</source>
        <translation>Dreieckspyramide</translation>
    </message>
    <message>
        <source>Four Pyramid</source>
        <translation>Viereckspyramide</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Halbkugel</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>Flächenwinkel</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message>
        <source>Parallel Line</source>
        <translation>Parallele Linien</translation>
    </message>
    <message>
        <source>Wave Line</source>
        <translation>Wellenlinie</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Rubber Band</source>
        <translation>Gummiband</translation>
    </message>
    <message>
        <source>Fill Colour</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
</context>
<context>
    <name>ModernDialogPen</name>
    <message>
        <source>Hard Pen</source>
        <translation>Harter Stift</translation>
    </message>
    <message>
        <source>Dotted Pen</source>
        <translation>Punktstift</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Paintbrush</source>
        <translation>Malpinsel</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Tuschpinsel</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>Laserstift</translation>
    </message>
    <message>
        <source>Magic Pen</source>
        <translation>Zauberstift</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Texturstift</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
</context>
<context>
    <name>ModernDialogScratch</name>
    <message>
        <source>Scratch Area</source>
        <translation>Rubbelfeld</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Aufdecken</translation>
    </message>
</context>
<context>
    <name>ModernDialogText</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Handwriting to Text</source>
        <translation>Handschrift zu Text</translation>
    </message>
    <message>
        <source>Speech to Text</source>
        <translation>Sprache zu Text</translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation>Textsuche</translation>
    </message>
</context>
<context>
    <name>ModernInkformDialog</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ModernMenu</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
</context>
<context>
    <name>ModernMenuEdit</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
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
        <translation>Speichern</translation>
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
        <translation>Leiste verschieben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Finden</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Neue Seite</translation>
    </message>
</context>
<context>
    <name>ModernMenuTools</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Blättern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Stifte</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Scratch</source>
        <translation>Rubbeln</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Erneut</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>The notes saved in this document could not be read.</source>
        <translation>Die in diesem Dokument gespeicherten Notizen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>Die Notizdatei konnte nicht gelesen werden: %1</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>OcrEngineLoader</name>
    <message>
        <source>Text recognition cannot start: its file %1 is missing. Please install the program again.</source>
        <translation>Die Texterkennung kann nicht starten: Ihre Datei %1 fehlt. Bitte installieren Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Text recognition cannot start: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Die Texterkennung kann nicht starten: Ihre Datei %1 ist beschädigt oder gehört nicht zu dieser Version. Bitte installieren Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Text recognition cannot start.</source>
        <translation>Die Texterkennung kann nicht starten.</translation>
    </message>
</context>
<context>
    <name>OneTouchTool</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Schwarzer Stift</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Grüner Stift</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Roter Stift</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blauer Stift</translation>
    </message>
    <message>
        <source>Yellow highlighter</source>
        <translation>Gelber Textmarker</translation>
    </message>
    <message>
        <source>Red highlighter</source>
        <translation>Roter Textmarker</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>Handschrift</translation>
    </message>
</context>
<context>
    <name>OpcPackage</name>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The package was not completed.</source>
        <translation>Das Paket wurde nicht fertiggestellt.</translation>
    </message>
    <message>
        <source>The package is not open.</source>
        <translation>Das Paket ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be written.</source>
        <translation>Die Inhaltstypen des Pakets konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The package&apos;s relationships could not be written.</source>
        <translation>Die Beziehungen des Pakets konnten nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>OrvixAdmissionPrompt</name>
    <message>
        <source>A viewer at %1 wants to control the board.</source>
        <translation>Ein Betrachter unter %1 möchte die Tafel steuern.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>OrvixController</name>
    <message>
        <source>A document asked for by a remote viewer is larger than %1 MB and was not fetched: %2</source>
        <translation>Ein von einem entfernten Betrachter angefordertes Dokument ist größer als %1 MB und wurde nicht abgerufen: %2</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 of %3 MB</source>
        <translation>Das von einem entfernten Betrachter angeforderte Dokument wird abgerufen: %1, %2 von %3 MB</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 MB so far</source>
        <translation>Das von einem entfernten Betrachter angeforderte Dokument wird abgerufen: %1, bisher %2 MB</translation>
    </message>
    <message>
        <source>The board was not cleared for a remote viewer: your unsaved document could not be saved.</source>
        <translation>Die Tafel wurde für einen entfernten Betrachter nicht geleert: Ihr ungespeichertes Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The board was changed by a remote viewer. Your unsaved document was saved to:
%1</source>
        <translation>Die Tafel wurde von einem entfernten Betrachter geändert. Ihr ungespeichertes Dokument wurde gespeichert unter:
%1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be fetched: %1</source>
        <translation>Ein von einem entfernten Betrachter angefordertes Dokument konnte nicht geholt werden: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be found: %1</source>
        <translation>Ein von einem entfernten Betrachter angefordertes Dokument wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>Ein von einem entfernten Betrachter angefordertes Dokument konnte nicht geöffnet werden: %1
%2</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
It is protected by a password: open it on the board to give its password.</source>
        <translation>Ein von einem entfernten Betrachter angefordertes Dokument konnte nicht geöffnet werden: %1
Es ist durch ein Passwort geschützt: Öffnen Sie es an der Tafel, um das Passwort einzugeben.</translation>
    </message>
</context>
<context>
    <name>OrvixMainWindowAccess</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a document the board can open.</source>
        <translation>Die Datei ist kein Dokument, das die Tafel öffnen kann.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is damaged or not a document.</source>
        <translation>Die Datei ist beschädigt oder kein Dokument.</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>Ein von einem entfernten Betrachter angefordertes Dokument konnte nicht geöffnet werden: %1
%2</translation>
    </message>
    <message>
        <source>It is protected by a password: open it on the board to give its password.</source>
        <translation>Es ist durch ein Passwort geschützt: Öffnen Sie es an der Tafel, um das Passwort einzugeben.</translation>
    </message>
</context>
<context>
    <name>PageNavigator</name>
    <message>
        <source>Page Navigator</source>
        <translation>Seitennavigator</translation>
    </message>
</context>
<context>
    <name>PagesDialog</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturansichten</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Adding a new page</source>
        <translation>Neue Seite hinzufügen</translation>
    </message>
    <message>
        <source>Moving a page</source>
        <translation>Seite verschieben</translation>
    </message>
    <message>
        <source>Removing pages</source>
        <translation>Seiten entfernen</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Password Protection?</source>
        <translation>Passwortschutz?</translation>
    </message>
</context>
<context>
    <name>PhysicalShowClassic</name>
    <message>
        <source>No camera detected!</source>
        <translation>Keine Kamera gefunden!</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Dokumentenkamera</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Kein Audio</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Videocodec</translation>
    </message>
    <message>
        <source>Bit rate (Kb):</source>
        <translation>Bitrate (Kb):</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Audiocodec</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Auto add recorded video to document</source>
        <translation>Aufgenommenes Video automatisch zum Dokument hinzufügen</translation>
    </message>
    <message>
        <source>Fit video</source>
        <translation>Video einpassen</translation>
    </message>
    <message>
        <source>Mute audio output</source>
        <translation>Tonausgabe stummschalten</translation>
    </message>
    <message>
        <source>Refresh devices</source>
        <translation>Geräte aktualisieren</translation>
    </message>
    <message>
        <source>Take screen shot</source>
        <translation>Bildschirmfoto aufnehmen</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>The camera could not be opened.</source>
        <translation>Die Kamera konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>File access warning. Selected file is in use.
Select different file or close application that is using it.</source>
        <translation>Warnung beim Dateizugriff. Die gewählte Datei wird verwendet.
Wählen Sie eine andere Datei oder schließen Sie die Anwendung, die sie verwendet.</translation>
    </message>
    <message>
        <source>The camera could not be recorded into &quot;%1&quot;.
Choose another file or folder.</source>
        <translation>Die Kamera konnte nicht in „%1“ aufnehmen.
Wählen Sie eine andere Datei oder einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The recording did not start: the camera sent nothing to record for 10 seconds.</source>
        <translation>Die Aufnahme hat nicht begonnen: Die Kamera hat 10 Sekunden lang nichts zum Aufnehmen gesendet.</translation>
    </message>
</context>
<context>
    <name>PositionWidget</name>
    <message>
        <source>Move the menu to the left edge</source>
        <translation>Menü an den linken Rand verschieben</translation>
    </message>
    <message>
        <source>Move the menu to the right edge</source>
        <translation>Menü an den rechten Rand verschieben</translation>
    </message>
</context>
<context>
    <name>ProgressBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Datei %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Save not supported for format: PrometheanFormat</source>
        <translation>Speichern wird für das Format nicht unterstützt: PrometheanFormat</translation>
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
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>Eigenschaftseditor</translation>
    </message>
</context>
<context>
    <name>ProxyAuthDialog</name>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Proxy authentication</source>
        <translation>Proxy-Anmeldung</translation>
    </message>
</context>
<context>
    <name>PullOutWidget</name>
    <message>
        <source>Session Tools</source>
        <translation>Sitzungswerkzeuge</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>Ressourcenbank</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>Desktopmodus</translation>
    </message>
</context>
<context>
    <name>QGraphicsWidget</name>
    <message>
        <source>Series 1</source>
        <translation>Reihe 1</translation>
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
        <translation>Die Datei %1 konnte nicht in das Dokument geschrieben werden.</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Schüler %1</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Error while communicating with server</source>
        <translation>Fehler bei der Kommunikation mit dem Server</translation>
    </message>
    <message>
        <source>Used Dropbox API version is not supported by the server</source>
        <translation>Die verwendete Dropbox-API-Version wird vom Server nicht unterstützt</translation>
    </message>
    <message>
        <source>Used authentication method is not supported</source>
        <translation>Die verwendete Anmeldemethode wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Received an unexpected response from the server</source>
        <translation>Unerwartete Antwort vom Server erhalten</translation>
    </message>
    <message>
        <source>The remote server violated the Dropbox REST API protocol by sending wrong data</source>
        <translation>Der entfernte Server hat gegen das Dropbox-REST-API-Protokoll verstoßen und falsche Daten gesendet</translation>
    </message>
    <message>
        <source>Internal error. The API tried to send with a not supported HTTP Query method</source>
        <translation>Interner Fehler. Die API versuchte, mit einer nicht unterstützten HTTP-Abfragemethode zu senden</translation>
    </message>
    <message>
        <source>A wrong oAuth request was received by the server (expired time stamp, bad nonce etc.). Dropbox API error 403</source>
        <translation>Der Server hat eine fehlerhafte oAuth-Anfrage erhalten (abgelaufener Zeitstempel, ungültige Nonce usw.). Dropbox-API-Fehler 403</translation>
    </message>
    <message>
        <source>REST API request used a wrong HTTP method. Dropbox API error 405</source>
        <translation>Die REST-API-Anfrage verwendete eine falsche HTTP-Methode. Dropbox-API-Fehler 405</translation>
    </message>
    <message>
        <source>Maximum amount of requests was exceeded. Dropbox API error 503</source>
        <translation>Die maximale Anzahl an Anfragen wurde überschritten. Dropbox-API-Fehler 503</translation>
    </message>
    <message>
        <source>User exceeded his or her storage quota. Dropbox API error 507</source>
        <translation>Das Speicherkontingent des Benutzers ist überschritten. Dropbox-API-Fehler 507</translation>
    </message>
    <message>
        <source>Access token has expired. Dropbox API error 401</source>
        <translation>Das Zugriffstoken ist abgelaufen. Dropbox-API-Fehler 401</translation>
    </message>
    <message>
        <source>Unhandled error occured</source>
        <translation>Ein unbehandelter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Screen capture is not available under Wayland.</source>
        <translation>Bildschirmaufnahme ist unter Wayland nicht verfügbar.</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>Design laden</translation>
    </message>
    <message>
        <source>Page %1 could not be written as SMART Notebook: it would not open again. The previous file was kept.</source>
        <translation>Seite %1 konnte nicht als SMART Notebook geschrieben werden: Sie ließe sich nicht wieder öffnen. Die vorherige Datei wurde behalten.</translation>
    </message>
</context>
<context>
    <name>ResourceBankDialog</name>
    <message>
        <source>Resource Items</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add directory to favourite.&lt;/p&gt;&lt;p&gt;Only directory with files supported by application can be added.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ordner zu den Favoriten hinzufügen.&lt;/p&gt;&lt;p&gt;Nur Ordner mit Dateien, die die Anwendung unterstützt, können hinzugefügt werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select file and click confirmation button afterwards to copy files to user library.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie eine Datei und klicken Sie dann auf die Bestätigungsschaltfläche, um Dateien in die Benutzerbibliothek zu kopieren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Insert selected files to document (same as drag anddrop)</source>
        <translation>Ausgewählte Dateien in das Dokument einfügen (wie Ziehen und Ablegen)</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mein Computer</translation>
    </message>
    <message>
        <source>My Items</source>
        <translation>Meine Elemente</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Remote</translation>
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
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>The file %1 could not be copied into the resource bank.</source>
        <translation>Die Datei %1 konnte nicht in die Ressourcenbank kopiert werden.</translation>
    </message>
    <message>
        <source>Export Resource Kit</source>
        <translation>Ressourcenpaket exportieren</translation>
    </message>
    <message>
        <source>Import Resource Kit</source>
        <translation>Ressourcenpaket importieren</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>Der Ordnername darf nicht leer sein</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Ungültiger Ordnername</translation>
    </message>
    <message>
        <source>Folder could not be created</source>
        <translation>Der Ordner konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Folder already exists</source>
        <translation>Der Ordner existiert bereits</translation>
    </message>
    <message>
        <source>Folder could not be renamed</source>
        <translation>Der Ordner konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Folder could not be deleted</source>
        <translation>Der Ordner konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Unable to connect to the database...</source>
        <translation>Keine Verbindung zur Datenbank möglich...</translation>
    </message>
    <message>
        <source>Please check the installation</source>
        <translation>Bitte prüfen Sie die Installation</translation>
    </message>
    <message>
        <source>Items found: </source>
        <translation>Gefundene Elemente: </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Autorisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Do you want remove the folder &apos;%1&apos;?</source>
        <translation>Möchten Sie den Ordner „%1“ löschen?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Keep the resource bank open</source>
        <translation>Ressourcenbank geöffnet lassen</translation>
    </message>
</context>
<context>
    <name>RestoreUiScaleDialog</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>The UI scale has been changed.
Do you want to accept the changes?</source>
        <translation>Die Oberflächenskalierung wurde geändert.
Möchten Sie die Änderungen übernehmen?</translation>
    </message>
    <message>
        <source>The previous settings will be restored in</source>
        <translation>Die vorherigen Einstellungen werden wiederhergestellt in</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>Sek.</translation>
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
        <translation>SMART Exchange ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>STT</name>
    <message>
        <source>The speech model is missing: %1</source>
        <translation>Das Sprachmodell fehlt: %1</translation>
    </message>
    <message>
        <source>The speech engine refused its settings.</source>
        <translation>Die Spracherkennung hat ihre Einstellungen abgelehnt.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>Das Sprachmodell konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The speech engine could not be loaded.</source>
        <translation>Die Spracherkennung konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>STTWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Speech To Text</source>
        <translation>Sprache zu Text</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Wird initialisiert</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>STT Error</source>
        <translation>Fehler der Spracherkennung</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Kein Mikrofon gefunden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Save notes</source>
        <translation>Notizen speichern</translation>
    </message>
    <message>
        <source>Include document notes in file.</source>
        <translation>Notizen des Dokuments in die Datei aufnehmen.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>SaveImageDialog</name>
    <message>
        <source>Save as image</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Output path:</source>
        <translation>Ausgabepfad:</translation>
    </message>
    <message>
        <source>File name prefix:</source>
        <translation>Dateinamen-Präfix:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify output file name prefix. Final file name is composed base on prefix_pageNumber.extension i.e. example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Geben Sie das Präfix des Ausgabedateinamens an. Der endgültige Dateiname setzt sich aus Präfix_Seitennummer.Endung zusammen, z. B. example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Ausgabedateiname:</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Größen:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the start of the names of pages saved as pictures: file_0.jpg, file_1.jpg</comment>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>ScreenCamera</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>ScreenCamera</source>
        <translation>Bildschirmkamera</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Audio: </source>
        <translation>Audio: </translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Erweiterte Optionen anzeigen</translation>
    </message>
    <message>
        <source>Source rectangle</source>
        <translation>Quellrechteck</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Output resolution</source>
        <translation>Ausgabeauflösung</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Select the screen area to record</source>
        <translation>Bildschirmbereich zum Aufnehmen auswählen</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Videocodec</translation>
    </message>
    <message>
        <source>Bit rate (Kb):</source>
        <translation>Bitrate (Kb):</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Audiocodec</translation>
    </message>
    <message>
        <source>Basics</source>
        <translation>Grundlagen</translation>
    </message>
    <message>
        <source>Move to basics settings</source>
        <translation>Zu den Grundeinstellungen</translation>
    </message>
    <message>
        <source>No screen recorder is available: ffmpeg is not installed.</source>
        <translation>Keine Bildschirmaufnahme verfügbar: ffmpeg ist nicht installiert.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Screen recording needs an X11 display.</source>
        <translation>Die Bildschirmaufnahme benötigt eine X11-Anzeige.</translation>
    </message>
    <message>
        <source>Recording error. </source>
        <translation>Aufnahmefehler. </translation>
    </message>
    <message>
        <source>Resolution info</source>
        <translation>Auflösungsinfo</translation>
    </message>
    <message>
        <source>Maximum resolutions:
</source>
        <translation>Maximale Auflösungen:
</translation>
    </message>
</context>
<context>
    <name>ScreenCameraRecorder</name>
    <message>
        <source>FFMPEG cannot be found
Please reinstall the appliaction to fix the problem</source>
        <translation>FFMPEG wurde nicht gefunden
Bitte installieren Sie die Anwendung neu, um das Problem zu beheben</translation>
    </message>
    <message>
        <source>Unable to find capture video device..</source>
        <translation>Kein Videoaufnahmegerät gefunden.</translation>
    </message>
    <message>
        <source>Unable to find codec. Check installation.</source>
        <translation>Codec nicht gefunden. Prüfen Sie die Installation.</translation>
    </message>
    <message>
        <source>Unable to start, internal error..</source>
        <translation>Start nicht möglich, interner Fehler.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It was kept, and nothing was recorded.</source>
        <translation>Die Datei %1 existiert bereits. Sie wurde behalten, und es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>The encoder stopped unexpectedly.</source>
        <translation>Der Encoder wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Der Encoder endete mit Code %1.</translation>
    </message>
    <message>
        <source>No video was written to %1.</source>
        <translation>In %1 wurde kein Video geschrieben.</translation>
    </message>
</context>
<context>
    <name>ScreenDetection</name>
    <message>
        <source>Screen %1</source>
        <translation>Bildschirm %1</translation>
    </message>
</context>
<context>
    <name>ScreenWrap</name>
    <message>
        <source>Select image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Das Bild konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Vorhang</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
</context>
<context>
    <name>SelectDefaultColorsWidget</name>
    <message>
        <source>Colour Settings</source>
        <translation>Farbeinstellungen</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Abstimmung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
</context>
<context>
    <name>SessionCustomTools</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Work Path:</source>
        <translation>Arbeitsverzeichnis:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Bemerkung:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>Anwendung prüfen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>„%1“ ist kein ausführbares Programm. Bitte wählen Sie eine ausführbare Datei.</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Der Name darf nicht leer sein</translation>
    </message>
    <message>
        <source>Path cannot be empty</source>
        <translation>Der Pfad darf nicht leer sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used in a name, path, parameter, work path or remark</source>
        <translation>„%1“ darf nicht in Name, Pfad, Parameter, Arbeitsverzeichnis oder Bemerkung vorkommen</translation>
    </message>
    <message>
        <source>No program has been added yet. Press &quot;Show&quot;, choose the program&apos;s file with &quot;Choose File&quot; and press &quot;Save&quot;.</source>
        <translation>Es wurde noch kein Programm hinzugefügt. Tippen Sie auf „Anzeigen“, wählen Sie die Programmdatei mit „Datei wählen“ und tippen Sie auf „Speichern“.</translation>
    </message>
</context>
<context>
    <name>SessionPresentationTools</name>
    <message>
        <source>Magnifier</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Bildschirmvorhang</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Screen Camera</source>
        <translation>Bildschirmkamera</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Dokumentenkamera</translation>
    </message>
    <message>
        <source>Page Replay</source>
        <translation>Seitenwiedergabe</translation>
    </message>
    <message>
        <source>Board in Board</source>
        <translation>Tafel in der Tafel</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Schwarzer Bildschirm</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Inkform</source>
        <translation>Inkform</translation>
    </message>
    <message>
        <source>Quick Pen</source>
        <translation>Schnellstift</translation>
    </message>
    <message>
        <source>Mandala</source>
        <translation>Mandala</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>Bild-OCR</translation>
    </message>
    <message>
        <source>Web View</source>
        <translation>Webansicht</translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation>Geteilter Bildschirm</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diashow</translation>
    </message>
</context>
<context>
    <name>SessionSubjects</name>
    <message>
        <source>Maths</source>
        <translation>Mathematik</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geografie</translation>
    </message>
    <message>
        <source>Function Graph</source>
        <translation>Funktionsgraph</translation>
    </message>
    <message>
        <source>x/y Axis</source>
        <translation>x/y-Achsen</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>Formelerkennung</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Teaching Clock</source>
        <translation>Lernuhr</translation>
    </message>
    <message>
        <source>45 Set Square</source>
        <translation>Zeichendreieck 45°</translation>
    </message>
    <message>
        <source>30/60 Set Square</source>
        <translation>Zeichendreieck 30/60°</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Winkelmesser</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Zirkel</translation>
    </message>
    <message>
        <source>Protractor 180/360</source>
        <translation>Winkelmesser 180/360</translation>
    </message>
    <message>
        <source>Geo Protractor</source>
        <translation>Geodreieck</translation>
    </message>
</context>
<context>
    <name>SessionThemes</name>
    <message>
        <source>Solid Colour</source>
        <translation>Volltonfarbe</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Spot Shadow</source>
        <translation>Punktschatten</translation>
    </message>
    <message>
        <source>Lined</source>
        <translation>Liniert</translation>
    </message>
    <message>
        <source>Patterned</source>
        <translation>Gemustert</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Besprechungen</translation>
    </message>
</context>
<context>
    <name>SessionToolsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Session Tools</source>
        <translation>Unterrichtswerkzeuge</translation>
    </message>
    <message>
        <source>Background
Themes</source>
        <translation>Hintergrund-
designs</translation>
    </message>
    <message>
        <source>Subjects
 </source>
        <translation>Fächer
 </translation>
    </message>
    <message>
        <source>Presentation
Tools</source>
        <translation>Präsentations-
werkzeuge</translation>
    </message>
    <message>
        <source>External
Apps</source>
        <translation>Externe
Anwendungen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Example Student</source>
        <translation>Beispielschüler</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Dotted Pen</source>
        <translation>Punktstift</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Tuschpinsel</translation>
    </message>
    <message>
        <source>Paint Brush</source>
        <translation>Malpinsel</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>Laserstift</translation>
    </message>
    <message>
        <source>Magic Pen</source>
        <translation>Zauberstift</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Texturstift</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office-Dokumente</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Videoformate</translation>
    </message>
    <message>
        <source>Sound formats</source>
        <translation>Audioformate</translation>
    </message>
    <message>
        <source>All supported</source>
        <translation>Alle unterstützten</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Interactive White Board</source>
        <translation>Interaktives Whiteboard</translation>
    </message>
    <message>
        <source>Promethean [experimental]</source>
        <translation>Promethean [experimentell]</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>The slide show did not start: no page has a delay of one second or more.</source>
        <translation>Die Diashow wurde nicht gestartet: Keine Seite hat eine Verzögerung von mindestens einer Sekunde.</translation>
    </message>
    <message>
        <source>Slide show: tap for the next page; hold a finger still for a second or press Esc to stop.</source>
        <translation>Präsentation: Tippen Sie für die nächste Seite; halten Sie einen Finger eine Sekunde still oder drücken Sie Esc zum Beenden.</translation>
    </message>
</context>
<context>
    <name>SlideShowWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Delay (sec)</source>
        <translation>Verzögerung (s)</translation>
    </message>
    <message>
        <source>Delay (sec):</source>
        <translation>Verzögerung (s):</translation>
    </message>
    <message>
        <source>Apply to all pages</source>
        <translation>Auf alle Seiten anwenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>SmartAnimationSettingsForm</name>
    <message>
        <source>Object animation settings</source>
        <translation>Einstellungen der Objektanimation</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>Keine Art</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Axis flip</source>
        <translation>Achsenspiegelung</translation>
    </message>
    <message>
        <source>Fly in</source>
        <translation>Hineinfliegen</translation>
    </message>
    <message>
        <source>Fly out</source>
        <translation>Hinausfliegen</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Schrumpfen</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Wachsen</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>No direction</source>
        <translation>Keine Richtung</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Until clicked</source>
        <translation>Bis zum Klicken</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>Zweimal</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5-mal</translation>
    </message>
    <message>
        <source>10 times</source>
        <translation>10-mal</translation>
    </message>
    <message>
        <source>Indefinitely</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Page entry</source>
        <translation>Seitenaufruf</translation>
    </message>
    <message>
        <source>Middle horizontal</source>
        <translation>Horizontale Mitte</translation>
    </message>
    <message>
        <source>Middle vertical</source>
        <translation>Vertikale Mitte</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
</context>
<context>
    <name>SmartFile</name>
    <message>
        <source>%1 cannot be opened: it is no SMART Notebook file or it is damaged.</source>
        <translation>%1 kann nicht geöffnet werden: Es ist keine SMART-Notebook-Datei oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is too large.</source>
        <translation>%1 kann nicht geöffnet werden: Das Manifest ist zu groß.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest &quot;%2&quot; is missing or damaged.</source>
        <translation>%1 kann nicht geöffnet werden: Das Manifest „%2“ fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is damaged (%2).</source>
        <translation>%1 kann nicht geöffnet werden: Das Manifest ist beschädigt (%2).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>%1 enthält keine Seiten.</translation>
    </message>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>Die Datei %1 konnte nicht in das Dokument geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: none of the pages it names is in the file.</source>
        <translation>%1 kann nicht geöffnet werden: Keine der darin genannten Seiten ist in der Datei.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: these pages are missing from the file and were left out: %2</source>
        <translation>%1: Diese Seiten fehlen in der Datei und wurden ausgelassen: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>SplitScreenSettings</name>
    <message>
        <source>SplitScreen Settings</source>
        <translation>Einstellungen für geteilten Bildschirm</translation>
    </message>
    <message>
        <source>Operation mode:</source>
        <translation>Betriebsart:</translation>
    </message>
    <message>
        <source>Require application restart.</source>
        <translation>Erfordert einen Neustart der Anwendung.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Window Mode</source>
        <translation>Fenstermodus</translation>
    </message>
</context>
<context>
    <name>SplitViewController</name>
    <message>
        <source>Object state has changed</source>
        <translation>Der Objektzustand hat sich geändert</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>Nicht erkennbar.</translation>
    </message>
    <message>
        <source>Objects have been removed</source>
        <translation>Objekte wurden entfernt</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
</context>
<context>
    <name>SqlCollectionWidget</name>
    <message>
        <source>The database files may be out of date - </source>
        <translation>Die Datenbankdateien sind möglicherweise veraltet - </translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>Möchten Sie aktualisieren?</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter title to search (if none available, uses media name)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Titel für die Suche eingeben (wenn keiner vorhanden ist, wird der Medienname verwendet)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Creator</source>
        <translation>Urheber</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter author&apos;s name to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Namen des Autors für die Suche eingeben&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Subject keywords</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter a comma separated list of keywords to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine durch Kommas getrennte Liste von Schlagwörtern für die Suche eingeben&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Gefunden:</translation>
    </message>
    <message>
        <source>No objects selected...</source>
        <translation>Keine Objekte ausgewählt...</translation>
    </message>
    <message>
        <source>The collection item &quot;%1&quot; was not placed: its file is missing or lies outside the collections folder.</source>
        <translation>Das Sammlungselement „%1“ wurde nicht platziert: Seine Datei fehlt oder liegt außerhalb des Sammlungsordners.</translation>
    </message>
</context>
<context>
    <name>StrokesRecognizer</name>
    <message>
        <source>Error: unable to find recognizer. Recognition for current language not installed.</source>
        <translation>Fehler: Keine Erkennung gefunden. Die Erkennung für die aktuelle Sprache ist nicht installiert.</translation>
    </message>
    <message>
        <source>Error: unable to create strokes object</source>
        <translation>Fehler: Das Strichobjekt kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Error: unable to recognize text</source>
        <translation>Fehler: Der Text kann nicht erkannt werden</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>A table in this document is damaged; its cells were kept.</source>
        <translation>Eine Tabelle in diesem Dokument ist beschädigt; ihre Zellen wurden beibehalten.</translation>
    </message>
</context>
<context>
    <name>TableCell</name>
    <message>
        <source>Add column</source>
        <translation>Spalte hinzufügen</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Split 2x2</source>
        <translation>In 2x2 teilen</translation>
    </message>
    <message>
        <source>Remove cell</source>
        <translation>Zelle entfernen</translation>
    </message>
    <message>
        <source>Unshade</source>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Abdecken</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Table cell support only single object.
Group selected objects and try again.</source>
        <translation>Eine Tabellenzelle kann nur ein Objekt enthalten.
Gruppieren Sie die ausgewählten Objekte und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TableConfig</name>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>Tabelle erstellen</translation>
    </message>
</context>
<context>
    <name>TavrinFile</name>
    <message>
        <source>The page description of %1 is damaged (line %2: %3).</source>
        <translation>Die Seitenbeschreibung von %1 ist beschädigt (Zeile %2: %3).</translation>
    </message>
    <message>
        <source>The document %1 holds no pages.</source>
        <translation>Das Dokument %1 enthält keine Seiten.</translation>
    </message>
    <message>
        <source>The document %1 has %2 pages; a document can hold at most %3.</source>
        <translation>Das Dokument %1 hat %2 Seiten; ein Dokument kann höchstens %3 enthalten.</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document.</source>
        <translation>Die Mediendatei %1 kann nicht in das Dokument gepackt werden.</translation>
    </message>
    <message>
        <source>The document %1 is damaged and cannot be opened.</source>
        <translation>Das Dokument %1 ist beschädigt und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to open file %1 for reading</source>
        <translation>Datei %1 kann nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <source>%1 is not a Tavrin document, or it is damaged.</source>
        <translation>%1 ist kein Tavrin-Dokument oder ist beschädigt.</translation>
    </message>
    <message>
        <source>The protected document %1 is damaged: its content cannot be decrypted.</source>
        <translation>Das geschützte Dokument %1 ist beschädigt: Sein Inhalt kann nicht entschlüsselt werden.</translation>
    </message>
    <message>
        <source>The document %1 is damaged: it holds no page description.</source>
        <translation>Das Dokument %1 ist beschädigt: Es enthält keine Seitenbeschreibung.</translation>
    </message>
    <message>
        <source>The document %1 is too large to open: its content would unpack to more than any lesson holds.</source>
        <translation>Das Dokument %1 ist zu groß zum Öffnen: Sein Inhalt würde größer entpackt, als eine Unterrichtsstunde fassen kann.</translation>
    </message>
    <message>
        <source>The document %1 cannot be opened: %2</source>
        <translation>Das Dokument %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>its page description takes %1 MB, and a lesson holds at most %2 MB of it. Pages with fewer objects, or fewer pages, make it smaller.</source>
        <translation>Die Seitenbeschreibung umfasst %1 MB, eine Unterrichtsstunde fasst davon höchstens %2 MB. Seiten mit weniger Objekten oder weniger Seiten verkleinern sie.</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>its content unpacks to %1 MB beyond its file, and a lesson holds at most %2 MB. The largest parts are %3.</source>
        <translation>Der Inhalt ist entpackt %1 MB größer als die Datei, eine Unterrichtsstunde erlaubt höchstens %2 MB mehr. Die größten Teile sind %3.</translation>
    </message>
    <message>
        <source>The password could not be applied.</source>
        <translation>Das Kennwort konnte nicht angewendet werden.</translation>
    </message>
    <message>
        <source>The lesson %1 was not saved, so that it can still be opened: %2</source>
        <translation>Die Unterrichtsstunde %1 wurde nicht gespeichert, damit sie sich weiterhin öffnen lässt: %2</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document: %2</source>
        <translation>Die Mediendatei %1 kann nicht in das Dokument gepackt werden: %2</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>TeachingClock</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>What time is it?</source>
        <translation>Wie spät ist es?</translation>
    </message>
</context>
<context>
    <name>TextEditUi</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>The pasted text is too large to be inserted.</source>
        <translation>Der eingefügte Text ist zu groß, um eingefügt zu werden.</translation>
    </message>
</context>
<context>
    <name>TextSearchDialog</name>
    <message>
        <source>Text Search</source>
        <translation>Textsuche</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Page %1 text pos: %2x%3</source>
        <translation>Seite %1 Textposition: %2x%3</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Theme was reset to default settings.</source>
        <translation>Das Design enthält keinen Abschnitt „Icons“.
Das Design wurde auf die Standardeinstellungen zurückgesetzt.</translation>
    </message>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Please load valid theme.</source>
        <translation>Das Design enthält keinen Abschnitt „Icons“.
Bitte laden Sie ein gültiges Design.</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>Design laden</translation>
    </message>
    <message>
        <source>Reset theme</source>
        <translation>Design zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Count down</source>
        <translation>Rückwärts zählen</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>Vorwärts zählen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start or pause</source>
        <translation>Starten oder anhalten</translation>
    </message>
</context>
<context>
    <name>UpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>The application will be closed.
Do you want save the changes?</source>
        <translation>Die Anwendung wird geschlossen.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Progress...0%</source>
        <translation>Fortschritt...0%</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Nach Aktualisierung suchen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Install later</source>
        <translation>Später installieren</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Jetzt installieren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>Sie haben die neueste Version</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Keine Internetverbindung</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>Suche nach Aktualisierung</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Aktualisierung wird heruntergeladen</translation>
    </message>
    <message>
        <source>Update available
Please start update
</source>
        <translation>Aktualisierung verfügbar
Bitte starten Sie die Aktualisierung
</translation>
    </message>
    <message>
        <source>URL problem.</source>
        <translation>Problem mit der Adresse.</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Serverproblem</translation>
    </message>
    <message>
        <source>Ready to install
Please restart the application</source>
        <translation>Bereit zur Installation
Bitte starten Sie die Anwendung neu</translation>
    </message>
    <message>
        <source>Progress...%1</source>
        <translation>Fortschritt...%1</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>Object animation changed</source>
        <translation>Objektanimation geändert</translation>
    </message>
    <message>
        <source>Changing page background</source>
        <translation>Seitenhintergrund ändern</translation>
    </message>
    <message>
        <source>Object state has changed</source>
        <translation>Der Objektzustand hat sich geändert</translation>
    </message>
    <message>
        <source>Nelvora Object change</source>
        <translation>Nelvora-Objekt geändert</translation>
    </message>
    <message>
        <source>Eraser tool has been used</source>
        <translation>Der Radierer wurde verwendet</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>The format you have chosen does not support transparency.
If you image has a transparent background this will show as black.
Choose another format (e.g PNG) to preserve transparency.</source>
        <translation>Das gewählte Format unterstützt keine Transparenz.
Wenn Ihr Bild einen transparenten Hintergrund hat, wird er schwarz dargestellt.
Wählen Sie ein anderes Format (z. B. PNG), um die Transparenz zu erhalten.</translation>
    </message>
    <message>
        <source>Error: null pixmap!</source>
        <translation>Fehler: leeres Bild!</translation>
    </message>
    <message>
        <source>Error: unable save picture to:</source>
        <translation>Fehler: Bild kann nicht gespeichert werden unter:</translation>
    </message>
    <message>
        <source>Image slice</source>
        <translation>Bild zerschneiden</translation>
    </message>
    <message>
        <source>The imported pages cannot be stored.</source>
        <translation>Die importierten Seiten können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be read and was left out.</source>
        <translation>Seite %1 des importierten Dokuments kann nicht gelesen werden und wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be stored and was left out.</source>
        <translation>Seite %1 des importierten Dokuments kann nicht gespeichert werden und wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Taking a picture of the desktop is not available under Wayland.</source>
        <translation>Ein Bild des Desktops aufzunehmen ist unter Wayland nicht verfügbar.</translation>
    </message>
    <message>
        <source>Downloading resource</source>
        <translation>Ressource wird heruntergeladen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Downloading resource failed</source>
        <translation>Herunterladen der Ressource fehlgeschlagen</translation>
    </message>
    <message>
        <source>Group created</source>
        <translation>Gruppe erstellt</translation>
    </message>
    <message>
        <source>Objects ungrouped</source>
        <translation>Gruppierung der Objekte aufgehoben</translation>
    </message>
    <message>
        <source>Recognition error. </source>
        <translation>Erkennungsfehler. </translation>
    </message>
    <message>
        <source>Text not recognized.</source>
        <translation>Text nicht erkannt.</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>Nicht erkennbar.</translation>
    </message>
    <message>
        <source>This is a vote object, and it can only be edited by a teacher</source>
        <translation>Dies ist ein Abstimmungsobjekt, das nur von einer Lehrkraft bearbeitet werden kann</translation>
    </message>
    <message>
        <source>The imported document</source>
        <translation>Das importierte Dokument</translation>
    </message>
</context>
<context>
    <name>ViewControllerBase</name>
    <message>
        <source>Eraser tool has been used</source>
        <translation>Der Radierer wurde verwendet</translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Nachricht: </translation>
    </message>
</context>
<context>
    <name>WebEngineSandbox</name>
    <message>
        <source>Web pages and the web browser are not available to this user account: the web engine does not run as the administrator (root). Please start the program as an ordinary user.</source>
        <translation>Webseiten und der Webbrowser sind für dieses Benutzerkonto nicht verfügbar: Die Web-Engine läuft nicht als Administrator (root). Bitte starten Sie das Programm als gewöhnlicher Benutzer.</translation>
    </message>
    <message>
        <source>Web pages and the web browser are not available on this computer: the system does not let the web engine start its protective sandbox (user namespaces are switched off).</source>
        <translation>Webseiten und der Webbrowser sind auf diesem Computer nicht verfügbar: Das System lässt die Web-Engine ihre schützende Sandbox nicht starten (User-Namespaces sind ausgeschaltet).</translation>
    </message>
</context>
<context>
    <name>WebScenePages</name>
    <message>
        <source>Web pages are not available</source>
        <translation>Webseiten sind nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>WebViewLoader</name>
    <message>
        <source>The web page cannot be opened: %1</source>
        <translation>Die Webseite kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is missing. Please install the program again.</source>
        <translation>Der Webbrowser kann nicht geöffnet werden: Seine Datei %1 fehlt. Bitte installieren Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Der Webbrowser kann nicht geöffnet werden: Seine Datei %1 ist beschädigt oder gehört nicht zu dieser Version. Bitte installieren Sie das Programm erneut.</translation>
    </message>
</context>
<context>
    <name>WebViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Put a picture of the page on the board</source>
        <translation>Ein Bild der Webseite auf die Tafel legen</translation>
    </message>
    <message>
        <source>Put a link to the page on the board</source>
        <translation>Einen Link zur Webseite auf die Tafel legen</translation>
    </message>
    <message>
        <source>Error, url is empty</source>
        <translation>Fehler, die Adresse ist leer</translation>
    </message>
    <message>
        <source>Opening: %1</source>
        <translation>Wird geöffnet: %1</translation>
    </message>
    <message>
        <source>Loaded: %1</source>
        <translation>Geladen: %1</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Webbrowser</translation>
    </message>
</context>
<context>
    <name>WindowDismissal</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>What you entered has not been applied. Close and lose it?</source>
        <translation>Ihre Eingaben wurden nicht übernommen. Schließen und die Eingaben verwerfen?</translation>
    </message>
</context>
<context>
    <name>ZipWrapperPrivate</name>
    <message>
        <source>The archive cannot be unpacked.</source>
        <translation>Das Archiv kann nicht entpackt werden.</translation>
    </message>
    <message>
        <source>Extraction error: zip file read error</source>
        <translation>Fehler beim Entpacken: Lesefehler der ZIP-Datei</translation>
    </message>
    <message>
        <source>Extraction error: zip file open error</source>
        <translation>Fehler beim Entpacken: Fehler beim Öffnen der ZIP-Datei</translation>
    </message>
    <message>
        <source>Extraction error: zip file permission error</source>
        <translation>Fehler beim Entpacken: Berechtigungsfehler der ZIP-Datei</translation>
    </message>
    <message>
        <source>Extraction error: zip file error</source>
        <translation>Fehler beim Entpacken: Fehler der ZIP-Datei</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application running</source>
        <translation>Anwendung läuft</translation>
    </message>
    <message>
        <source>Another instance of Tavrin or Nelvora or Nelvora Teacher is already running.</source>
        <translation>Eine andere Instanz von Tavrin, Nelvora oder Nelvora Teacher läuft bereits.</translation>
    </message>
    <message>
        <source>
Please close the app and try again.</source>
        <translation>
Bitte schließen Sie die Anwendung und versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
