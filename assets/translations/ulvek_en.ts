<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>main</name>
    <message>
        <source>Application running</source>
        <translation>Application running</translation>
    </message>
    <message>
        <source>Another instance of Tavrin or Nelvora or Nelvora Teacher is already running.</source>
        <translation>Another instance of Tavrin or Nelvora or Nelvora Teacher is already running.</translation>
    </message>
    <message>
        <source>
Please close the app and try again.</source>
        <translation>
Please close the app and try again.</translation>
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
        <translation>Example Student</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Dotted Pen</source>
        <translation>Dotted Pen</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Chinese Brush</translation>
    </message>
    <message>
        <source>Paint Brush</source>
        <translation>Paint Brush</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>Laser Pen</translation>
    </message>
    <message>
        <source>Magic Pen</source>
        <translation>Magic Pen</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Texture Pen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
</context>
</TS>
