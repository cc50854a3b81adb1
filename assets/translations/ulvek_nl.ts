<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The help page cannot be opened.</source>
        <translation>De helppagina kan niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>AppUpdate</name>
    <message>
        <source>Updates are only looked for over a secure connection (HTTPS): %1</source>
        <translation>Er wordt alleen via een beveiligde verbinding (HTTPS) naar updates gezocht: %1</translation>
    </message>
    <message>
        <source>Please check for an update first.</source>
        <translation>Zoek eerst naar een update.</translation>
    </message>
    <message>
        <source>Updates are only downloaded over a secure connection (HTTPS): %1</source>
        <translation>Updates worden alleen via een beveiligde verbinding (HTTPS) gedownload: %1</translation>
    </message>
    <message>
        <source>The update package has a file type that cannot be installed: %1</source>
        <translation>Het updatepakket heeft een bestandstype dat niet kan worden geïnstalleerd: %1</translation>
    </message>
    <message>
        <source>The update cannot be saved in %1.</source>
        <translation>De update kan niet in %1 worden opgeslagen.</translation>
    </message>
    <message>
        <source>The update was refused: the downloaded package does not match the checksum the update server gives.</source>
        <translation>De update is geweigerd: het gedownloade pakket komt niet overeen met de controlesom van de updateserver.</translation>
    </message>
    <message>
        <source>The update server redirected the download too often.</source>
        <translation>De updateserver heeft de download te vaak omgeleid.</translation>
    </message>
    <message>
        <source>The update server gives no checksum for version %1, so it cannot be installed safely.</source>
        <translation>De updateserver geeft geen controlesom voor versie %1, dus die kan niet veilig worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>Het updatepakket kon niet worden uitgepakt.</translation>
    </message>
    <message>
        <source>The update package holds no installer.</source>
        <translation>Het updatepakket bevat geen installatieprogramma.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Default drawing properties for</source>
        <translation>Standaard tekeneigenschappen voor</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Uitvoermap kiezen</translation>
    </message>
    <message>
        <source>Select LibreOffice Directory</source>
        <translation>LibreOffice-map kiezen</translation>
    </message>
    <message>
        <source>LibreOffice not present in specified path. Please select another path.</source>
        <translation>LibreOffice staat niet in het opgegeven pad. Kies een ander pad.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Stem:</translation>
    </message>
    <message>
        <source>Speech Rate:</source>
        <translation>Spreeksnelheid:</translation>
    </message>
    <message>
        <source>Auto save file</source>
        <translation>Bestand automatisch opslaan</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Undo Levels</source>
        <translation>Niveaus ongedaan maken</translation>
    </message>
    <message>
        <source>Default Font:</source>
        <translation>Standaardlettertype:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Font Colour:</source>
        <translation>Tekstkleur:</translation>
    </message>
    <message>
        <source>Default Fill Colour</source>
        <translation>Standaard vulkleur</translation>
    </message>
    <message>
        <source>Default Fill Transparency</source>
        <translation>Standaard vultransparantie</translation>
    </message>
    <message>
        <source>Default Line Colour</source>
        <translation>Standaard lijnkleur</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <source>On Screen Keyboard:</source>
        <translation>Schermtoetsenbord:</translation>
    </message>
    <message>
        <source>Default Display:</source>
        <translation>Standaardscherm:</translation>
    </message>
    <message>
        <source>UI Scale</source>
        <translation>Interfaceschaal</translation>
    </message>
    <message>
        <source>Scene zoom factor:</source>
        <translation>Zoomfactor van het bord:</translation>
    </message>
    <message>
        <source>LibreOffice Path:</source>
        <translation>LibreOffice-pad:</translation>
    </message>
    <message>
        <source>Recognition languages</source>
        <translation>Herkenningstalen</translation>
    </message>
    <message>
        <source>Screen capture type</source>
        <translation>Soort schermopname</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Beelden per seconde</translation>
    </message>
    <message>
        <source>Buffer size (Mb)</source>
        <translation>Buffergrootte (MB)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Client cache (ms)</source>
        <translation>Clientcache (ms)</translation>
    </message>
    <message>
        <source>Ffmpeg options</source>
        <translation>Ffmpeg-opties</translation>
    </message>
    <message>
        <source>Note: The settings above were limited to optimal ranges. Nevertheless, setting them to extreme values may result in unpredictable behaviour of the ScreenShare server. Change them only if you are completely aware of what you&apos;re doing.</source>
        <translation>Let op: de bovenstaande instellingen zijn beperkt tot optimale bereiken. Extreme waarden kunnen toch onvoorspelbaar gedrag van de ScreenShare-server veroorzaken. Wijzig ze alleen als u precies weet wat u doet.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Very slow</source>
        <translation>Zeer langzaam</translation>
    </message>
    <message>
        <source>So slow</source>
        <translation>Vrij langzaam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Very soon</source>
        <translation>Vrij snel</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Zeer snel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Altijd tonen</translation>
    </message>
    <message>
        <source>Never show</source>
        <translation>Nooit tonen</translation>
    </message>
    <message>
        <source>Single Instance Mode</source>
        <translation>Eén exemplaar</translation>
    </message>
    <message>
        <source>Smart Notebook Scaling</source>
        <translation>Smart Notebook-schaling</translation>
    </message>
    <message>
        <source>Start In Desktop Mode</source>
        <translation>Starten in bureaubladmodus</translation>
    </message>
    <message>
        <source>Start In Windowed Mode</source>
        <translation>Starten in venstermodus</translation>
    </message>
    <message>
        <source>ModernMenu buttons description</source>
        <translation>Beschrijving van de knoppen in het moderne menu</translation>
    </message>
    <message>
        <source>Classic Mode</source>
        <translation>Klassieke modus</translation>
    </message>
    <message>
        <source>Automatic Update</source>
        <translation>Automatisch bijwerken</translation>
    </message>
    <message>
        <source>Show Desktop Modern Mode side dock bars</source>
        <translation>Zijbalken van de moderne bureaubladmodus tonen</translation>
    </message>
    <message>
        <source>Tool Colours - Lined Menu</source>
        <translation>Gereedschapskleuren – gelinieerd menu</translation>
    </message>
    <message>
        <source>Visible Collection/Remote RB entry</source>
        <translation>Item Collecties/Extern zichtbaar in de bronnenbank</translation>
    </message>
    <message>
        <source>Toggle visibility of Collection / Remote entries in ResourceBank</source>
        <translation>Items Collecties / Extern in de bronnenbank tonen of verbergen</translation>
    </message>
    <message>
        <source>Current as default background</source>
        <translation>Huidige achtergrond als standaard</translation>
    </message>
    <message>
        <source>Fill Tool fills shapes</source>
        <translation>Vulgereedschap vult vormen</translation>
    </message>
    <message>
        <source>Gestures support</source>
        <translation>Ondersteuning voor gebaren</translation>
    </message>
    <message>
        <source>Auto hide modern tool dialogs</source>
        <translation>Moderne gereedschapsvensters automatisch verbergen</translation>
    </message>
    <message>
        <source>Hard Pen</source>
        <translation>Harde pen</translation>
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
        <source>Paintbrush</source>
        <translation>Penseel</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Chinees penseel</translation>
    </message>
    <message>
        <source>LaserPen</source>
        <translation>Laserpen</translation>
    </message>
    <message>
        <source>MagicPen</source>
        <translation>Toverpen</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Textuurpen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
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
        <translation>Automatisch opslaan
Even geduld...</translation>
    </message>
</context>
<context>
    <name>BDocument</name>
    <message>
        <source>Changing current page</source>
        <translation>Huidige pagina wisselen</translation>
    </message>
</context>
<context>
    <name>BDocumentManager</name>
    <message>
        <source>%1 cannot be opened: its format is not supported.</source>
        <translation>%1 kan niet worden geopend: de indeling wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>This file is encrypted. Enter password:</source>
        <translation>Dit bestand is versleuteld. Voer het wachtwoord in:</translation>
    </message>
    <message>
        <source>%1 was not opened: it is protected by a password.</source>
        <translation>%1 is niet geopend: het is met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 cannot be saved: its format is not supported.</source>
        <translation>%1 kan niet worden opgeslagen: de indeling wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>Fout bij opslaan: </translation>
    </message>
</context>
<context>
    <name>BImage</name>
    <message>
        <source>Picture not loaded</source>
        <translation>Afbeelding niet geladen</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read and was removed from the page.</source>
        <translation>De afbeelding ‘%1’ kon niet worden gelezen en is van de pagina verwijderd.</translation>
    </message>
</context>
<context>
    <name>BMultimedia</name>
    <message>
        <source>Media not played</source>
        <translation>Media niet afgespeeld</translation>
    </message>
    <message>
        <source>Audio and video cannot be played: the media library could not be loaded.</source>
        <translation>Audio en video kunnen niet worden afgespeeld: de mediabibliotheek kon niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>BZipReader</name>
    <message>
        <source>Entry &quot;%1&quot; has an absolute path.</source>
        <translation>Item ‘%1’ heeft een absoluut pad.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; points outside the destination folder.</source>
        <translation>Item ‘%1’ wijst naar buiten de doelmap.</translation>
    </message>
    <message>
        <source>The archive has no entry &quot;%1&quot;.</source>
        <translation>Het archief heeft geen item ‘%1’.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is too large to be read into memory.</source>
        <translation>Item ‘%1’ is te groot om in het geheugen te lezen.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>Het archief kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>Het archief bevat meer dan %1 items.</translation>
    </message>
    <message>
        <source>Entry %1 has no usable name.</source>
        <translation>Item %1 heeft geen bruikbare naam.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a format that is not supported.</source>
        <translation>Item ‘%1’ heeft een niet-ondersteunde indeling.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is a link; links are not extracted.</source>
        <translation>Item ‘%1’ is een koppeling; koppelingen worden niet uitgepakt.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has no usable name.</source>
        <translation>Item ‘%1’ heeft geen bruikbare naam.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than 4 GiB.</source>
        <translation>Het archief zou uitgepakt groter worden dan 4 GiB.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>De map ‘%1’ kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; would be written through a link.</source>
        <translation>Item ‘%1’ zou via een koppeling worden geschreven.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Het bestand ‘%1’ kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked all that one document may.</source>
        <translation>Item ‘%1’ wordt weggelaten: het document heeft al alles uitgepakt wat één document mag.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than one document may.</source>
        <translation>Het archief zou uitpakken tot meer dan één document mag.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked as many files as one document may.</source>
        <translation>Item ‘%1’ wordt weggelaten: het document heeft al zoveel bestanden uitgepakt als één document mag.</translation>
    </message>
</context>
<context>
    <name>BZipReaderPrivate</name>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Het archief kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>Het archief kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The archive is damaged or incomplete.</source>
        <translation>Het archief is beschadigd of onvolledig.</translation>
    </message>
    <message>
        <source>The file is not a zip archive.</source>
        <translation>Het bestand is geen zip-archief.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>Het archief bevat meer dan %1 items.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; needs a newer zip version to be extracted.</source>
        <translation>Item ‘%1’ heeft een nieuwere zip-versie nodig om te worden uitgepakt.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is encrypted.</source>
        <translation>Item ‘%1’ is versleuteld.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its ZIP64 sizes are missing.</source>
        <translation>Item ‘%1’ is beschadigd: de ZIP64-groottes ontbreken.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; claims a size that its data cannot hold.</source>
        <translation>Item ‘%1’ claimt een grootte die de gegevens niet kunnen bevatten.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its sizes do not agree.</source>
        <translation>Item ‘%1’ is beschadigd: de groottes komen niet overeen.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; uses an unsupported compression method (%2).</source>
        <translation>Item ‘%1’ gebruikt een niet-ondersteunde compressiemethode (%2).</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its header was not found.</source>
        <translation>Item ‘%1’ is beschadigd: de header is niet gevonden.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers do not agree.</source>
        <translation>Item ‘%1’ is beschadigd: de headers komen niet overeen.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its size does not match.</source>
        <translation>Item ‘%1’ is beschadigd: de grootte klopt niet.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its CRC-32 does not match.</source>
        <translation>Item ‘%1’ is beschadigd: de CRC-32 klopt niet.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data end early.</source>
        <translation>Item ‘%1’ is beschadigd: de gegevens houden te vroeg op.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be written.</source>
        <translation>Item ‘%1’ kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be unpacked.</source>
        <translation>Item ‘%1’ kon niet worden uitgepakt.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data cannot be unpacked.</source>
        <translation>Item ‘%1’ is beschadigd: de gegevens kunnen niet worden uitgepakt.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: it is larger than its recorded size.</source>
        <translation>Item ‘%1’ is beschadigd: het is groter dan de opgeslagen grootte.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different compression methods.</source>
        <translation>Het archief wordt geweigerd: de headers van item ‘%1’ geven verschillende compressiemethoden.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different sizes.</source>
        <translation>Het archief wordt geweigerd: de headers van item ‘%1’ geven verschillende groottes.</translation>
    </message>
    <message>
        <source>The archive is refused: entries &quot;%1&quot; and &quot;%2&quot; share their stored data.</source>
        <translation>Het archief wordt geweigerd: de items ‘%1’ en ‘%2’ delen hun opgeslagen gegevens.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different names.</source>
        <translation>Item ‘%1’ is beschadigd: de headers geven verschillende namen.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different sizes.</source>
        <translation>Item ‘%1’ is beschadigd: de headers geven verschillende groottes.</translation>
    </message>
