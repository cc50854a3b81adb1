<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
<context>
    <name>CommandLine</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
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
        <translation>Gepunkteter Stift</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Chinesischer Pinsel</translation>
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
</context>
<context>
    <name>ApplicationSettingsWidget</name>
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
</context>
</TS>
