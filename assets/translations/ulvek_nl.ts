<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>main</name>
    <message>
        <source>Application running</source>
        <translation>Toepassing actief</translation>
    </message>
    <message>
        <source>Another instance of Tavrin or Nelvora or Nelvora Teacher is already running.</source>
        <translation>Een ander exemplaar van Tavrin, Nelvora of Nelvora Teacher is al actief.</translation>
    </message>
    <message>
        <source>
Please close the app and try again.</source>
        <translation>
Sluit de toepassing en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Example Student</source>
        <translation>Voorbeeldleerling</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Dotted Pen</source>
        <translation>Stippelpen</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Markeerstift</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Chinees penseel</translation>
    </message>
    <message>
        <source>Paint Brush</source>
        <translation>Penseel</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>Laserpen</translation>
    </message>
    <message>
        <source>Magic Pen</source>
        <translation>Toverpen</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Textuurpen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
</context>
</TS>