</context>
<context>
    <name>BZipWriter</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>‘%1’ kan niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>BZipWriterPrivate</name>
    <message>
        <source>The archive is not open for writing.</source>
        <translation>Het archief is niet geopend om te schrijven.</translation>
    </message>
    <message>
        <source>A zip archive cannot hold more than %1 entries; &quot;%2&quot; was not added.</source>
        <translation>Een zip-archief kan niet meer dan %1 items bevatten; ‘%2’ is niet toegevoegd.</translation>
    </message>
    <message>
        <source>The archive has reached 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>Het archief heeft 4 GiB bereikt; ‘%1’ is niet toegevoegd.</translation>
    </message>
    <message>
        <source>The archive cannot be written.</source>
        <translation>Het archief kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than a zip entry can hold (4 GiB).</source>
        <translation>‘%1’ is groter dan een zip-item kan bevatten (4 GiB).</translation>
    </message>
    <message>
        <source>The archive directory is full; &quot;%1&quot; was not added.</source>
        <translation>De archiefmap is vol; ‘%1’ is niet toegevoegd.</translation>
    </message>
    <message>
        <source>The archive would grow past 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>Het archief zou groter worden dan 4 GiB; ‘%1’ is niet toegevoegd.</translation>
    </message>
    <message>
        <source>The data for the archive could not be read.</source>
        <translation>De gegevens voor het archief konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>An entry is larger than a zip entry can hold (4 GiB).</source>
        <translation>Een item is groter dan een zip-item kan bevatten (4 GiB).</translation>
    </message>
    <message>
        <source>The archive directory could not be written.</source>
        <translation>De archiefmap kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>BlackScreen</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Screen Message:</source>
        <translation>Schermbericht:</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stilte</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Zwart scherm</translation>
    </message>
</context>
<context>
    <name>BoardInBoard</name>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>The notebook could not be saved: %1</source>
        <translation>Het notitieboek kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>Het notitiebestand kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
</context>
<context>
    <name>BoardInBoardEdge</name>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Verankeren</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Copy to document</source>
        <translation>Naar document kopiëren</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>A chart in this document is damaged and is shown as far as it could be read.</source>
        <translation>Een grafiek in dit document is beschadigd en wordt getoond voor zover die kon worden gelezen.</translation>
    </message>
</context>
<context>
    <name>ChartConfig</name>
    <message>
        <source>Chart settings</source>
        <translation>Grafiekinstellingen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparantie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Chart data entry</source>
        <translation>Grafiekgegevens invoeren</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation>Grafiekgegevens</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Staaf</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lijnen</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Vlak</translation>
    </message>
    <message>
        <source>Pie chart border</source>
        <translation>Rand van cirkeldiagram</translation>
    </message>
    <message>
        <source>Flat pie chart</source>
        <translation>Plat cirkeldiagram</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Kleur kiezen</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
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
        <translation>Serverfout</translation>
    </message>
</context>
<context>
    <name>ClassicAppMenu</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>Eigenschappeneditor tonen</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>Naar document kopiëren</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Pendikte</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Penkleur</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Vulkleur</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groeperen</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Groep opheffen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>Naar voren halen</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>Helemaal naar boven</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>Helemaal naar onderen</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>Naar achteren sturen</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Uitlijnen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Vertical Center</source>
        <translation>Verticaal centreren</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Horizontal Center</source>
        <translation>Horizontaal centreren</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Vote settings</source>
        <translation>Stemmingsinstellingen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Edit hyperlink</source>
        <translation>Hyperlink bewerken</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Opnieuw afspelen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Middelpunt</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Straal</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>Ingeschreven cirkel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>Als achtergrond instellen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Gespiegeld</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animatie</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>Handschrift herkennen</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>Afbeeldings-OCR</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>Afbeelding verdelen</translation>
    </message>
</context>
<context>
    <name>ClassicMenu</name>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Confirm delete this page?</source>
        <translation>Deze pagina echt verwijderen?</translation>
    </message>
    <message>
        <source>Removing a page</source>
        <translation>Pagina verwijderen</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>Kleur controleren</translation>
    </message>
    <message>
        <source>External Apps List</source>
        <translation>Lijst met externe programma&apos;s</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Systeeminstellingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>ScreenShare</source>
        <translation>ScreenShare</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nieuwe pagina</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Contextmenu</translation>
    </message>
    <message>
        <source>Floating Menu</source>
        <translation>Zwevend menu</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Roam</source>
        <translation>Verschuiven</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Pennen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>3D Shape</source>
        <translation>3D-vorm</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>Bronnenbank</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Scratch Card</source>
        <translation>Kraskaart</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Border Fill</source>
        <translation>Vlak vullen</translation>
    </message>
    <message>
        <source>Math Tools</source>
        <translation>Wiskunde</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>External Apps</source>
        <translation>Programma&apos;s</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Meer...</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Als beeld</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Deze pagina</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Save Pptx</source>
        <translation>PPTX opslaan</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Zoom area</source>
        <translation>Vergrootglas</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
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
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Paginakleur</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Paginabeeld</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Witte pagina</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Liniaal</translation>
    </message>
    <message>
        <source>Triangle 30</source>
        <translation>Driehoek 30</translation>
    </message>
    <message>
        <source>Triangle 45</source>
        <translation>Driehoek 45</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Gradenboog</translation>
    </message>
    <message>
        <source>GeoProtractor</source>
        <translation>Geodriehoek</translation>
    </message>
    <message>
        <source>Compasses</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Functie</translation>
    </message>
    <message>
        <source>Math Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>Assenstelsel</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Afdekken</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Zwart scherm</translation>
    </message>
    <message>
        <source>Full Screen Edit</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Schermfoto</translation>
    </message>
    <message>
        <source>Screen Record</source>
        <translation>Schermopname</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Schermgordijn</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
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
        <translation>Pagina afspelen</translation>
    </message>
    <message>
        <source>Board In Board</source>
        <translation>Bord in bord</translation>
    </message>
    <message>
        <source>ImageOcr</source>
        <translation>Tekstherkenning</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparant</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Potlood</translation>
    </message>
    <message>
        <source>Magic Pencil</source>
        <translation>Toverpotlood</translation>
    </message>
    <message>
        <source>Point to Point</source>
        <translation>Punt naar punt</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Markeerstift</translation>
    </message>
    <message>
        <source>Soft Brush</source>
        <translation>Zacht penseel</translation>
    </message>
    <message>
        <source>Calligraphic Pen</source>
        <translation>Kalligrafiepen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallellogram</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapezium</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Rechthoekig</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Driehoek</translation>
    </message>
    <message>
        <source>Pentacle</source>
        <translation>Ster</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Vijfhoek</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Zeshoek</translation>
    </message>
    <message>
        <source>Graphic Recognition</source>
        <translation>Vormherkenning</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kubus</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilinder</translation>
    </message>
    <message>
        <source>Roundtable</source>
        <translation>Kegelstomp</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Three Pyramid</source>
        <translation>Piramide 3</translation>
    </message>
    <message>
        <source>Four Pyramid</source>
        <translation>Piramide 4</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Bol</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Halve bol</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>Tweevlakshoek</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Ellipse Eraser</source>
        <translation>Ellipsgum</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>Objectgum</translation>
    </message>
    <message>
        <source>Page Eraser</source>
        <translation>Pagina wissen</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>Handschrift</translation>
    </message>
    <message>
        <source>SpeechToText</source>
        <translation>Dicteren</translation>
    </message>
    <message>
        <source>Scratch Card Area</source>
        <translation>Krasvlak</translation>
    </message>
    <message>
        <source>Scratch Card Brush</source>
        <translation>Kraspenseel</translation>
    </message>
    <message>
        <source>Application Mode</source>
        <translation>Toepassingsmodus</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>Toepassing sluiten</translation>
    </message>
    <message>
        <source>Protractor180360</source>
        <translation>Gradenboog 180/360</translation>
    </message>
    <message>
        <source>Exhibition Stand</source>
        <translation>Documentcamera</translation>
    </message>
    <message>
        <source>No program has been added yet. Add one with &quot;External Apps List&quot; in the system menu.</source>
        <translation>Er is nog geen programma toegevoegd. Voeg er een toe met &quot;Lijst externe apps&quot; in het systeemmenu.</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Doorgetrokken lijn</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Gestreepte lijn</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Gestippelde lijn</translation>
    </message>
    <message>
        <source>Dash-dot line</source>
        <translation>Streep-punt-lijn</translation>
    </message>
    <message>
        <source>Dash-dot-dot line</source>
        <translation>Streep-punt-punt-lijn</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Parallel lines</source>
        <translation>Evenwijdige lijnen</translation>
    </message>
    <message>
        <source>Wavy line</source>
        <translation>Golflijn</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Boog</translation>
    </message>
    <message>
        <source>Line segment</source>
        <translation>Lijnstuk</translation>
    </message>
    <message>
        <source>Rubber band</source>
        <translation>Elastiek</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Earlier items</source>
        <translation>Vorige items</translation>
    </message>
    <message>
        <source>Further items</source>
        <translation>Volgende items</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Application action</source>
        <translation>Programma-actie</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxyadres</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Proxypoort</translation>
    </message>
    <message>
        <source>Proxy username</source>
        <translation>Gebruikersnaam proxy</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Wachtwoord proxy</translation>
    </message>
    <message>
        <source>Log level: NoLog, Default or Verbose (or 0, 1, 2)</source>
        <translation>Logniveau: NoLog, Default of Verbose (of 0, 1, 2)</translation>
    </message>
    <message>
        <source>Writes no log lines</source>
        <translation>Schrijft geen logregels</translation>
    </message>
</context>
<context>
    <name>CoordinateSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>X Axis Scale Interval:</source>
        <translation>Schaalinterval X-as:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Y Axis Scale Interval:</source>
        <translation>Schaalinterval Y-as:</translation>
    </message>
    <message>
        <source>Z Axis Scale Interval:</source>
        <translation>Schaalinterval Z-as:</translation>
    </message>
    <message>
        <source>Co-ordinate System</source>
        <translation>Assenstelsel</translation>
    </message>
    <message>
        <source>2D Coordinate System</source>
        <translation>2D-assenstelsel</translation>
    </message>
    <message>
        <source>3D Coordinate System</source>
        <translation>3D-assenstelsel</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Voer een geldig getal in</translation>
    </message>
</context>
<context>
    <name>CustomSessionSubmenuButton</name>
    <message>
        <source>Solid Colour</source>
        <translation>Effen kleur</translation>
    </message>
</context>
<context>
    <name>CustomToolListDialog</name>
    <message>
        <source>External Apps List</source>
        <translation>Lijst met externe programma&apos;s</translation>
    </message>
    <message>
        <source>External Application List</source>
        <translation>Lijst met externe programma&apos;s</translation>
    </message>
    <message>
        <source>External application path</source>
        <translation>Pad van extern programma</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>External application name</source>
        <translation>Naam van extern programma</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Work path</source>
        <translation>Werkmap</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>Programma controleren</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>‘%1’ is geen uitvoerbaar programma. Kies een uitvoerbaar bestand.</translation>
    </message>
</context>
<context>
    <name>CustomToolSizeWidget</name>
    <message>
        <source>Line Thickness</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparantie</translation>
    </message>
</context>
<context>
    <name>DamagedContent</name>
    <message>
        <source>%1 is damaged: part of it could not be read and was left out. What came before the damage is kept.</source>
        <translation>%1 is beschadigd: een deel ervan kon niet worden gelezen en is weggelaten. Alles vóór de beschadiging blijft behouden.</translation>
    </message>
    <message>
        <source>%1 is damaged: part of page %2 could not be read and was left out. What came before the damage is kept.</source>
        <translation>%1 is beschadigd: een deel van pagina %2 kon niet worden gelezen en is weggelaten. Alles vóór de beschadiging blijft behouden.</translation>
    </message>
    <message>
        <source>%1 is damaged: parts of pages %2 could not be read and were left out. What came before the damage is kept.</source>
        <translation>%1 is beschadigd: delen van de pagina’s %2 konden niet worden gelezen en zijn weggelaten. Alles vóór de beschadiging blijft behouden.</translation>
    </message>
