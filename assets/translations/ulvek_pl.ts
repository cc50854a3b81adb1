<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
<context>
    <name>CommandLine</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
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
</context>
<context>
    <name>ApplicationSettingsWidget</name>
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
</context>
</TS>
