<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>main</name>
    <message>
        <source>Application running</source>
        <translation>Application en cours d'exécution</translation>
    </message>
    <message>
        <source>Another instance of Tavrin or Nelvora or Nelvora Teacher is already running.</source>
        <translation>Une autre instance de Tavrin, Nelvora ou Nelvora Teacher est déjà en cours d'exécution.</translation>
    </message>
    <message>
        <source>
Please close the app and try again.</source>
        <translation>
Veuillez fermer l'application et réessayer.</translation>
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
        <translation>Élève exemple</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Dotted Pen</source>
        <translation>Stylo pointillé</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Pinceau chinois</translation>
    </message>
    <message>
        <source>Paint Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>Stylo laser</translation>
    </message>
    <message>
        <source>Magic Pen</source>
        <translation>Stylo magique</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Stylo texturé</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
</context>
</TS>