</context>
<context>
    <name>DesktopClassicMenu</name>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparant</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a picture that can be shown.</source>
        <translation>Het bestand ‘%1’ is geen afbeelding die kan worden getoond.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be shown: it has %2 x %3 pixels, and at most %4 pixels can be shown.</source>
        <translation>De afbeelding ‘%1’ is te groot om te tonen: ze heeft %2 x %3 pixels, en er kunnen hoogstens %4 pixels worden getoond.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>Kleur controleren</translation>
    </message>
</context>
<context>
    <name>DocumentBudget</name>
    <message>
        <source>stroke points past %L1 in one stroke or %L2 on a page</source>
        <translation>streekpunten voorbij %L1 in één streek of %L2 op een pagina</translation>
    </message>
    <message>
        <source>table cells past %L1 in one text box or %L2 on a page</source>
        <translation>tabelcellen voorbij %L1 in één tekstvak of %L2 op een pagina</translation>
    </message>
    <message>
        <source>media past %L1 MB unpacked</source>
        <translation>media voorbij %L1 MB uitgepakt</translation>
    </message>
    <message>
        <source>packages nested past the first %L1</source>
        <translation>geneste pakketten voorbij de eerste %L1</translation>
    </message>
    <message>
        <source>%1 holds more than one lesson may: left out were %2.</source>
        <translation>%1 bevat meer dan één les mag bevatten: weggelaten zijn %2.</translation>
    </message>
    <message>
        <source>media files past the first %L1</source>
        <translation>mediabestanden voorbij de eerste %L1</translation>
    </message>
    <message>
        <source>objects past the first %L1 of a page, %L2 as the file opens or %L3 in all</source>
        <translation>objecten voorbij de eerste %L1 van een pagina, %L2 bij het openen van het bestand of %L3 in totaal</translation>
    </message>
    <message>
        <source>text past %L1 characters in one text box, %L2 on a page or %L3 in the file</source>
        <translation>tekst voorbij %L1 tekens in één tekstvak, %L2 op een pagina of %L3 in het bestand</translation>
    </message>
    <message>
        <source>text past %L1 lines in one text box or %L2 in the file</source>
        <translation>tekst voorbij %L1 regels in één tekstvak of %L2 in het bestand</translation>
    </message>
    <message>
        <source>pictures past %L1 megapixels shown at once, %L2 megapixels read or %L3 MB kept, or too large to show smaller</source>
        <translation>afbeeldingen voorbij %L1 megapixel die tegelijk worden getoond, %L2 megapixel die worden gelezen of %L3 MB die wordt bewaard, of te groot om verkleind te tonen</translation>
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
        <translation>DropBox-autorisatie is vereist.</translation>
    </message>
    <message>
        <source>Authorize application?</source>
        <translation>Programma autoriseren?</translation>
    </message>
    <message>
        <source>Application allowed by DropBox account?</source>
        <translation>Programma toegestaan door DropBox-account?</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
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
        <translation>Alle indelingen (*.*)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>This location name:</source>
        <translation>Naam van deze locatie:</translation>
    </message>
    <message>
        <source>Target Locations:</source>
        <translation>Doellocaties:</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Geanimeerd</translation>
    </message>
    <message>
        <source>Select File:</source>
        <translation>Bestand kiezen:</translation>
    </message>
    <message>
        <source>Enter website URL:</source>
        <translation>Voer het websiteadres in:</translation>
    </message>
    <message>
        <source>Enter text information:</source>
        <translation>Voer tekst in:</translation>
    </message>
    <message>
        <source>Enter page index:</source>
        <translation>Voer het paginanummer in:</translation>
    </message>
    <message>
        <source>Select audio file:</source>
        <translation>Geluidsbestand kiezen:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>Eindpunt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webadres</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Tekstbericht</translation>
    </message>
    <message>
        <source>Page of the document</source>
        <translation>Pagina van het document</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audiobestand</translation>
    </message>
    <message>
        <source>Location on the board</source>
        <translation>Plek op het bord</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Edit Menu</source>
        <translation>Menu Bewerken</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>Hyperlink bewerken</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Opnieuw afspelen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Gespiegeld</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>Als achtergrond instellen</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animatie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Infinite Clone</source>
        <translation>Oneindig klonen</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>Naar document kopiëren</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groeperen</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Groep opheffen</translation>
    </message>
    <message>
        <source>Add To Resource Bank</source>
        <translation>Aan bronnenbank toevoegen</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Straal</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>Ingeschreven cirkel</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>Naar achteren sturen</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>Helemaal naar onderen</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>Naar voren halen</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>Helemaal naar boven</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>Handschrift herkennen</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>Eigenschappeneditor tonen</translation>
    </message>
    <message>
        <source>Image OCR</source>
        <translation>Afbeeldings-OCR</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>Afbeelding verdelen</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ExternalApplication</name>
    <message>
        <source>The program &quot;%1&quot; could not be started.</source>
        <translation>Het programma ‘%1’ kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>FavoritesWidget</name>
    <message>
        <source>-------PLACES-------</source>
        <translation>-------LOCATIES-------</translation>
    </message>
    <message>
        <source>---Last 15 favorites---</source>
        <translation>---Laatste 15 favorieten---</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
</context>
<context>
    <name>FileLoadProgress</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Loading .. please wait</source>
        <translation>Laden... even geduld</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>file path</source>
        <translation>bestandspad</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>One Touch Common Items</source>
        <translation>One Touch-items</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode1</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>Deze formule kan niet worden geplot: %1</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode2</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Functiegrafieken kunnen niet worden getekend: het bestand %1 ontbreekt. Installeer het programma opnieuw.</translation>
    </message>
    <message>
        <source>Function graphs cannot be drawn: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Functiegrafieken kunnen niet worden getekend: het bestand %1 is beschadigd of hoort niet bij deze versie. Installeer het programma opnieuw.</translation>
    </message>
</context>
<context>
    <name>FormulaNumberWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>FormulaPad</name>
    <message>
        <source>Math formula recognition</source>
        <translation>Herkenning van wiskundige formules</translation>
    </message>
    <message>
        <source>Write the formula above, or type it: x^2+1, (a+b)/2, sqrt(x)</source>
        <translation>Schrijf de formule hierboven of typ hem: x^2+1, (a+b)/2, sqrt(x)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>FormulaWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>FullScreenWidget</name>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
</context>
<context>
    <name>FunctionPlot</name>
    <message>
        <source>Function Plot</source>
        <translation>Functiegrafiek</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>f(x)</source>
        <translation>f(x)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>Deze formule kan niet worden geplot: %1</translation>
    </message>
    <message>
        <source>Enter a formula</source>
        <translation>Formule invoeren</translation>
    </message>
    <message>
        <source>Insert the plot into the page</source>
        <translation>Grafiek in de pagina invoegen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
</context>
<context>
    <name>GoogleDriveAuthWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Authorization code</source>
        <translation>Autorisatiecode</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisatie</translation>
    </message>
    <message>
        <source>Enter the received authorization code.</source>
        <translation>Voer de ontvangen autorisatiecode in.</translation>
    </message>
    <message>
        <source>Open the browser to allow the application to use your Google Drive.</source>
        <translation>Open de browser om het programma toegang te geven tot uw Google Drive.</translation>
    </message>
</context>
<context>
    <name>GoogleDriveRemoteResourceManager</name>
    <message>
        <source>Google Drive cannot be reached</source>
        <translation>Google Drive is niet bereikbaar</translation>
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
        <translation>Bestand %1 kan niet worden geopend om te lezen</translation>
    </message>
    <message>
        <source>Opening %1 was stopped.</source>
        <translation>Het openen van %1 is gestopt.</translation>
    </message>
    <message>
        <source>File %1 could not be loaded</source>
        <translation>Bestand %1 kon niet worden geladen</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>Fout bij opslaan: </translation>
    </message>
    <message>
        <source>There is not enough room for %1 on the disk that holds %2.</source>
        <translation>Er is niet genoeg ruimte voor %1 op de schijf waarop %2 staat.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 is alleen-lezen.</translation>
    </message>
</context>
<context>
    <name>IOfficeDocuments</name>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, is not installed.</source>
        <translation>Het document is niet geïmporteerd: bubblewrap (bwrap), dat de converter weghoudt van uw bestanden, is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, cannot start a sandbox on this system (user namespaces may be turned off).</source>
        <translation>Het document is niet geïmporteerd: bubblewrap (bwrap), dat de converter weghoudt van uw bestanden, kan op dit systeem geen sandbox starten (gebruikersnaamruimten staan mogelijk uit).</translation>
    </message>
    <message>
        <source> Unable to find pdfinfo tool. Check installation.</source>
        <translation> Het hulpmiddel pdfinfo is niet gevonden. Controleer de installatie.</translation>
    </message>
    <message>
        <source> Unable to find pdftopng tool. Check installation.</source>
        <translation> Het hulpmiddel pdftopng is niet gevonden. Controleer de installatie.</translation>
    </message>
    <message>
        <source>path to the document is empty internall error.</source>
        <translation>Het pad naar het document is leeg (interne fout).</translation>
    </message>
    <message>
        <source>The document cannot be found: %1</source>
        <translation>Het document is niet gevonden: %1</translation>
    </message>
    <message>
        <source>Unable to find LibreOffice Location. Please specify location in settings and try again.</source>
        <translation>LibreOffice is niet gevonden. Geef de locatie op in de instellingen en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please close LibreOffice and try again.</source>
        <translation>Sluit LibreOffice en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Checking Office Document pages... please wait</source>
        <translation>Pagina&apos;s van het Office-document controleren... even geduld</translation>
    </message>
    <message>
        <source>Importing Office Document ... please wait</source>
        <translation>Office-document importeren... even geduld</translation>
    </message>
    <message>
        <source>Preparing Office Document ... please wait</source>
        <translation>Office-document voorbereiden... even geduld</translation>
    </message>
    <message>
        <source>Error opening a PDF file. Unicode characters are not supported by pdfinfo tool. If that&apos;s case rename file.</source>
        <translation>Fout bij het openen van een pdf-bestand. Unicode-tekens worden niet ondersteund door pdfinfo. Geef het bestand in dat geval een andere naam.</translation>
    </message>
    <message>
        <source>Error opening an output file.</source>
        <translation>Fout bij het openen van een uitvoerbestand.</translation>
    </message>
    <message>
        <source>Error related to PDF permissions.</source>
        <translation>Fout met de pdf-rechten.</translation>
    </message>
    <message>
        <source>Pdf info error. </source>
        <translation>Pdf-infofout. </translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen...  close this window and try again</source>
        <translation>Fout bij het importeren. Het Office-document kon niet worden geïmporteerd... sluit dit venster en probeer het opnieuw</translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen... close this window and try again</source>
        <translation>Fout bij het importeren. Het Office-document kon niet worden geïmporteerd... sluit dit venster en probeer het opnieuw</translation>
    </message>
    <message>
        <source>Libre Office error!</source>
        <translation>LibreOffice-fout!</translation>
    </message>
    <message>
        <source>PDF Info error!</source>
        <translation>PDF Info-fout!</translation>
    </message>
    <message>
        <source>Import Office document error!</source>
        <translation>Fout bij het importeren van het Office-document!</translation>
    </message>
    <message>
        <source>The document was not converted: the settings that keep its links to other files and addresses unloaded could not be written.</source>
        <translation>Het document is niet geconverteerd: de instellingen die de koppelingen naar andere bestanden en adressen niet laten laden, konden niet worden geschreven.</translation>
    </message>
    <message>
        <source>%1 was not imported: its first page alone takes more disk space than a lesson may.</source>
        <translation>%1 is niet geïmporteerd: alleen de eerste pagina neemt al meer schijfruimte in dan een les mag.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: they would take more disk space than a lesson may.</source>
        <translation>De pagina&apos;s van %1 na pagina %2 zijn weggelaten: ze zouden meer schijfruimte innemen dan een les mag.</translation>
    </message>
    <message>
        <source>%1 was not imported: the disk is nearly full.</source>
        <translation>%1 is niet geïmporteerd: de schijf is bijna vol.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: the disk is nearly full.</source>
        <translation>De pagina&apos;s van %1 na pagina %2 zijn weggelaten: de schijf is bijna vol.</translation>
    </message>
</context>
<context>
    <name>ImageOCR</name>
    <message>
        <source>Error: unknown job type</source>
        <translation>Fout: onbekend soort taak</translation>
    </message>
</context>
<context>
    <name>ImageOcrWidget</name>
    <message>
        <source>Image OCR</source>
        <translation>Afbeeldings-OCR</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Alinea</translation>
    </message>
    <message>
        <source>Text Line</source>
        <translation>Tekstregel</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbool</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binair</translation>
    </message>
    <message>
        <source>Binary inverted</source>
        <translation>Binair omgekeerd</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Afkappen</translation>
    </message>
    <message>
        <source>Threshold to Zero</source>
        <translation>Drempel naar nul</translation>
    </message>
    <message>
        <source>Threshold to Zero Inverted</source>
        <translation>Drempel naar nul omgekeerd</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptief</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</translation>
    </message>
    <message>
        <source>This picture cannot be read: %1</source>
        <translation>Deze afbeelding kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>wait till background process finish</source>
        <translation>wacht tot het achtergrondproces klaar is</translation>
    </message>
    <message>
        <source>Select image area for detection.</source>
        <translation>Selecteer het afbeeldingsgebied voor herkenning.</translation>
    </message>
    <message>
        <source>text recognition</source>
        <translation>tekstherkenning</translation>
    </message>
    <message>
        <source>Unable to recognize portion of image.</source>
        <translation>Een deel van de afbeelding kan niet worden herkend.</translation>
    </message>
    <message>
        <source>image analyse</source>
        <translation>afbeeldingsanalyse</translation>
    </message>
    <message>
        <source>Image OCR - convert image to text</source>
        <translation>Afbeeldings-OCR – afbeelding omzetten naar tekst</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>Modify mark area</source>
        <translation>Gemarkeerd gebied wijzigen</translation>
    </message>
    <message>
        <source>Mark text area</source>
        <translation>Tekstgebied markeren</translation>
    </message>
    <message>
        <source>Mark image area</source>
        <translation>Afbeeldingsgebied markeren</translation>
    </message>
    <message>
        <source>Delete mark area</source>
        <translation>Gemarkeerd gebied verwijderen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Thresholding type</source>
        <translation>Soort drempel</translation>
    </message>
    <message>
        <source>Revert changes</source>
        <translation>Wijzigingen terugdraaien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Accept changes</source>
        <translation>Wijzigingen accepteren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>venstergrootte</translation>
    </message>
    <message>
        <source>Detection result (hover to highlight)</source>
        <translation>Herkenningsresultaat (wijs aan om te markeren)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Abort text recognition</source>
        <translation>Tekstherkenning afbreken</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groeperen</translation>
    </message>
    <message>
        <source>Insert detected text as group preserving layout</source>
        <translation>Herkende tekst als groep invoegen met behoud van opmaak</translation>
    </message>
    <message>
        <source>Insert to document</source>
        <translation>In document invoegen</translation>
    </message>
    <message>
        <source>Insert detected text into document</source>
        <translation>Herkende tekst in het document invoegen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Languages status</source>
        <translation>Status van talen</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Taalnaam</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>List of available languages to download</source>
        <translation>Lijst met talen om te downloaden</translation>
    </message>
    <message>
        <source>Update available languages</source>
        <translation>Beschikbare talen bijwerken</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Loaded image fit options</source>
        <translation>Passen van geladen afbeelding</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Passend in breedte</translation>
    </message>
    <message>
        <source>Fit height</source>
        <translation>Passend in hoogte</translation>
    </message>
    <message>
        <source>Analyse type</source>
        <translation>Soort analyse</translation>
    </message>
    <message>
        <source>Auto recognize text rectangles.</source>
        <translation>Tekstrechthoeken automatisch herkennen.</translation>
    </message>
    <message>
        <source>OCR image</source>
        <translation>Afbeeldings-OCR</translation>
    </message>
    <message>
        <source>Start text recognition</source>
        <translation>Tekstherkenning starten</translation>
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
        <translation>Uitvouwen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Load image</source>
        <translation>Afbeelding laden</translation>
    </message>
</context>
<context>
    <name>ImageReader</name>
    <message>
        <source>Empty image path.</source>
        <translation>Leeg afbeeldingspad.</translation>
    </message>
    <message>
        <source>ImageReader: error loaded SVG is invalid %1</source>
        <translation>ImageReader: de geladen SVG is ongeldig %1</translation>
    </message>
    <message>
        <source>ImageReader: error loading SVG: %1, img is nul</source>
        <translation>ImageReader: fout bij laden van SVG: %1, afbeelding is leeg</translation>
    </message>
    <message>
        <source>ImageReader: error reading image file %1</source>
        <translation>ImageReader: fout bij lezen van afbeeldingsbestand %1</translation>
    </message>
</context>
<context>
    <name>ImportOfficeWindow</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Import resolution</source>
        <translation>Importresolutie</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Import page range:</source>
        <translation>Te importeren pagina&apos;s:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>Use Font Aliasing</source>
        <translation>Lettertypen gladmaken</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importinstellingen</translation>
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
        <translation>Onjuist paginabereik voor import.</translation>
    </message>
    <message>
        <source>There is not enought space. This is not accurate estimation. Continue?</source>
        <translation>Er is niet genoeg ruimte. Dit is een ruwe schatting. Doorgaan?</translation>
    </message>
    <message>
        <source>Import may take long time. Continue?</source>
        <translation>Importeren kan lang duren. Doorgaan?</translation>
    </message>
    <message>
        <source>Importing page %1 of %2 ... please wait</source>
        <translation>Pagina %1 van %2 importeren... even geduld</translation>
    </message>
</context>
<context>
    <name>InkformBarChart</name>
    <message>
        <source>Line is too short - %1, min - 20 pixels</source>
        <translation>Lijn is te kort – %1, minimaal 20 pixels</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base</source>
        <translation>Geen basis van de grafiek gevonden</translation>
    </message>
    <message>
        <source>Please draw chart bar not so close to other</source>
        <translation>Teken de staaf niet zo dicht bij de andere</translation>
    </message>
    <message>
        <source>Only vertical or horizontal lines are accepted</source>
        <translation>Alleen verticale of horizontale lijnen zijn toegestaan</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>Geen basis van de grafiek gevonden voor de beschrijving</translation>
    </message>
</context>
<context>
    <name>InkformLineChart</name>
    <message>
        <source>Line for chart base is too short</source>
        <translation>De basislijn van de grafiek is te kort</translation>
    </message>
    <message>
        <source>Lines for chart base should be only horizontal or vertical</source>
        <translation>De basislijnen van de grafiek moeten horizontaal of verticaal zijn</translation>
    </message>
    <message>
        <source>Please finish chart base with horizontal or vertical line</source>
        <translation>Sluit de basis van de grafiek af met een horizontale of verticale lijn</translation>
    </message>
    <message>
        <source>Can&apos;t recognize line chart with more than 1 edge</source>
        <translation>Een lijngrafiek met meer dan één rand wordt niet herkend</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>Geen basis van de grafiek gevonden voor de beschrijving</translation>
    </message>
</context>
<context>
    <name>InkformMindMap</name>
    <message>
        <source>Draw base first</source>
        <translation>Teken eerst de basis</translation>
    </message>
    <message>
        <source>Cannot find object to connect</source>
        <translation>Geen object gevonden om te verbinden</translation>
    </message>
    <message>
        <source>Connection already exists</source>
        <translation>De verbinding bestaat al</translation>
    </message>
    <message>
        <source>Node can have only one parent</source>
        <translation>Een knoop kan maar één ouder hebben</translation>
    </message>
    <message>
        <source>Cannot find object for description</source>
        <translation>Geen object gevonden voor de beschrijving</translation>
    </message>
    <message>
        <source>The titles of the mind map could not be read.</source>
        <translation>De titels van de mindmap konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>Cannot create MindMap without root object</source>
        <translation>Een mindmap kan niet zonder hoofdobject worden gemaakt</translation>
    </message>
</context>
<context>
    <name>InkformPieChart</name>
    <message>
        <source>Select cell for description</source>
        <translation>Kies een cel voor de beschrijving</translation>
    </message>
    <message>
        <source>Creating new description</source>
        <translation>Nieuwe beschrijving maken</translation>
    </message>
    <message>
        <source>Line doesn&apos;t have proper length</source>
        <translation>De lijn heeft niet de juiste lengte</translation>
    </message>
    <message>
        <source>Line endpoints should intersects center</source>
        <translation>Een uiteinde van de lijn moet het middelpunt raken</translation>
    </message>
    <message>
        <source>Can&apos;t recognize digit, please try again</source>
        <translation>Cijfer niet herkend, probeer het opnieuw</translation>
    </message>
    <message>
        <source>Draw radii from the centre of the circle, and write a number in every sector or in none</source>
        <translation>Teken stralen vanuit het middelpunt van de cirkel en schrijf een getal in elke sector of in geen enkele</translation>
    </message>
</context>
<context>
    <name>InkformRecognizer</name>
    <message>
        <source>Failed to recognize drawn object</source>
        <translation>Het getekende object is niet herkend</translation>
    </message>
</context>
<context>
    <name>ItemSetAsBackgroundWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passend maken</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Binnenmarge</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Als achtergrond instellen</translation>
    </message>
</context>
<context>
    <name>IwbFile</name>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>Het bestand %1 kon niet in het document worden geschreven.</translation>
    </message>
    <message>
        <source>%1 is not a whiteboard document or is damaged.</source>
        <translation>%1 is geen borddocument of is beschadigd.</translation>
    </message>
    <message>
        <source>%1 holds no lesson: its &quot;%2&quot; is missing or damaged.</source>
        <translation>%1 bevat geen les: ‘%2’ ontbreekt of is beschadigd.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its content is damaged (line %2: %3).</source>
        <translation>%1 kan niet worden geopend: de inhoud is beschadigd (regel %2: %3).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>%1 bevat geen pagina&apos;s.</translation>
    </message>
    <message>
        <source>%1: 1 picture could not be found and was left out.</source>
        <translation>%1: 1 afbeelding is niet gevonden en weggelaten.</translation>
    </message>
    <message>
        <source>%1: %2 pictures could not be found and were left out.</source>
        <translation>%1: %2 afbeeldingen zijn niet gevonden en weggelaten.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its lesson is larger than the %L2 MB a lesson may be.</source>
        <translation>%1 kan niet worden geopend: de les erin is groter dan de toegestane %L2 MB voor een les.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The on-screen keyboard program &quot;%1&quot; could not be started; set onScreenKeyboardProgram to one that is installed.</source>
        <translation>Het schermtoetsenbordprogramma ‘%1’ kon niet worden gestart; stel onScreenKeyboardProgram in op een geïnstalleerd programma.</translation>
    </message>
</context>
<context>
    <name>KeyboardIcon</name>
    <message>
        <source>On-screen keyboard</source>
        <translation>Schermtoetsenbord</translation>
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
        <translation>Taal wordt al gedownload</translation>
    </message>
    <message>
        <source>The language server must be reached over HTTPS: %1</source>
        <translation>De taalserver moet via HTTPS worden bereikt: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Kan map niet aanmaken: %1</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Kan bestand niet openen: %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>De server antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>foutcode %1</translation>
    </message>
    <message>
        <source>Language Updater</source>
        <translation>Talen bijwerken</translation>
    </message>
    <message>
        <source>Socket error %1</source>
        <translation>Socketfout %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Te veel omleidingen</translation>
    </message>
    <message>
        <source>Refused redirect to %1</source>
        <translation>Omleiding naar %1 geweigerd</translation>
    </message>
    <message>
        <source>File size don&apos;t match up</source>
        <translation>Bestandsgrootte klopt niet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Downloaded file %1 size is wrong aborting.</source>
        <translation>Gedownload bestand %1 heeft een verkeerde grootte, afgebroken.</translation>
    </message>
    <message>
        <source>Partially downloaded file %1 not deleted</source>
        <translation>Gedeeltelijk gedownload bestand %1 is niet verwijderd</translation>
    </message>
    <message>
        <source>Canceled download</source>
        <translation>Download geannuleerd</translation>
    </message>
    <message>
        <source>The OCR engine cannot read this language file</source>
        <translation>De OCR-engine kan dit taalbestand niet lezen</translation>
    </message>
    <message>
        <source>Unable to replace %1: %2</source>
        <translation>Kan %1 niet vervangen: %2</translation>
    </message>
    <message>
        <source>Unable to rename %1: %2</source>
        <translation>Kan %1 niet hernoemen: %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Downloaded language %1</source>
        <translation>Taal %1 gedownload</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amhaars</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamees</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbeidzjaans</translation>
    </message>
    <message>
        <source>Azerbaijani (Cyrilic)</source>
        <translation>Azerbeidzjaans (cyrillisch)</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Wit-Russisch</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengaals</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetaans</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaars</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalaans</translation>
    </message>
    <message>
        <source>Cebuano</source>
        <translation>Cebuano</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinees (vereenvoudigd)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinees (traditioneel)</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>Cherokee</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Welsh</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Danish (Fraktur)</source>
        <translation>Deens (Fraktur)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>German (Fraktur)</source>
        <translation>Duits (Fraktur)</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>English Middle</source>
        <translation>Middelengels</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estisch</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskisch</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Perzisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Frankish</source>
        <translation>Frankisch</translation>
    </message>
    <message>
        <source>Frankish Middle</source>
        <translation>Middelfrankisch</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Iers</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicisch</translation>
    </message>
    <message>
        <source>Greek Ancient</source>
        <translation>Oudgrieks</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>Haïtiaans</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreeuws</translation>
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
        <translation>Hongaars</translation>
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
        <translation>IJslands</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Italian (Old)</source>
        <translation>Italiaans (oud)</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javaans</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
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
        <translation>Georgisch (oud)</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazachs</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Kirgizisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Koerdisch</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotiaans</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latijn</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lets</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litouws</translation>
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
        <translation>Macedonisch</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltees</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Maleis</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmaans</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalees</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Orientation Screen Detection</source>
        <translation>Detectie van schermoriëntatie</translation>
    </message>
    <message>
        <source>Panjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Pushto</source>
        <translation>Pasjtoe</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanskriet</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Singalees</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowaaks</translation>
    </message>
    <message>
        <source>Slovak (Fraktur)</source>
        <translation>Slowaaks (Fraktur)</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveens</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Spanish (Old)</source>
        <translation>Spaans (oud)</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanees</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Servisch</translation>
    </message>
    <message>
        <source>Serbian (Latin)</source>
        <translation>Servisch (Latijns)</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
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
        <translation>Tadzjieks</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrinya</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Oeigoers</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Oezbeeks</translation>
    </message>
    <message>
        <source>Uzbek (Cyrilic)</source>
        <translation>Oezbeeks (cyrillisch)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamees</translation>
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
        <translation>Er is geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <source>No pictures were given for the slides.</source>
        <translation>Er zijn geen afbeeldingen voor de dia&apos;s opgegeven.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be registered.</source>
        <translation>De inhoudstypen van het pakket konden niet worden geregistreerd.</translation>
    </message>
    <message>
        <source>Slide %1 has no picture.</source>
        <translation>Dia %1 heeft geen afbeelding.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>Het onderdeel %1 kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be encoded: %2</source>
        <translation>De afbeelding van dia %1 kon niet worden gecodeerd: %2</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be written.</source>
        <translation>De afbeelding van dia %1 kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>LibopcWrapperImpl</name>
    <message>
        <source>The relationship %1 of %2 could not be added.</source>
        <translation>De relatie %1 van %2 kon niet worden toegevoegd.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>Het onderdeel %1 kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The part %1 could not be written.</source>
        <translation>Het onderdeel %1 kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>LibraryUpdate</name>
    <message>
        <source>The catalogue address is not a web address: %1</source>
        <translation>Het catalogusadres is geen webadres: %1</translation>
    </message>
    <message>
        <source>The library catalogue is larger than 1 MiB.</source>
        <translation>De bibliotheekcatalogus is groter dan 1 MiB.</translation>
    </message>
    <message>
        <source>The library archive is larger than 2 GiB.</source>
        <translation>Het bibliotheekarchief is groter dan 2 GiB.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library archive in %1.</source>
        <translation>Er is onvoldoende vrije ruimte voor het bibliotheekarchief in %1.</translation>
    </message>
    <message>
        <source>The library archive cannot be saved in %1.</source>
        <translation>Het bibliotheekarchief kan niet in %1 worden opgeslagen.</translation>
    </message>
    <message>
        <source>The library server redirected the request too often.</source>
        <translation>De bibliotheekserver heeft het verzoek te vaak omgeleid.</translation>
    </message>
    <message>
        <source>The library server redirected to an address that is not a web address: %1</source>
        <translation>De bibliotheekserver heeft omgeleid naar een adres dat geen webadres is: %1</translation>
    </message>
    <message>
        <source>The library address is not a web address: %1</source>
        <translation>Het bibliotheekadres is geen webadres: %1</translation>
    </message>
    <message>
        <source>The library archive was not downloaded.</source>
        <translation>Het bibliotheekarchief is niet gedownload.</translation>
    </message>
    <message>
        <source>The library archive holds no folder &quot;%1&quot;.</source>
        <translation>Het bibliotheekarchief bevat geen map ‘%1’.</translation>
    </message>
</context>
<context>
    <name>LibraryWidget</name>
    <message>
        <source>Get default library</source>
        <translation>Standaardbibliotheek ophalen</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details tonen</translation>
    </message>
    <message>
        <source>Update anyway</source>
        <translation>Toch bijwerken</translation>
    </message>
    <message>
        <source>Installed version:
v</source>
        <translation>Geïnstalleerde versie:
v</translation>
    </message>
    <message>
        <source>Libraries not installed</source>
        <translation>Bibliotheken niet geïnstalleerd</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Geen internetverbinding</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>Zoeken naar update</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>URL problem</source>
        <translation>Probleem met adres</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Serverprobleem</translation>
    </message>
    <message>
        <source>Unpacking files</source>
        <translation>Bestanden uitpakken</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installeren...</translation>
    </message>
    <message>
        <source>Application cannot copy files</source>
        <translation>Het programma kan geen bestanden kopiëren</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>The link is not valid.</source>
        <translation>De link is niet geldig.</translation>
    </message>
    <message>
        <source>The link names no file on this computer.</source>
        <translation>De link verwijst naar geen enkel bestand op deze computer.</translation>
    </message>
    <message>
        <source>Links of the kind &quot;%1:&quot; are not opened.</source>
        <translation>Links van het soort ‘%1:’ worden niet geopend.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be found.</source>
        <translation>Het bestand ‘%1’ is niet gevonden.</translation>
    </message>
    <message>
        <source>This link would start a program and was not opened:</source>
        <translation>Deze link zou een programma starten en is niet geopend:</translation>
    </message>
    <message>
        <source>No program is set up to open &quot;%1&quot;.</source>
        <translation>Er is geen programma ingesteld om ‘%1’ te openen.</translation>
    </message>
</context>
<context>
    <name>MagnifierInfoDialog</name>
    <message>
        <source>The area has been locked,
close the magnifier to unlock</source>
        <translation>Het gebied is vergrendeld,
sluit het vergrootglas om het te ontgrendelen</translation>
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
    <message>
        <source>The document has been modified. Do you want to save your changes?</source>
        <translation>Het document is gewijzigd. Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Portable Document Format (*.pdf)</source>
        <translation>Portable Document Format (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to write file:
%1</source>
        <translation>Kan bestand niet schrijven:
%1</translation>
    </message>
    <message>
        <source>Presentation File Format (*.pptx)</source>
        <translation>Presentatiebestandsindeling (*.pptx)</translation>
    </message>
    <message>
        <source>The presentation could not be written:
%1
%2</source>
        <translation>De presentatie kon niet worden geschreven:
%1
%2</translation>
    </message>
    <message>
        <source>Desktop annotation is not available under Wayland.</source>
        <translation>Aantekeningen op het bureaublad zijn niet beschikbaar onder Wayland.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>%1 cannot be saved: name too long.</source>
        <translation>%1 kan niet worden opgeslagen: naam te lang.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning! No write access to path:
%1</source>
        <translation>Waarschuwing! Geen schrijftoegang tot pad:
%1</translation>
    </message>
    <message>
        <source>Current temp location is low on space.Some feature may not work.
Consider freeing additional space.
Current available free space %1 MB</source>
        <translation>Op de huidige tijdelijke locatie is weinig ruimte. Sommige functies werken mogelijk niet.
Maak zo mogelijk extra ruimte vrij.
Momenteel beschikbare vrije ruimte %1 MB</translation>
    </message>
    <message>
        <source>A document to restore was found.
Do you want to restore it?</source>
        <translation>Er is een document gevonden om te herstellen.
Wilt u het herstellen?</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the file is read-only.</source>
        <translation>%1 kan niet worden opgeslagen: het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <source>%1 has been changed on the disk since this lesson was opened or saved, perhaps by another copy of the program.
Keep the file on the disk, replace it with this lesson, or save this lesson under another name?</source>
        <translation>%1 is op de schijf gewijzigd sinds deze les werd geopend of opgeslagen, mogelijk door een ander exemplaar van het programma.
Wilt u het bestand op de schijf behouden, het vervangen door deze les of deze les onder een andere naam opslaan?</translation>
    </message>
    <message>
        <source>Keep the file on the disk</source>
        <translation>Bestand op de schijf behouden</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Save under another name...</source>
        <translation>Onder een andere naam opslaan...</translation>
    </message>
    <message>
        <source>Saving .. please wait</source>
        <translation>Opslaan... even geduld</translation>
    </message>
    <message>
        <source>%1 MB written</source>
        <translation>%1 MB geschreven</translation>
    </message>
    <message>
        <source>The folder of this lesson no longer exists:
%1
Choose another place to save it.</source>
        <translation>De map van deze les bestaat niet meer:
%1
Kies een andere plaats om de les op te slaan.</translation>
    </message>
</context>
<context>
    <name>MandalaSettingsWidget</name>
    <message>
        <source>Mandala Pen</source>
        <translation>Mandalapen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rotate and flip each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Elke knoop draaien en spiegelen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Roate mode rotates each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De draaimodus draait elke knoop.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keeps multiple colours for created Mandalas.&lt;/p&gt;&lt;p&gt;Disabling will produce Mandala using one (last) coulour.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Behoudt meerdere kleuren voor gemaakte mandala&apos;s.&lt;/p&gt;&lt;p&gt;Uitgeschakeld krijgt de mandala één (de laatste) kleur.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kleuren</translation>
    </message>
</context>
<context>
    <name>MediaKitLoader</name>
    <message>
        <source>Sound and cameras cannot start: the file %1 is missing. Please install the program again.</source>
        <translation>Geluid en camera&apos;s kunnen niet starten: het bestand %1 ontbreekt. Installeer het programma opnieuw.</translation>
    </message>
    <message>
        <source>Sound and cameras cannot start: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Geluid en camera&apos;s kunnen niet starten: het bestand %1 is beschadigd of hoort niet bij deze versie. Installeer het programma opnieuw.</translation>
    </message>
</context>
<context>
    <name>MessageHubEntry</name>
    <message>
        <source>MessageHubEntry</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>MessageHubForm</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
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
        <translation>Lettertype:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Tekengrootte:</translation>
    </message>
    <message>
        <source>Font colour:</source>
        <translation>Tekstkleur:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>ModernDialogEraser</name>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Selectie wissen</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>Pagina wissen</translation>
    </message>
</context>
<context>
    <name>ModernDialogHome</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Les</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ModernDialogMagnifier</name>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
</context>
<context>
    <name>ModernDialogMultiTool</name>
    <message>
        <source>Shapes</source>
        <translation>Vormen</translation>
    </message>
    <message>
        <source>3-D Shapes</source>
        <translation>3D-vormen</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lijnen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovaal</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallellogram</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapezium</translation>
    </message>
    <message>
        <source>Right Angle</source>
        <translation>Rechthoekige driehoek</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Driehoek</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>Pentagram</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Vijfhoek</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Zeshoek</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Vormherkenning</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kubus</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilinder</translation>
    </message>
    <message>
        <source>Round Table</source>
        <translation>Afgeknotte kegel</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Three Pyramid</source>
        <translation>Driezijdige piramide</translation>
    </message>
    <message>
        <source>Four Pyramid</source>
        <translation>Vierzijdige piramide</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Bol</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Halve bol</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>Tweevlakshoek</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Rechte lijn</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Stippellijn</translation>
    </message>
    <message>
        <source>Parallel Line</source>
        <translation>Evenwijdige lijnen</translation>
    </message>
    <message>
        <source>Wave Line</source>
        <translation>Golflijn</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Boog</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>Lijnstuk</translation>
    </message>
    <message>
        <source>Rubber Band</source>
        <translation>Elastiek</translation>
    </message>
    <message>
        <source>Fill Colour</source>
        <translation>Vulkleur</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Lijnkleur</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparantie</translation>
    </message>
</context>
<context>
    <name>ModernDialogPen</name>
    <message>
        <source>Hard Pen</source>
        <translation>Harde pen</translation>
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
        <source>Paintbrush</source>
        <translation>Penseel</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Chinees penseel</translation>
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
    <message>
        <source>Line Colour</source>
        <translation>Lijnkleur</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparantie</translation>
    </message>
</context>
<context>
    <name>ModernDialogScratch</name>
    <message>
        <source>Scratch Area</source>
        <translation>Kraskaart</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Onthullen</translation>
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
        <translation>Handschrift naar tekst</translation>
    </message>
    <message>
        <source>Speech to Text</source>
        <translation>Spraak naar tekst</translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation>Tekst zoeken</translation>
    </message>
</context>
<context>
    <name>ModernInkformDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>ModernMenu</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Meer gereedschap</translation>
    </message>
</context>
<context>
    <name>ModernMenuEdit</name>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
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
        <translation>Opslaan</translation>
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
        <translation>Balk verplaatsen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Pagina toevoegen</translation>
    </message>
</context>
<context>
    <name>ModernMenuTools</name>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Pennen</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Scratch</source>
        <translation>Krassen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>The notes saved in this document could not be read.</source>
        <translation>De notities in dit document konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>Het notitiebestand kon niet worden gelezen: %1</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>OcrEngineLoader</name>
    <message>
        <source>Text recognition cannot start: its file %1 is missing. Please install the program again.</source>
        <translation>Tekstherkenning kan niet starten: het bestand %1 ontbreekt. Installeer het programma opnieuw.</translation>
    </message>
    <message>
        <source>Text recognition cannot start: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Tekstherkenning kan niet starten: het bestand %1 is beschadigd of hoort niet bij deze versie. Installeer het programma opnieuw.</translation>
    </message>
    <message>
        <source>Text recognition cannot start.</source>
        <translation>Tekstherkenning kan niet starten.</translation>
    </message>
</context>
<context>
    <name>OneTouchTool</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Nieuwe pagina</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Driehoek</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Zwarte pen</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Groene pen</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Rode pen</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blauwe pen</translation>
    </message>
    <message>
        <source>Yellow highlighter</source>
        <translation>Gele markeerstift</translation>
    </message>
    <message>
        <source>Red highlighter</source>
        <translation>Rode markeerstift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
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
        <translation>Er is geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <source>The package was not completed.</source>
        <translation>Het pakket is niet voltooid.</translation>
    </message>
    <message>
        <source>The package is not open.</source>
        <translation>Het pakket is niet geopend.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be written.</source>
        <translation>De inhoudstypen van het pakket konden niet worden geschreven.</translation>
    </message>
    <message>
        <source>The package&apos;s relationships could not be written.</source>
        <translation>De relaties van het pakket konden niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>OrvixAdmissionPrompt</name>
    <message>
        <source>A viewer at %1 wants to control the board.</source>
        <translation>Een kijker op %1 wil het bord bedienen.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Weigeren</translation>
    </message>
</context>
<context>
    <name>OrvixController</name>
    <message>
        <source>A document asked for by a remote viewer is larger than %1 MB and was not fetched: %2</source>
        <translation>Een document dat een externe viewer vroeg, is groter dan %1 MB en is niet opgehaald: %2</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 of %3 MB</source>
        <translation>Het document dat een externe viewer vroeg, wordt opgehaald: %1, %2 van %3 MB</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 MB so far</source>
        <translation>Het document dat een externe viewer vroeg, wordt opgehaald: %1, tot nu toe %2 MB</translation>
    </message>
    <message>
        <source>The board was not cleared for a remote viewer: your unsaved document could not be saved.</source>
        <translation>Het bord is niet leeggemaakt voor een externe kijker: uw niet-opgeslagen document kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The board was changed by a remote viewer. Your unsaved document was saved to:
%1</source>
        <translation>Het bord is gewijzigd door een externe kijker. Uw niet-opgeslagen document is opgeslagen in:
%1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be fetched: %1</source>
        <translation>Een document dat een externe kijker vroeg, kon niet worden opgehaald: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be found: %1</source>
        <translation>Een document dat een externe kijker opvroeg, is niet gevonden: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>Een document dat een externe kijker opvroeg, kon niet worden geopend: %1
%2</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
It is protected by a password: open it on the board to give its password.</source>
        <translation>Een document dat een externe kijker opvroeg, kon niet worden geopend: %1
Het is beveiligd met een wachtwoord: open het op het bord om het wachtwoord in te voeren.</translation>
    </message>
</context>
<context>
    <name>OrvixMainWindowAccess</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file is not a document the board can open.</source>
        <translation>Het bestand is geen document dat het bord kan openen.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>The file is damaged or not a document.</source>
        <translation>Het bestand is beschadigd of geen document.</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>Een document dat een externe kijker opvroeg, kon niet worden geopend: %1
%2</translation>
    </message>
    <message>
        <source>It is protected by a password: open it on the board to give its password.</source>
        <translation>Het is beveiligd met een wachtwoord: open het op het bord om het wachtwoord in te voeren.</translation>
    </message>
</context>
<context>
    <name>PageNavigator</name>
    <message>
        <source>Page Navigator</source>
        <translation>Paginanavigator</translation>
    </message>
</context>
<context>
    <name>PagesDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Adding a new page</source>
        <translation>Nieuwe pagina toevoegen</translation>
    </message>
    <message>
        <source>Moving a page</source>
        <translation>Pagina verplaatsen</translation>
    </message>
    <message>
        <source>Removing pages</source>
        <translation>Pagina&apos;s verwijderen</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
    <message>
        <source>Password Protection?</source>
        <translation>Wachtwoordbeveiliging?</translation>
    </message>
</context>
<context>
    <name>PhysicalShowClassic</name>
    <message>
        <source>No camera detected!</source>
        <translation>Geen camera gevonden!</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Documentcamera</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Geen audio</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profielen:</translation>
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
        <translation>Bitsnelheid (Kb):</translation>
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
        <translation>Opgenomen video automatisch aan document toevoegen</translation>
    </message>
    <message>
        <source>Fit video</source>
        <translation>Video passend maken</translation>
    </message>
    <message>
        <source>Mute audio output</source>
        <translation>Geluidsuitvoer dempen</translation>
    </message>
    <message>
        <source>Refresh devices</source>
        <translation>Apparaten vernieuwen</translation>
    </message>
    <message>
        <source>Take screen shot</source>
        <translation>Schermafbeelding maken</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video opnemen</translation>
    </message>
    <message>
        <source>The camera could not be opened.</source>
        <translation>De camera kon niet worden geopend.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>File access warning. Selected file is in use.
Select different file or close application that is using it.</source>
        <translation>Waarschuwing bij bestandstoegang. Het gekozen bestand is in gebruik.
Kies een ander bestand of sluit het programma dat het gebruikt.</translation>
    </message>
    <message>
        <source>The camera could not be recorded into &quot;%1&quot;.
Choose another file or folder.</source>
        <translation>De camera kon niet opnemen naar ‘%1’.
Kies een ander bestand of een andere map.</translation>
    </message>
    <message>
        <source>The recording did not start: the camera sent nothing to record for 10 seconds.</source>
        <translation>De opname is niet gestart: de camera heeft 10 seconden lang niets verzonden om op te nemen.</translation>
    </message>
</context>
<context>
    <name>PositionWidget</name>
    <message>
        <source>Move the menu to the left edge</source>
        <translation>Menu naar de linkerrand verplaatsen</translation>
    </message>
    <message>
        <source>Move the menu to the right edge</source>
        <translation>Menu naar de rechterrand verplaatsen</translation>
    </message>
</context>
<context>
    <name>ProgressBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Bestand %1 kon niet worden geladen</translation>
    </message>
    <message>
        <source>Save not supported for format: PrometheanFormat</source>
        <translation>Opslaan wordt niet ondersteund voor de indeling: PrometheanFormat</translation>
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
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Draaiing</translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>Eigenschappeneditor</translation>
    </message>
</context>
<context>
    <name>ProxyAuthDialog</name>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Proxy authentication</source>
        <translation>Proxyverificatie</translation>
    </message>
</context>
<context>
    <name>PullOutWidget</name>
    <message>
        <source>Session Tools</source>
        <translation>Sessiegereedschap</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>Bronnenbank</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>Bureaublad</translation>
    </message>
</context>
<context>
    <name>QGraphicsWidget</name>
    <message>
        <source>Series 1</source>
        <translation>Reeks 1</translation>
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
        <translation>Het bestand %1 kon niet in het document worden geschreven.</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Leerling %1</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Geen fout</translation>
    </message>
    <message>
        <source>Error while communicating with server</source>
        <translation>Fout bij de communicatie met de server</translation>
    </message>
    <message>
        <source>Used Dropbox API version is not supported by the server</source>
        <translation>De gebruikte Dropbox API-versie wordt niet ondersteund door de server</translation>
    </message>
    <message>
        <source>Used authentication method is not supported</source>
        <translation>De gebruikte verificatiemethode wordt niet ondersteund</translation>
    </message>
    <message>
        <source>Received an unexpected response from the server</source>
        <translation>Onverwacht antwoord van de server ontvangen</translation>
    </message>
    <message>
        <source>The remote server violated the Dropbox REST API protocol by sending wrong data</source>
        <translation>De externe server heeft het Dropbox REST API-protocol geschonden door verkeerde gegevens te sturen</translation>
    </message>
    <message>
        <source>Internal error. The API tried to send with a not supported HTTP Query method</source>
        <translation>Interne fout. De API probeerde te verzenden met een niet-ondersteunde HTTP-querymethode</translation>
    </message>
    <message>
        <source>A wrong oAuth request was received by the server (expired time stamp, bad nonce etc.). Dropbox API error 403</source>
        <translation>De server ontving een verkeerd oAuth-verzoek (verlopen tijdstempel, foute nonce enz.). Dropbox API-fout 403</translation>
    </message>
    <message>
        <source>REST API request used a wrong HTTP method. Dropbox API error 405</source>
        <translation>Het REST API-verzoek gebruikte een verkeerde HTTP-methode. Dropbox API-fout 405</translation>
    </message>
    <message>
        <source>Maximum amount of requests was exceeded. Dropbox API error 503</source>
        <translation>Het maximale aantal verzoeken is overschreden. Dropbox API-fout 503</translation>
    </message>
    <message>
        <source>User exceeded his or her storage quota. Dropbox API error 507</source>
        <translation>De gebruiker heeft zijn of haar opslaglimiet overschreden. Dropbox API-fout 507</translation>
    </message>
    <message>
        <source>Access token has expired. Dropbox API error 401</source>
        <translation>Het toegangstoken is verlopen. Dropbox API-fout 401</translation>
    </message>
    <message>
        <source>Unhandled error occured</source>
        <translation>Er is een onverwerkte fout opgetreden</translation>
    </message>
    <message>
        <source>Screen capture is not available under Wayland.</source>
        <translation>Schermopname is niet beschikbaar onder Wayland.</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>Thema laden</translation>
    </message>
    <message>
        <source>Page %1 could not be written as SMART Notebook: it would not open again. The previous file was kept.</source>
        <translation>Pagina %1 kon niet als SMART Notebook worden geschreven: die zou niet meer te openen zijn. Het vorige bestand is behouden.</translation>
    </message>
</context>
<context>
    <name>ResourceBankDialog</name>
    <message>
        <source>Resource Items</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add directory to favourite.&lt;/p&gt;&lt;p&gt;Only directory with files supported by application can be added.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Map aan favorieten toevoegen.&lt;/p&gt;&lt;p&gt;Alleen mappen met bestanden die het programma ondersteunt, kunnen worden toegevoegd.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select file and click confirmation button afterwards to copy files to user library.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kies een bestand en klik daarna op de bevestigingsknop om bestanden naar de gebruikersbibliotheek te kopiëren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Insert selected files to document (same as drag anddrop)</source>
        <translation>Gekozen bestanden in document invoegen (zoals slepen en neerzetten)</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mijn computer</translation>
    </message>
    <message>
        <source>My Items</source>
        <translation>Mijn items</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Collecties</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Extern</translation>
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
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>The file %1 could not be copied into the resource bank.</source>
        <translation>Het bestand %1 kon niet naar de bronnenbank worden gekopieerd.</translation>
    </message>
    <message>
        <source>Export Resource Kit</source>
        <translation>Bronnenpakket exporteren</translation>
    </message>
    <message>
        <source>Import Resource Kit</source>
        <translation>Bronnenpakket importeren</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Map hernoemen</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>De mapnaam mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Ongeldige mapnaam</translation>
    </message>
    <message>
        <source>Folder could not be created</source>
        <translation>De map kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Folder already exists</source>
        <translation>De map bestaat al</translation>
    </message>
    <message>
        <source>Folder could not be renamed</source>
        <translation>De map kon niet worden hernoemd</translation>
    </message>
    <message>
        <source>Folder could not be deleted</source>
        <translation>De map kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>Unable to connect to the database...</source>
        <translation>Kan geen verbinding maken met de database...</translation>
    </message>
    <message>
        <source>Please check the installation</source>
        <translation>Controleer de installatie</translation>
    </message>
    <message>
        <source>Items found: </source>
        <translation>Gevonden items: </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Autorisatie mislukt</translation>
    </message>
    <message>
        <source>Do you want remove the folder &apos;%1&apos;?</source>
        <translation>Wilt u de map ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Keep the resource bank open</source>
        <translation>Bronnenbank open houden</translation>
    </message>
</context>
<context>
    <name>RestoreUiScaleDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>The UI scale has been changed.
Do you want to accept the changes?</source>
        <translation>De schaal van de interface is gewijzigd.
Wilt u de wijzigingen accepteren?</translation>
    </message>
    <message>
        <source>The previous settings will be restored in</source>
        <translation>De vorige instellingen worden hersteld over</translation>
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
        <translation>SMART Exchange is niet bereikbaar</translation>
    </message>
</context>
<context>
    <name>STT</name>
    <message>
        <source>The speech model is missing: %1</source>
        <translation>Het spraakmodel ontbreekt: %1</translation>
    </message>
    <message>
        <source>The speech engine refused its settings.</source>
        <translation>De spraakengine weigerde de instellingen.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>Het spraakmodel kon niet worden geladen.</translation>
    </message>
    <message>
        <source>The speech engine could not be loaded.</source>
        <translation>De spraakengine kon niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>STTWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Speech To Text</source>
        <translation>Spraak naar tekst</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialiseren</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>STT Error</source>
        <translation>Fout bij spraakherkenning</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Geen microfoon gevonden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Bezig</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>De naam is te lang.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Save notes</source>
        <translation>Notities opslaan</translation>
    </message>
    <message>
        <source>Include document notes in file.</source>
        <translation>Notities van het document in het bestand opnemen.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
</context>
<context>
    <name>SaveImageDialog</name>
    <message>
        <source>Save as image</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Output path:</source>
        <translation>Uitvoerpad:</translation>
    </message>
    <message>
        <source>File name prefix:</source>
        <translation>Voorvoegsel bestandsnaam:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify output file name prefix. Final file name is composed base on prefix_pageNumber.extension i.e. example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Geef het voorvoegsel van de uitvoerbestandsnaam op. De uiteindelijke bestandsnaam bestaat uit voorvoegsel_paginanummer.extensie, bijv. example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Naam uitvoerbestand:</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Afbeeldingsindeling</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Formaten:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Indeling:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the start of the names of pages saved as pictures: file_0.jpg, file_1.jpg</comment>
        <translation>bestand</translation>
    </message>
</context>
<context>
    <name>ScreenCamera</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>ScreenCamera</source>
        <translation>Schermcamera</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profiel:</translation>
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
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Geavanceerde opties tonen</translation>
    </message>
    <message>
        <source>Source rectangle</source>
        <translation>Bronrechthoek</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Output resolution</source>
        <translation>Uitvoerresolutie</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Select the screen area to record</source>
        <translation>Kies het schermgebied om op te nemen</translation>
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
        <translation>Bitsnelheid (Kb):</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Audiocodec</translation>
    </message>
    <message>
        <source>Basics</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Move to basics settings</source>
        <translation>Naar basisinstellingen</translation>
    </message>
    <message>
        <source>No screen recorder is available: ffmpeg is not installed.</source>
        <translation>Geen schermrecorder beschikbaar: ffmpeg is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Screen recording needs an X11 display.</source>
        <translation>Schermopname vereist een X11-beeldscherm.</translation>
    </message>
    <message>
        <source>Recording error. </source>
        <translation>Opnamefout. </translation>
    </message>
    <message>
        <source>Resolution info</source>
        <translation>Resolutie-informatie</translation>
    </message>
    <message>
        <source>Maximum resolutions:
</source>
        <translation>Maximale resoluties:
</translation>
    </message>
</context>
<context>
    <name>ScreenCameraRecorder</name>
    <message>
        <source>FFMPEG cannot be found
Please reinstall the appliaction to fix the problem</source>
        <translation>FFMPEG is niet gevonden
Installeer het programma opnieuw om het probleem op te lossen</translation>
    </message>
    <message>
        <source>Unable to find capture video device..</source>
        <translation>Kan geen video-opnameapparaat vinden.</translation>
    </message>
    <message>
        <source>Unable to find codec. Check installation.</source>
        <translation>Kan codec niet vinden. Controleer de installatie.</translation>
    </message>
    <message>
        <source>Unable to start, internal error..</source>
        <translation>Kan niet starten, interne fout.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It was kept, and nothing was recorded.</source>
        <translation>Het bestand %1 bestaat al. Het is bewaard en er is niets opgenomen.</translation>
    </message>
    <message>
        <source>The encoder stopped unexpectedly.</source>
        <translation>De encoder is onverwacht gestopt.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>De encoder eindigde met code %1.</translation>
    </message>
    <message>
        <source>No video was written to %1.</source>
        <translation>Er is geen video naar %1 geschreven.</translation>
    </message>
</context>
<context>
    <name>ScreenDetection</name>
    <message>
        <source>Screen %1</source>
        <translation>Scherm %1</translation>
    </message>
</context>
<context>
    <name>ScreenWrap</name>
    <message>
        <source>Select image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>De afbeelding kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Schermgordijn</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Screenshot</source>
        <translation>Schermafbeelding</translation>
    </message>
</context>
<context>
    <name>SelectDefaultColorsWidget</name>
    <message>
        <source>Colour Settings</source>
        <translation>Kleurinstellingen</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Stemmen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Lijnkleur</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Notitie toevoegen</translation>
    </message>
</context>
<context>
    <name>SessionCustomTools</name>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parameters:</translation>
    </message>
    <message>
        <source>Work Path:</source>
        <translation>Werkmap:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>Programma controleren</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>‘%1’ is geen uitvoerbaar programma. Kies een uitvoerbaar bestand.</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Naam mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Path cannot be empty</source>
        <translation>Pad mag niet leeg zijn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used in a name, path, parameter, work path or remark</source>
        <translation>‘%1’ mag niet voorkomen in een naam, pad, parameter, werkmap of opmerking</translation>
    </message>
    <message>
        <source>No program has been added yet. Press &quot;Show&quot;, choose the program&apos;s file with &quot;Choose File&quot; and press &quot;Save&quot;.</source>
        <translation>Er is nog geen programma toegevoegd. Druk op ‘Tonen’, kies het bestand van het programma met ‘Bestand kiezen’ en druk op ‘Opslaan’.</translation>
    </message>
</context>
<context>
    <name>SessionPresentationTools</name>
    <message>
        <source>Magnifier</source>
        <translation>Vergrootglas</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Schermgordijn</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Screen Camera</source>
        <translation>Schermcamera</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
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
        <translation>Documentcamera</translation>
    </message>
    <message>
        <source>Page Replay</source>
        <translation>Pagina afspelen</translation>
    </message>
    <message>
        <source>Board in Board</source>
        <translation>Bord in bord</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Zwart scherm</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Inkform</source>
        <translation>Inkform</translation>
    </message>
    <message>
        <source>Quick Pen</source>
        <translation>Snelle pen</translation>
    </message>
    <message>
        <source>Mandala</source>
        <translation>Mandala</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>Afbeeldings-OCR</translation>
    </message>
    <message>
        <source>Web View</source>
        <translation>Webweergave</translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation>Gesplitst scherm</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diavoorstelling</translation>
    </message>
</context>
<context>
    <name>SessionSubjects</name>
    <message>
        <source>Maths</source>
        <translation>Wiskunde</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Meetkunde</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Aardrijkskunde</translation>
    </message>
    <message>
        <source>Function Graph</source>
        <translation>Functiegrafiek</translation>
    </message>
    <message>
        <source>x/y Axis</source>
        <translation>x/y-assen</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>Formuleherkenning</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Teaching Clock</source>
        <translation>Oefenklok</translation>
    </message>
    <message>
        <source>45 Set Square</source>
        <translation>Tekendriehoek 45°</translation>
    </message>
    <message>
        <source>30/60 Set Square</source>
        <translation>Tekendriehoek 30/60°</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Liniaal</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Gradenboog</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Protractor 180/360</source>
        <translation>Gradenboog 180/360</translation>
    </message>
    <message>
        <source>Geo Protractor</source>
        <translation>Geodriehoek</translation>
    </message>
</context>
<context>
    <name>SessionThemes</name>
    <message>
        <source>Solid Colour</source>
        <translation>Effen kleur</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Spot Shadow</source>
        <translation>Spotschaduw</translation>
    </message>
    <message>
        <source>Lined</source>
        <translation>Gelinieerd</translation>
    </message>
    <message>
        <source>Patterned</source>
        <translation>Met patroon</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Vergaderingen</translation>
    </message>
</context>
<context>
    <name>SessionToolsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Session Tools</source>
        <translation>Lesgereedschap</translation>
    </message>
    <message>
        <source>Background
Themes</source>
        <translation>Achtergrond-
thema&apos;s</translation>
    </message>
    <message>
        <source>Subjects
 </source>
        <translation>Vakken
 </translation>
    </message>
    <message>
        <source>Presentation
Tools</source>
        <translation>Presentatie-
gereedschap</translation>
    </message>
    <message>
        <source>External
Apps</source>
        <translation>Externe
programma&apos;s</translation>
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
    <message>
        <source>Office Documents</source>
        <translation>Office-documenten</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Videoformaten</translation>
    </message>
    <message>
        <source>Sound formats</source>
        <translation>Geluidsformaten</translation>
    </message>
    <message>
        <source>All supported</source>
        <translation>Alle ondersteunde</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Interactive White Board</source>
        <translation>Interactief whiteboard</translation>
    </message>
    <message>
        <source>Promethean [experimental]</source>
        <translation>Promethean [experimenteel]</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>The slide show did not start: no page has a delay of one second or more.</source>
        <translation>De diavoorstelling is niet gestart: geen enkele pagina heeft een vertraging van een seconde of meer.</translation>
    </message>
    <message>
        <source>Slide show: tap for the next page; hold a finger still for a second or press Esc to stop.</source>
        <translation>Diavoorstelling: tik voor de volgende pagina; houd een vinger een seconde stil of druk op Esc om te stoppen.</translation>
    </message>
</context>
<context>
    <name>SlideShowWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diavoorstelling</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Delay (sec)</source>
        <translation>Vertraging (s)</translation>
    </message>
    <message>
        <source>Delay (sec):</source>
        <translation>Vertraging (s):</translation>
    </message>
    <message>
        <source>Apply to all pages</source>
        <translation>Op alle pagina&apos;s toepassen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
</context>
<context>
    <name>SmartAnimationSettingsForm</name>
    <message>
        <source>Object animation settings</source>
        <translation>Instellingen voor objectanimatie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>Geen type</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Infaden</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Uitfaden</translation>
    </message>
    <message>
        <source>Axis flip</source>
        <translation>Spiegelen om as</translation>
    </message>
    <message>
        <source>Fly in</source>
        <translation>Invliegen</translation>
    </message>
    <message>
        <source>Fly out</source>
        <translation>Uitvliegen</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Krimpen</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Groeien</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>No direction</source>
        <translation>Geen richting</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Until clicked</source>
        <translation>Tot er geklikt wordt</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eén keer</translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>Twee keer</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5 keer</translation>
    </message>
    <message>
        <source>10 times</source>
        <translation>10 keer</translation>
    </message>
    <message>
        <source>Indefinitely</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Page entry</source>
        <translation>Pagina openen</translation>
    </message>
    <message>
        <source>Middle horizontal</source>
        <translation>Horizontaal midden</translation>
    </message>
    <message>
        <source>Middle vertical</source>
        <translation>Verticaal midden</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linkerrand</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Rechterrand</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Bovenrand</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Onderrand</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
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
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Met de klok mee</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Tegen de klok in</translation>
    </message>
</context>
<context>
    <name>SmartFile</name>
    <message>
        <source>%1 cannot be opened: it is no SMART Notebook file or it is damaged.</source>
        <translation>%1 kan niet worden geopend: het is geen SMART Notebook-bestand of het is beschadigd.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is too large.</source>
        <translation>%1 kan niet worden geopend: het manifest is te groot.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest &quot;%2&quot; is missing or damaged.</source>
        <translation>%1 kan niet worden geopend: het manifest ‘%2’ ontbreekt of is beschadigd.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is damaged (%2).</source>
        <translation>%1 kan niet worden geopend: het manifest is beschadigd (%2).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>%1 bevat geen pagina&apos;s.</translation>
    </message>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>Het bestand %1 kon niet in het document worden geschreven.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: none of the pages it names is in the file.</source>
        <translation>%1 kan niet worden geopend: geen van de pagina&apos;s die het noemt staat in het bestand.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en %n meer</numerusform>
            <numerusform>en %n meer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: these pages are missing from the file and were left out: %2</source>
        <translation>%1: deze pagina&apos;s ontbreken in het bestand en zijn weggelaten: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kan niet worden geopend: %2</translation>
    </message>
</context>
<context>
    <name>SplitScreenSettings</name>
    <message>
        <source>SplitScreen Settings</source>
        <translation>Instellingen gesplitst scherm</translation>
    </message>
    <message>
        <source>Operation mode:</source>
        <translation>Werkingsmodus:</translation>
    </message>
    <message>
        <source>Require application restart.</source>
        <translation>Vereist een herstart van het programma.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Window Mode</source>
        <translation>Venstermodus</translation>
    </message>
</context>
<context>
    <name>SplitViewController</name>
    <message>
        <source>Object state has changed</source>
        <translation>De objectstatus is gewijzigd</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>Kan niet herkennen.</translation>
    </message>
    <message>
        <source>Objects have been removed</source>
        <translation>Objecten zijn verwijderd</translation>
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
        <translation>De databasebestanden zijn mogelijk verouderd - </translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>Wilt u bijwerken?</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter title to search (if none available, uses media name)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Voer de titel in om te zoeken (indien die er niet is, wordt de mediumnaam gebruikt)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Creator</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter author&apos;s name to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Voer de naam van de auteur in om te zoeken&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Subject keywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter a comma separated list of keywords to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Voer een door komma&apos;s gescheiden lijst van trefwoorden in&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Gevonden:</translation>
    </message>
    <message>
        <source>No objects selected...</source>
        <translation>Geen objecten geselecteerd...</translation>
    </message>
    <message>
        <source>The collection item &quot;%1&quot; was not placed: its file is missing or lies outside the collections folder.</source>
        <translation>Het collectie-item ‘%1’ is niet geplaatst: het bestand ontbreekt of ligt buiten de collectiemap.</translation>
    </message>
</context>
<context>
    <name>StrokesRecognizer</name>
    <message>
        <source>Error: unable to find recognizer. Recognition for current language not installed.</source>
        <translation>Fout: geen herkenner gevonden. Herkenning voor de huidige taal is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Error: unable to create strokes object</source>
        <translation>Fout: kan het streekobject niet maken</translation>
    </message>
    <message>
        <source>Error: unable to recognize text</source>
        <translation>Fout: kan de tekst niet herkennen</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>A table in this document is damaged; its cells were kept.</source>
        <translation>Een tabel in dit document is beschadigd; de cellen zijn bewaard.</translation>
    </message>
</context>
<context>
    <name>TableCell</name>
    <message>
        <source>Add column</source>
        <translation>Kolom toevoegen</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Rij toevoegen</translation>
    </message>
    <message>
        <source>Split 2x2</source>
        <translation>Splitsen in 2x2</translation>
    </message>
    <message>
        <source>Remove cell</source>
        <translation>Cel verwijderen</translation>
    </message>
    <message>
        <source>Unshade</source>
        <translation>Onthullen</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Afdekken</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Table cell support only single object.
Group selected objects and try again.</source>
        <translation>Een tabelcel kan maar één object bevatten.
Groepeer de gekozen objecten en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>TableConfig</name>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>Tabel maken</translation>
    </message>
</context>
<context>
    <name>TavrinFile</name>
    <message>
        <source>The page description of %1 is damaged (line %2: %3).</source>
        <translation>De paginabeschrijving van %1 is beschadigd (regel %2: %3).</translation>
    </message>
    <message>
        <source>The document %1 holds no pages.</source>
        <translation>Het document %1 bevat geen pagina&apos;s.</translation>
    </message>
    <message>
        <source>The document %1 has %2 pages; a document can hold at most %3.</source>
        <translation>Het document %1 heeft %2 pagina&apos;s; een document kan er hoogstens %3 bevatten.</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document.</source>
        <translation>Het mediabestand %1 kan niet in het document worden opgenomen.</translation>
    </message>
    <message>
        <source>The document %1 is damaged and cannot be opened.</source>
        <translation>Het document %1 is beschadigd en kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Unable to open file %1 for reading</source>
        <translation>Bestand %1 kan niet worden geopend om te lezen</translation>
    </message>
    <message>
        <source>%1 is not a Tavrin document, or it is damaged.</source>
        <translation>%1 is geen Tavrin-document of is beschadigd.</translation>
    </message>
    <message>
        <source>The protected document %1 is damaged: its content cannot be decrypted.</source>
        <translation>Het beveiligde document %1 is beschadigd: de inhoud kan niet worden ontsleuteld.</translation>
    </message>
    <message>
        <source>The document %1 is damaged: it holds no page description.</source>
        <translation>Het document %1 is beschadigd: het bevat geen paginabeschrijving.</translation>
    </message>
    <message>
        <source>The document %1 is too large to open: its content would unpack to more than any lesson holds.</source>
        <translation>Het document %1 is te groot om te openen: de uitgepakte inhoud zou groter zijn dan een les kan bevatten.</translation>
    </message>
    <message>
        <source>The document %1 cannot be opened: %2</source>
        <translation>Het document %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>its page description takes %1 MB, and a lesson holds at most %2 MB of it. Pages with fewer objects, or fewer pages, make it smaller.</source>
        <translation>de paginabeschrijving neemt %1 MB in beslag, terwijl een les daarvan hoogstens %2 MB kan bevatten. Pagina’s met minder objecten, of minder pagina’s, maken deze kleiner.</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>its content unpacks to %1 MB beyond its file, and a lesson holds at most %2 MB. The largest parts are %3.</source>
        <translation>de uitgepakte inhoud is %1 MB groter dan het bestand, terwijl een les hoogstens %2 MB groter mag zijn. De grootste delen zijn %3.</translation>
    </message>
    <message>
        <source>The password could not be applied.</source>
        <translation>Het wachtwoord kon niet worden toegepast.</translation>
    </message>
    <message>
        <source>The lesson %1 was not saved, so that it can still be opened: %2</source>
        <translation>De les %1 is niet opgeslagen, zodat deze nog geopend kan worden: %2</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document: %2</source>
        <translation>Het mediabestand %1 kan niet in het document worden opgenomen: %2</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Het bestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Het bestand kon niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>TeachingClock</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 minuten</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 minuten</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minuten</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>What time is it?</source>
        <translation>Hoe laat is het?</translation>
    </message>
</context>
<context>
    <name>TextEditUi</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>The pasted text is too large to be inserted.</source>
        <translation>De geplakte tekst is te groot om in te voegen.</translation>
    </message>
</context>
<context>
    <name>TextSearchDialog</name>
    <message>
        <source>Text Search</source>
        <translation>Tekst zoeken</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Page %1 text pos: %2x%3</source>
        <translation>Pagina %1 tekstpositie: %2x%3</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Theme was reset to default settings.</source>
        <translation>Het thema bevat geen sectie ‘Icons’.
Het thema is teruggezet naar de standaardinstellingen.</translation>
    </message>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Please load valid theme.</source>
        <translation>Het thema bevat geen sectie ‘Icons’.
Laad een geldig thema.</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>Thema laden</translation>
    </message>
    <message>
        <source>Reset theme</source>
        <translation>Thema herstellen</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Count down</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start or pause</source>
        <translation>Starten of pauzeren</translation>
    </message>
</context>
<context>
    <name>UpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
    <message>
        <source>The application will be closed.
Do you want save the changes?</source>
        <translation>Het programma wordt gesloten.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Progress...0%</source>
        <translation>Voortgang...0%</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Naar update zoeken</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Install later</source>
        <translation>Later installeren</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Nu installeren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details tonen</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>U hebt de nieuwste versie</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Geen internetverbinding</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>Zoeken naar update</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>Update available
Please start update
</source>
        <translation>Update beschikbaar
Start de update
</translation>
    </message>
    <message>
        <source>URL problem.</source>
        <translation>Probleem met adres.</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Serverprobleem</translation>
    </message>
    <message>
        <source>Ready to install
Please restart the application</source>
        <translation>Klaar om te installeren
Start het programma opnieuw</translation>
    </message>
    <message>
        <source>Progress...%1</source>
        <translation>Voortgang...%1</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>Object animation changed</source>
        <translation>Objectanimatie gewijzigd</translation>
    </message>
    <message>
        <source>Changing page background</source>
        <translation>Paginaachtergrond wijzigen</translation>
    </message>
    <message>
        <source>Object state has changed</source>
        <translation>De objectstatus is gewijzigd</translation>
    </message>
    <message>
        <source>Nelvora Object change</source>
        <translation>Nelvora-object gewijzigd</translation>
    </message>
    <message>
        <source>Eraser tool has been used</source>
        <translation>De gum is gebruikt</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>The format you have chosen does not support transparency.
If you image has a transparent background this will show as black.
Choose another format (e.g PNG) to preserve transparency.</source>
        <translation>De gekozen indeling ondersteunt geen transparantie.
Als uw afbeelding een transparante achtergrond heeft, wordt die zwart.
Kies een andere indeling (bijv. PNG) om de transparantie te behouden.</translation>
    </message>
    <message>
        <source>Error: null pixmap!</source>
        <translation>Fout: lege afbeelding!</translation>
    </message>
    <message>
        <source>Error: unable save picture to:</source>
        <translation>Fout: kan afbeelding niet opslaan in:</translation>
    </message>
    <message>
        <source>Image slice</source>
        <translation>Afbeelding verdelen</translation>
    </message>
    <message>
        <source>The imported pages cannot be stored.</source>
        <translation>De geïmporteerde pagina&apos;s kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be read and was left out.</source>
        <translation>Pagina %1 van het geïmporteerde document kan niet worden gelezen en is weggelaten.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be stored and was left out.</source>
        <translation>Pagina %1 van het geïmporteerde document kan niet worden opgeslagen en is weggelaten.</translation>
    </message>
    <message>
        <source>Taking a picture of the desktop is not available under Wayland.</source>
        <translation>Een afbeelding van het bureaublad maken is niet beschikbaar onder Wayland.</translation>
    </message>
    <message>
        <source>Downloading resource</source>
        <translation>Bron downloaden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Downloading resource failed</source>
        <translation>Downloaden van bron mislukt</translation>
    </message>
    <message>
        <source>Group created</source>
        <translation>Groep gemaakt</translation>
    </message>
    <message>
        <source>Objects ungrouped</source>
        <translation>Groep van objecten opgeheven</translation>
    </message>
    <message>
        <source>Recognition error. </source>
        <translation>Herkenningsfout. </translation>
    </message>
    <message>
        <source>Text not recognized.</source>
        <translation>Tekst niet herkend.</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>Kan niet herkennen.</translation>
    </message>
    <message>
        <source>This is a vote object, and it can only be edited by a teacher</source>
        <translation>Dit is een stemobject; alleen een leraar kan het bewerken</translation>
    </message>
    <message>
        <source>The imported document</source>
        <translation>Het geïmporteerde document</translation>
    </message>
</context>
<context>
    <name>ViewControllerBase</name>
    <message>
        <source>Eraser tool has been used</source>
        <translation>De gum is gebruikt</translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Bericht: </translation>
    </message>
</context>
<context>
    <name>WebEngineSandbox</name>
    <message>
        <source>Web pages and the web browser are not available to this user account: the web engine does not run as the administrator (root). Please start the program as an ordinary user.</source>
        <translation>Webpagina’s en de webbrowser zijn niet beschikbaar voor dit gebruikersaccount: de webengine draait niet als beheerder (root). Start het programma als gewone gebruiker.</translation>
    </message>
    <message>
        <source>Web pages and the web browser are not available on this computer: the system does not let the web engine start its protective sandbox (user namespaces are switched off).</source>
        <translation>Webpagina’s en de webbrowser zijn niet beschikbaar op deze computer: het systeem laat de webengine zijn beschermende sandbox niet starten (user namespaces zijn uitgeschakeld).</translation>
    </message>
</context>
<context>
    <name>WebScenePages</name>
    <message>
        <source>Web pages are not available</source>
        <translation>Webpagina&apos;s zijn niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>WebViewLoader</name>
    <message>
        <source>The web page cannot be opened: %1</source>
        <translation>De webpagina kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is missing. Please install the program again.</source>
        <translation>De webbrowser kan niet worden geopend: het bestand %1 ontbreekt. Installeer het programma opnieuw.</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>De webbrowser kan niet worden geopend: het bestand %1 is beschadigd of hoort niet bij deze versie. Installeer het programma opnieuw.</translation>
    </message>
</context>
<context>
    <name>WebViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Put a picture of the page on the board</source>
        <translation>Een afbeelding van de webpagina op het bord zetten</translation>
    </message>
    <message>
        <source>Put a link to the page on the board</source>
        <translation>Een link naar de webpagina op het bord zetten</translation>
    </message>
    <message>
        <source>Error, url is empty</source>
        <translation>Fout, het adres is leeg</translation>
    </message>
    <message>
        <source>Opening: %1</source>
        <translation>Openen: %1</translation>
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
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>What you entered has not been applied. Close and lose it?</source>
        <translation>Wat u hebt ingevoerd, is niet toegepast. Sluiten en het kwijtraken?</translation>
    </message>
</context>
<context>
    <name>ZipWrapperPrivate</name>
    <message>
        <source>The archive cannot be unpacked.</source>
        <translation>Het archief kan niet worden uitgepakt.</translation>
    </message>
    <message>
        <source>Extraction error: zip file read error</source>
        <translation>Uitpakfout: leesfout in zip-bestand</translation>
    </message>
    <message>
        <source>Extraction error: zip file open error</source>
        <translation>Uitpakfout: fout bij openen van zip-bestand</translation>
    </message>
    <message>
        <source>Extraction error: zip file permission error</source>
        <translation>Uitpakfout: toegangsfout bij zip-bestand</translation>
    </message>
    <message>
        <source>Extraction error: zip file error</source>
        <translation>Uitpakfout: fout in zip-bestand</translation>
    </message>
</context>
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
</TS>
