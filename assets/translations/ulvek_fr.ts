<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The help page cannot be opened.</source>
        <translation>La page d&apos;aide ne peut pas être ouverte.</translation>
    </message>
</context>
<context>
    <name>AppUpdate</name>
    <message>
        <source>Updates are only looked for over a secure connection (HTTPS): %1</source>
        <translation>Les mises à jour ne sont recherchées que par une connexion sécurisée (HTTPS)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please check for an update first.</source>
        <translation>Veuillez d&apos;abord rechercher une mise à jour.</translation>
    </message>
    <message>
        <source>Updates are only downloaded over a secure connection (HTTPS): %1</source>
        <translation>Les mises à jour ne sont téléchargées que par une connexion sécurisée (HTTPS)&#xa0;: %1</translation>
    </message>
    <message>
        <source>The update package has a file type that cannot be installed: %1</source>
        <translation>Le paquet de mise à jour a un type de fichier qui ne peut pas être installé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The update cannot be saved in %1.</source>
        <translation>La mise à jour ne peut pas être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>The update was refused: the downloaded package does not match the checksum the update server gives.</source>
        <translation>La mise à jour a été refusée&#xa0;: le paquet téléchargé ne correspond pas à la somme de contrôle donnée par le serveur de mise à jour.</translation>
    </message>
    <message>
        <source>The update server redirected the download too often.</source>
        <translation>Le serveur de mise à jour a redirigé le téléchargement trop souvent.</translation>
    </message>
    <message>
        <source>The update server gives no checksum for version %1, so it cannot be installed safely.</source>
        <translation>Le serveur de mise à jour ne donne aucune somme de contrôle pour la version %1&#xa0;; elle ne peut donc pas être installée en toute sécurité.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>Le paquet de mise à jour n&apos;a pas pu être décompressé.</translation>
    </message>
    <message>
        <source>The update package holds no installer.</source>
        <translation>Le paquet de mise à jour ne contient aucun programme d&apos;installation.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default drawing properties for</source>
        <translation>Propriétés de dessin par défaut pour</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Select LibreOffice Directory</source>
        <translation>Choisir le dossier de LibreOffice</translation>
    </message>
    <message>
        <source>LibreOffice not present in specified path. Please select another path.</source>
        <translation>LibreOffice est absent du chemin indiqué. Veuillez choisir un autre chemin.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voix&#xa0;:</translation>
    </message>
    <message>
        <source>Speech Rate:</source>
        <translation>Débit de parole&#xa0;:</translation>
    </message>
    <message>
        <source>Auto save file</source>
        <translation>Enregistrement automatique du fichier</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalle&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Undo Levels</source>
        <translation>Niveaux d&apos;annulation</translation>
    </message>
    <message>
        <source>Default Font:</source>
        <translation>Police par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Font Colour:</source>
        <translation>Couleur de police&#xa0;:</translation>
    </message>
    <message>
        <source>Default Fill Colour</source>
        <translation>Couleur de remplissage par défaut</translation>
    </message>
    <message>
        <source>Default Fill Transparency</source>
        <translation>Transparence de remplissage par défaut</translation>
    </message>
    <message>
        <source>Default Line Colour</source>
        <translation>Couleur de trait par défaut</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>On Screen Keyboard:</source>
        <translation>Clavier visuel&#xa0;:</translation>
    </message>
    <message>
        <source>Default Display:</source>
        <translation>Écran par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>UI Scale</source>
        <translation>Échelle de l&apos;interface</translation>
    </message>
    <message>
        <source>Scene zoom factor:</source>
        <translation>Facteur de zoom du tableau&#xa0;:</translation>
    </message>
    <message>
        <source>LibreOffice Path:</source>
        <translation>Chemin de LibreOffice&#xa0;:</translation>
    </message>
    <message>
        <source>Recognition languages</source>
        <translation>Langues de reconnaissance</translation>
    </message>
    <message>
        <source>Screen capture type</source>
        <translation>Type de capture d&apos;écran</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Images par seconde</translation>
    </message>
    <message>
        <source>Buffer size (Mb)</source>
        <translation>Taille du tampon (Mo)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Client cache (ms)</source>
        <translation>Cache client (ms)</translation>
    </message>
    <message>
        <source>Ffmpeg options</source>
        <translation>Options de Ffmpeg</translation>
    </message>
    <message>
        <source>Note: The settings above were limited to optimal ranges. Nevertheless, setting them to extreme values may result in unpredictable behaviour of the ScreenShare server. Change them only if you are completely aware of what you&apos;re doing.</source>
        <translation>Remarque&#xa0;: les réglages ci-dessus ont été limités à des plages optimales. Des valeurs extrêmes peuvent néanmoins provoquer un comportement imprévisible du serveur ScreenShare. Ne les modifiez que si vous savez exactement ce que vous faites.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Very slow</source>
        <translation>Très lent</translation>
    </message>
    <message>
        <source>So slow</source>
        <translation>Assez lent</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very soon</source>
        <translation>Assez rapide</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Toujours afficher</translation>
    </message>
    <message>
        <source>Never show</source>
        <translation>Ne jamais afficher</translation>
    </message>
    <message>
        <source>Single Instance Mode</source>
        <translation>Une seule instance</translation>
    </message>
    <message>
        <source>Smart Notebook Scaling</source>
        <translation>Mise à l&apos;échelle Smart Notebook</translation>
    </message>
    <message>
        <source>Start In Desktop Mode</source>
        <translation>Démarrer en mode bureau</translation>
    </message>
    <message>
        <source>Start In Windowed Mode</source>
        <translation>Démarrer en mode fenêtré</translation>
    </message>
    <message>
        <source>ModernMenu buttons description</source>
        <translation>Description des boutons du menu moderne</translation>
    </message>
    <message>
        <source>Classic Mode</source>
        <translation>Mode classique</translation>
    </message>
    <message>
        <source>Automatic Update</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message>
        <source>Show Desktop Modern Mode side dock bars</source>
        <translation>Afficher les barres latérales du mode bureau moderne</translation>
    </message>
    <message>
        <source>Tool Colours - Lined Menu</source>
        <translation>Couleurs des outils – menu ligné</translation>
    </message>
    <message>
        <source>Visible Collection/Remote RB entry</source>
        <translation>Entrée Collections/À distance visible dans la banque de ressources</translation>
    </message>
    <message>
        <source>Toggle visibility of Collection / Remote entries in ResourceBank</source>
        <translation>Afficher ou masquer les entrées Collections / À distance dans la banque de ressources</translation>
    </message>
    <message>
        <source>Current as default background</source>
        <translation>Arrière-plan actuel par défaut</translation>
    </message>
    <message>
        <source>Fill Tool fills shapes</source>
        <translation>L&apos;outil Remplissage remplit les formes</translation>
    </message>
    <message>
        <source>Gestures support</source>
        <translation>Prise en charge des gestes</translation>
    </message>
    <message>
        <source>Auto hide modern tool dialogs</source>
        <translation>Masquer automatiquement les fenêtres d&apos;outils modernes</translation>
    </message>
    <message>
        <source>Hard Pen</source>
        <translation>Stylo dur</translation>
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
        <source>Paintbrush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Lavis</translation>
    </message>
    <message>
        <source>LaserPen</source>
        <translation>Stylo laser</translation>
    </message>
    <message>
        <source>MagicPen</source>
        <translation>Stylo magique</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Stylo texturé</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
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
        <translation>Enregistrement automatique
Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>BDocument</name>
    <message>
        <source>Changing current page</source>
        <translation>Changement de la page actuelle</translation>
    </message>
</context>
<context>
    <name>BDocumentManager</name>
    <message>
        <source>%1 cannot be opened: its format is not supported.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: son format n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This file is encrypted. Enter password:</source>
        <translation>Ce fichier est chiffré. Saisissez le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>%1 was not opened: it is protected by a password.</source>
        <translation>%1 n&apos;a pas été ouvert&#xa0;: il est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 cannot be saved: its format is not supported.</source>
        <translation>%1 ne peut pas être enregistré&#xa0;: son format n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>Erreur d&apos;enregistrement&#xa0;: </translation>
    </message>
</context>
<context>
    <name>BImage</name>
    <message>
        <source>Picture not loaded</source>
        <translation>Image non chargée</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read and was removed from the page.</source>
        <translation>L&apos;image « %1 » n&apos;a pas pu être lue et a été retirée de la page.</translation>
    </message>
</context>
<context>
    <name>BMultimedia</name>
    <message>
        <source>Media not played</source>
        <translation>Média non lu</translation>
    </message>
    <message>
        <source>Audio and video cannot be played: the media library could not be loaded.</source>
        <translation>L&apos;audio et la vidéo ne peuvent pas être lus&#xa0;: la bibliothèque multimédia n&apos;a pas pu être chargée.</translation>
    </message>
</context>
<context>
    <name>BZipReader</name>
    <message>
        <source>Entry &quot;%1&quot; has an absolute path.</source>
        <translation>L&apos;entrée « %1 » a un chemin absolu.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; points outside the destination folder.</source>
        <translation>L&apos;entrée « %1 » pointe hors du dossier de destination.</translation>
    </message>
    <message>
        <source>The archive has no entry &quot;%1&quot;.</source>
        <translation>L&apos;archive n&apos;a pas d&apos;entrée « %1 ».</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is too large to be read into memory.</source>
        <translation>L&apos;entrée « %1 » est trop grande pour être lue en mémoire.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>L&apos;archive ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>L&apos;archive contient plus de %1 entrées.</translation>
    </message>
    <message>
        <source>Entry %1 has no usable name.</source>
        <translation>L&apos;entrée %1 n&apos;a pas de nom utilisable.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a format that is not supported.</source>
        <translation>L&apos;entrée « %1 » a un format non pris en charge.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is a link; links are not extracted.</source>
        <translation>L&apos;entrée « %1 » est un lien&#xa0;; les liens ne sont pas extraits.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has no usable name.</source>
        <translation>L&apos;entrée « %1 » n&apos;a pas de nom utilisable.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than 4 GiB.</source>
        <translation>L&apos;archive dépasserait 4 Gio une fois décompressée.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Le dossier « %1 » ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; would be written through a link.</source>
        <translation>L&apos;entrée « %1 » serait écrite à travers un lien.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Le fichier « %1 » ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked all that one document may.</source>
        <translation>L’entrée « %1 » est laissée de côté&#xa0;: le document a déjà décompressé tout ce qu’un document peut.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than one document may.</source>
        <translation>L’archive se décompresserait en plus que ce qu’un document peut contenir.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked as many files as one document may.</source>
        <translation>L’entrée « %1 » est laissée de côté&#xa0;: le document a déjà décompressé autant de fichiers qu’un document peut.</translation>
    </message>
</context>
<context>
    <name>BZipReaderPrivate</name>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>L&apos;archive ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>L&apos;archive ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The archive is damaged or incomplete.</source>
        <translation>L&apos;archive est endommagée ou incomplète.</translation>
    </message>
    <message>
        <source>The file is not a zip archive.</source>
        <translation>Le fichier n&apos;est pas une archive zip.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>L&apos;archive contient plus de %1 entrées.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; needs a newer zip version to be extracted.</source>
        <translation>L&apos;entrée « %1 » nécessite une version de zip plus récente pour être extraite.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is encrypted.</source>
        <translation>L&apos;entrée « %1 » est chiffrée.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its ZIP64 sizes are missing.</source>
        <translation>L&apos;entrée « %1 » est endommagée&#xa0;: ses tailles ZIP64 manquent.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; claims a size that its data cannot hold.</source>
        <translation>L&apos;entrée « %1 » annonce une taille que ses données ne peuvent pas contenir.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its sizes do not agree.</source>
        <translation>L&apos;entrée « %1 » est endommagée&#xa0;: ses tailles ne concordent pas.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; uses an unsupported compression method (%2).</source>
        <translation>L&apos;entrée « %1 » utilise une méthode de compression non prise en charge (%2).</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its header was not found.</source>
        <translation>L&apos;entrée « %1 » est endommagée&#xa0;: son en-tête est introuvable.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers do not agree.</source>
        <translation>L&apos;entrée « %1 » est endommagée&#xa0;: ses en-têtes ne concordent pas.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its size does not match.</source>
        <translation>L&apos;entrée « %1 » est endommagée&#xa0;: sa taille ne correspond pas.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its CRC-32 does not match.</source>
        <translation>L&apos;entrée « %1 » est endommagée&#xa0;: son CRC-32 ne correspond pas.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data end early.</source>
        <translation>L&apos;entrée « %1 » est endommagée&#xa0;: ses données s&apos;arrêtent trop tôt.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be written.</source>
        <translation>L&apos;entrée « %1 » n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be unpacked.</source>
        <translation>L&apos;entrée « %1 » n&apos;a pas pu être décompressée.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data cannot be unpacked.</source>
        <translation>L&apos;entrée « %1 » est endommagée&#xa0;: ses données ne peuvent pas être décompressées.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: it is larger than its recorded size.</source>
        <translation>L&apos;entrée « %1 » est endommagée&#xa0;: elle est plus grande que sa taille enregistrée.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different compression methods.</source>
        <translation>L’archive est refusée&#xa0;: les en-têtes de l’entrée « %1 » indiquent des méthodes de compression différentes.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different sizes.</source>
        <translation>L’archive est refusée&#xa0;: les en-têtes de l’entrée « %1 » indiquent des tailles différentes.</translation>
    </message>
    <message>
        <source>The archive is refused: entries &quot;%1&quot; and &quot;%2&quot; share their stored data.</source>
        <translation>L’archive est refusée&#xa0;: les entrées « %1 » et « %2 » partagent leurs données stockées.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different names.</source>
        <translation>L’entrée « %1 » est endommagée&#xa0;: ses en-têtes indiquent des noms différents.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different sizes.</source>
        <translation>L’entrée « %1 » est endommagée&#xa0;: ses en-têtes indiquent des tailles différentes.</translation>
    </message>
</context>
<context>
    <name>BZipWriter</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>« %1 » ne peut pas être ouvert.</translation>
    </message>
</context>
<context>
    <name>BZipWriterPrivate</name>
    <message>
        <source>The archive is not open for writing.</source>
        <translation>L&apos;archive n&apos;est pas ouverte en écriture.</translation>
    </message>
    <message>
        <source>A zip archive cannot hold more than %1 entries; &quot;%2&quot; was not added.</source>
        <translation>Une archive zip ne peut pas contenir plus de %1 entrées&#xa0;; « %2 » n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>The archive has reached 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>L&apos;archive a atteint 4 Gio&#xa0;; « %1 » n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>The archive cannot be written.</source>
        <translation>L&apos;archive ne peut pas être écrite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than a zip entry can hold (4 GiB).</source>
        <translation>« %1 » est plus grand que ce qu&apos;une entrée zip peut contenir (4 Gio).</translation>
    </message>
    <message>
        <source>The archive directory is full; &quot;%1&quot; was not added.</source>
        <translation>Le répertoire de l&apos;archive est plein&#xa0;; « %1 » n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>The archive would grow past 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>L&apos;archive dépasserait 4 Gio&#xa0;; « %1 » n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>The data for the archive could not be read.</source>
        <translation>Les données de l&apos;archive n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>An entry is larger than a zip entry can hold (4 GiB).</source>
        <translation>Une entrée est plus grande que ce qu&apos;une entrée zip peut contenir (4 Gio).</translation>
    </message>
    <message>
        <source>The archive directory could not be written.</source>
        <translation>Le répertoire de l&apos;archive n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>BlackScreen</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Screen Message:</source>
        <translation>Message à l&apos;écran&#xa0;:</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Écran noir</translation>
    </message>
</context>
<context>
    <name>BoardInBoard</name>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The notebook could not be saved: %1</source>
        <translation>Le bloc-notes n&apos;a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>Le fichier de notes n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>BoardInBoardEdge</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Ancrer</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Copy to document</source>
        <translation>Copier dans le document</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>A chart in this document is damaged and is shown as far as it could be read.</source>
        <translation>Un graphique de ce document est endommagé et est affiché dans la mesure où il a pu être lu.</translation>
    </message>
</context>
<context>
    <name>ChartConfig</name>
    <message>
        <source>Chart settings</source>
        <translation>Réglages du graphique</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Chart data entry</source>
        <translation>Saisie des données du graphique</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation>Données du graphique</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bulles</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aires</translation>
    </message>
    <message>
        <source>Pie chart border</source>
        <translation>Bordure du graphique en secteurs</translation>
    </message>
    <message>
        <source>Flat pie chart</source>
        <translation>Graphique en secteurs plat</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Choisir une couleur</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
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
        <translation>Erreur du serveur</translation>
    </message>
</context>
<context>
    <name>ClassicAppMenu</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Cloner</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>Afficher l&apos;éditeur de propriétés</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>Copier dans le document</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Épaisseur du stylo</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Couleur du stylo</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>Amener tout en haut</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>Envoyer tout en bas</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Vertical Center</source>
        <translation>Centré verticalement</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Horizontal Center</source>
        <translation>Centré horizontalement</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Vote settings</source>
        <translation>Réglages du vote</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Edit hyperlink</source>
        <translation>Modifier le lien hypertexte</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>Cercle inscrit</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>Définir comme arrière-plan</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>En miroir</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>Reconnaître l&apos;écriture manuscrite</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>OCR d&apos;image</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>Découper l&apos;image</translation>
    </message>
</context>
<context>
    <name>ClassicMenu</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Confirm delete this page?</source>
        <translation>Supprimer vraiment cette page&#xa0;?</translation>
    </message>
    <message>
        <source>Removing a page</source>
        <translation>Suppression d&apos;une page</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>Vérifier la couleur</translation>
    </message>
    <message>
        <source>External Apps List</source>
        <translation>Liste des applications externes</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>ScreenShare</source>
        <translation>ScreenShare</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Suppr. page</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Contextuel</translation>
    </message>
    <message>
        <source>Floating Menu</source>
        <translation>Menu flottant</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Roam</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Stylos</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>3D Shape</source>
        <translation>Forme 3D</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Scratch Card</source>
        <translation>Carte à gratter</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Border Fill</source>
        <translation>Remplir la zone</translation>
    </message>
    <message>
        <source>Math Tools</source>
        <translation>Outils maths</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>External Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>Mode bureau</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enreg. PDF</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enreg. image</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Impr. page</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save Pptx</source>
        <translation>Enreg. PPTX</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Zoom area</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Effacer le fond</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Triangle 30</source>
        <translation>Équerre 30</translation>
    </message>
    <message>
        <source>Triangle 45</source>
        <translation>Équerre 45</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Rapporteur</translation>
    </message>
    <message>
        <source>GeoProtractor</source>
        <translation>Géo-équerre</translation>
    </message>
    <message>
        <source>Compasses</source>
        <translation>Compas</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Math Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>Full Screen Edit</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Screen Record</source>
        <translation>Vidéo écran</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Visualiseur</translation>
    </message>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Rideau</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Page Replay</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>Board In Board</source>
        <translation>Sous-tableau</translation>
    </message>
    <message>
        <source>ImageOcr</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Magic Pencil</source>
        <translation>Crayon magique</translation>
    </message>
    <message>
        <source>Point to Point</source>
        <translation>Point à point</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Soft Brush</source>
        <translation>Pinceau doux</translation>
    </message>
    <message>
        <source>Calligraphic Pen</source>
        <translation>Plume</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallélogr.</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Tr. rectangle</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Pentacle</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentagone</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagone</translation>
    </message>
    <message>
        <source>Graphic Recognition</source>
        <translation>Reconnaître</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Roundtable</source>
        <translation>Tronc de cône</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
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
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Demi-sphère</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>Dièdre</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Ellipse Eraser</source>
        <translation>Elliptique</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>Gomme d&apos;objets</translation>
    </message>
    <message>
        <source>Page Eraser</source>
        <translation>Effacer la page</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>Manuscrit</translation>
    </message>
    <message>
        <source>SpeechToText</source>
        <translation>Dictée</translation>
    </message>
    <message>
        <source>Scratch Card Area</source>
        <translation>Zone à gratter</translation>
    </message>
    <message>
        <source>Scratch Card Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Application Mode</source>
        <translation>Mode application</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>Fermer l&apos;application</translation>
    </message>
    <message>
        <source>Protractor180360</source>
        <translation>Rapporteur 180/360</translation>
    </message>
    <message>
        <source>Exhibition Stand</source>
        <translation>Visualiseur</translation>
    </message>
    <message>
        <source>No program has been added yet. Add one with &quot;External Apps List&quot; in the system menu.</source>
        <translation>Aucun programme n’a encore été ajouté. Ajoutez-en un avec &quot;Liste des applications externes&quot; dans le menu système.</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Ligne continue</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Ligne en tirets</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Ligne pointillée</translation>
    </message>
    <message>
        <source>Dash-dot line</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Dash-dot-dot line</source>
        <translation>Tiret-point-point</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Parallel lines</source>
        <translation>Lignes parallèles</translation>
    </message>
    <message>
        <source>Wavy line</source>
        <translation>Ligne ondulée</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>Line segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Rubber band</source>
        <translation>Élastique</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Earlier items</source>
        <translation>Éléments précédents</translation>
    </message>
    <message>
        <source>Further items</source>
        <translation>Éléments suivants</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Action de l&apos;application</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>Proxy username</source>
        <translation>Nom d&apos;utilisateur du proxy</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
    <message>
        <source>Log level: NoLog, Default or Verbose (or 0, 1, 2)</source>
        <translation>Niveau de journal&#xa0;: NoLog, Default ou Verbose (ou 0, 1, 2)</translation>
    </message>
    <message>
        <source>Writes no log lines</source>
        <translation>N&apos;écrit aucune ligne de journal</translation>
    </message>
</context>
<context>
    <name>CoordinateSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>X Axis Scale Interval:</source>
        <translation>Intervalle de graduation de l&apos;axe X&#xa0;:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Y Axis Scale Interval:</source>
        <translation>Intervalle de graduation de l&apos;axe Y&#xa0;:</translation>
    </message>
    <message>
        <source>Z Axis Scale Interval:</source>
        <translation>Intervalle de graduation de l&apos;axe Z&#xa0;:</translation>
    </message>
    <message>
        <source>Co-ordinate System</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>2D Coordinate System</source>
        <translation>Repère 2D</translation>
    </message>
    <message>
        <source>3D Coordinate System</source>
        <translation>Repère 3D</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Veuillez saisir un nombre valide</translation>
    </message>
</context>
<context>
    <name>CustomSessionSubmenuButton</name>
    <message>
        <source>Solid Colour</source>
        <translation>Couleur unie</translation>
    </message>
</context>
<context>
    <name>CustomToolListDialog</name>
    <message>
        <source>External Apps List</source>
        <translation>Liste des applications externes</translation>
    </message>
    <message>
        <source>External Application List</source>
        <translation>Liste des applications externes</translation>
    </message>
    <message>
        <source>External application path</source>
        <translation>Chemin de l&apos;application externe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>External application name</source>
        <translation>Nom de l&apos;application externe</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Work path</source>
        <translation>Dossier de travail</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>Vérifier l&apos;application</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>« %1 » n&apos;est pas un programme exécutable. Veuillez choisir un fichier exécutable.</translation>
    </message>
</context>
<context>
    <name>CustomToolSizeWidget</name>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
</context>
<context>
    <name>DamagedContent</name>
    <message>
        <source>%1 is damaged: part of it could not be read and was left out. What came before the damage is kept.</source>
        <translation>Le fichier %1 est endommagé&#xa0;: une partie n’a pas pu être lue et a été laissée de côté. Tout ce qui précède la partie endommagée est conservé.</translation>
    </message>
    <message>
        <source>%1 is damaged: part of page %2 could not be read and was left out. What came before the damage is kept.</source>
        <translation>Le fichier %1 est endommagé&#xa0;: une partie de la page %2 n’a pas pu être lue et a été laissée de côté. Tout ce qui précède la partie endommagée est conservé.</translation>
    </message>
    <message>
        <source>%1 is damaged: parts of pages %2 could not be read and were left out. What came before the damage is kept.</source>
        <translation>Le fichier %1 est endommagé&#xa0;: des parties des pages %2 n’ont pas pu être lues et ont été laissées de côté. Tout ce qui précède les parties endommagées est conservé.</translation>
    </message>
</context>
<context>
    <name>DesktopClassicMenu</name>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a picture that can be shown.</source>
        <translation>Le fichier « %1 » n&apos;est pas une image affichable.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be shown: it has %2 x %3 pixels, and at most %4 pixels can be shown.</source>
        <translation>L&apos;image « %1 » est trop grande pour être affichée&#xa0;: elle a %2 x %3 pixels, et au plus %4 pixels peuvent être affichés.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>Vérifier la couleur</translation>
    </message>
</context>
<context>
    <name>DocumentBudget</name>
    <message>
        <source>stroke points past %L1 in one stroke or %L2 on a page</source>
        <translation>les points de trait au-delà de %L1 dans un trait ou de %L2 sur une page</translation>
    </message>
    <message>
        <source>table cells past %L1 in one text box or %L2 on a page</source>
        <translation>les cellules de tableau au-delà de %L1 dans une zone de texte ou de %L2 sur une page</translation>
    </message>
    <message>
        <source>media past %L1 MB unpacked</source>
        <translation>les médias au-delà de %L1 Mo décompressés</translation>
    </message>
    <message>
        <source>packages nested past the first %L1</source>
        <translation>les paquets imbriqués au-delà des %L1 premiers</translation>
    </message>
    <message>
        <source>%1 holds more than one lesson may: left out were %2.</source>
        <translation>%1 contient plus qu’une leçon ne peut en contenir&#xa0;: ont été laissés de côté %2.</translation>
    </message>
    <message>
        <source>media files past the first %L1</source>
        <translation>les fichiers multimédias au-delà des %L1 premiers</translation>
    </message>
    <message>
        <source>objects past the first %L1 of a page, %L2 as the file opens or %L3 in all</source>
        <translation>les objets au-delà des %L1 premiers d’une page, de %L2 à l’ouverture du fichier ou de %L3 au total</translation>
    </message>
    <message>
        <source>text past %L1 characters in one text box, %L2 on a page or %L3 in the file</source>
        <translation>le texte au-delà de %L1 caractères dans une zone de texte, de %L2 sur une page ou de %L3 dans le fichier</translation>
    </message>
    <message>
        <source>text past %L1 lines in one text box or %L2 in the file</source>
        <translation>le texte au-delà de %L1 lignes dans une zone de texte ou de %L2 dans le fichier</translation>
    </message>
    <message>
        <source>pictures past %L1 megapixels shown at once, %L2 megapixels read or %L3 MB kept, or too large to show smaller</source>
        <translation>les images au-delà de %L1 mégapixels affichés à la fois, de %L2 mégapixels lus ou de %L3 Mo conservés, ou trop grandes pour être affichées en taille réduite</translation>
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
        <translation>Une autorisation DropBox est nécessaire.</translation>
    </message>
    <message>
        <source>Authorize application?</source>
        <translation>Autoriser l&apos;application&#xa0;?</translation>
    </message>
    <message>
        <source>Application allowed by DropBox account?</source>
        <translation>Application autorisée par le compte DropBox&#xa0;?</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>EditHyperLink</name>
    <message>
        <source>Hyperlink</source>
        <translation>Lien hypertexte</translation>
    </message>
    <message>
        <source>All formats (*.*)</source>
        <translation>Tous les formats (*.*)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>This location name:</source>
        <translation>Nom de cet emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Target Locations:</source>
        <translation>Emplacements cibles&#xa0;:</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animé</translation>
    </message>
    <message>
        <source>Select File:</source>
        <translation>Choisir un fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Enter website URL:</source>
        <translation>Saisissez l&apos;adresse du site web&#xa0;:</translation>
    </message>
    <message>
        <source>Enter text information:</source>
        <translation>Saisissez le texte&#xa0;:</translation>
    </message>
    <message>
        <source>Enter page index:</source>
        <translation>Saisissez le numéro de page&#xa0;:</translation>
    </message>
    <message>
        <source>Select audio file:</source>
        <translation>Choisir un fichier audio&#xa0;:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>Point d&apos;arrivée</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Message texte</translation>
    </message>
    <message>
        <source>Page of the document</source>
        <translation>Page du document</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Fichier audio</translation>
    </message>
    <message>
        <source>Location on the board</source>
        <translation>Emplacement sur le tableau</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Edit Menu</source>
        <translation>Menu Édition</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>Modifier le lien hypertexte</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Cloner</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>En miroir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>Définir comme arrière-plan</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Infinite Clone</source>
        <translation>Clonage infini</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>Copier dans le document</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Add To Resource Bank</source>
        <translation>Ajouter à la banque de ressources</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>Cercle inscrit</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>Envoyer tout en bas</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>Amener tout en haut</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>Reconnaître l&apos;écriture manuscrite</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>Afficher l&apos;éditeur de propriétés</translation>
    </message>
    <message>
        <source>Image OCR</source>
        <translation>OCR d&apos;image</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>Découper l&apos;image</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ExternalApplication</name>
    <message>
        <source>The program &quot;%1&quot; could not be started.</source>
        <translation>Le programme « %1 » n&apos;a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>FavoritesWidget</name>
    <message>
        <source>-------PLACES-------</source>
        <translation>-------EMPLACEMENTS-------</translation>
    </message>
    <message>
        <source>---Last 15 favorites---</source>
        <translation>---15 derniers favoris---</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
</context>
<context>
    <name>FileLoadProgress</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Loading .. please wait</source>
        <translation>Chargement... veuillez patienter</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>file path</source>
        <translation>chemin du fichier</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>One Touch Common Items</source>
        <translation>Éléments One Touch</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode1</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>Cette formule ne peut pas être tracée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode2</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Les graphes de fonctions ne peuvent pas être tracés&#xa0;: le fichier %1 est manquant. Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>Function graphs cannot be drawn: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Les graphes de fonctions ne peuvent pas être tracés&#xa0;: le fichier %1 est endommagé ou n&apos;appartient pas à cette version. Veuillez réinstaller le programme.</translation>
    </message>
</context>
<context>
    <name>FormulaNumberWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>FormulaPad</name>
    <message>
        <source>Math formula recognition</source>
        <translation>Reconnaissance de formules mathématiques</translation>
    </message>
    <message>
        <source>Write the formula above, or type it: x^2+1, (a+b)/2, sqrt(x)</source>
        <translation>Écrivez la formule ci-dessus ou tapez-la&#xa0;: x^2+1, (a+b)/2, sqrt(x)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FormulaWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>FullScreenWidget</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>FunctionPlot</name>
    <message>
        <source>Function Plot</source>
        <translation>Tracé de fonction</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marqueur</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>f(x)</source>
        <translation>f(x)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>Cette formule ne peut pas être tracée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enter a formula</source>
        <translation>Saisir une formule</translation>
    </message>
    <message>
        <source>Insert the plot into the page</source>
        <translation>Insérer le graphe dans la page</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Authorization code</source>
        <translation>Code d&apos;autorisation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Enter the received authorization code.</source>
        <translation>Saisissez le code d&apos;autorisation reçu.</translation>
    </message>
    <message>
        <source>Open the browser to allow the application to use your Google Drive.</source>
        <translation>Ouvrez le navigateur pour autoriser l&apos;application à utiliser votre Google Drive.</translation>
    </message>
</context>
<context>
    <name>GoogleDriveRemoteResourceManager</name>
    <message>
        <source>Google Drive cannot be reached</source>
        <translation>Google Drive est injoignable</translation>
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
        <translation>Impossible d&apos;ouvrir le fichier %1 en lecture</translation>
    </message>
    <message>
        <source>Opening %1 was stopped.</source>
        <translation>L&apos;ouverture de %1 a été interrompue.</translation>
    </message>
    <message>
        <source>File %1 could not be loaded</source>
        <translation>Le fichier %1 n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>Erreur d&apos;enregistrement&#xa0;: </translation>
    </message>
    <message>
        <source>There is not enough room for %1 on the disk that holds %2.</source>
        <translation>Il n&apos;y a pas assez de place pour %1 sur le disque qui contient %2.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 est en lecture seule.</translation>
    </message>
</context>
<context>
    <name>IOfficeDocuments</name>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, is not installed.</source>
        <translation>Le document n&apos;a pas été importé&#xa0;: bubblewrap (bwrap), qui tient le convertisseur à l&apos;écart de vos fichiers, n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, cannot start a sandbox on this system (user namespaces may be turned off).</source>
        <translation>Le document n&apos;a pas été importé&#xa0;: bubblewrap (bwrap), qui tient le convertisseur à l&apos;écart de vos fichiers, ne peut pas démarrer de bac à sable sur ce système (les espaces de noms utilisateur sont peut-être désactivés).</translation>
    </message>
    <message>
        <source> Unable to find pdfinfo tool. Check installation.</source>
        <translation> Outil pdfinfo introuvable. Vérifiez l&apos;installation.</translation>
    </message>
    <message>
        <source> Unable to find pdftopng tool. Check installation.</source>
        <translation> Outil pdftopng introuvable. Vérifiez l&apos;installation.</translation>
    </message>
    <message>
        <source>path to the document is empty internall error.</source>
        <translation>Le chemin du document est vide (erreur interne).</translation>
    </message>
    <message>
        <source>The document cannot be found: %1</source>
        <translation>Le document est introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to find LibreOffice Location. Please specify location in settings and try again.</source>
        <translation>LibreOffice est introuvable. Veuillez indiquer son emplacement dans les paramètres et réessayer.</translation>
    </message>
    <message>
        <source>Please close LibreOffice and try again.</source>
        <translation>Veuillez fermer LibreOffice et réessayer.</translation>
    </message>
    <message>
        <source>Checking Office Document pages... please wait</source>
        <translation>Vérification des pages du document Office... veuillez patienter</translation>
    </message>
    <message>
        <source>Importing Office Document ... please wait</source>
        <translation>Importation du document Office... veuillez patienter</translation>
    </message>
    <message>
        <source>Preparing Office Document ... please wait</source>
        <translation>Préparation du document Office... veuillez patienter</translation>
    </message>
    <message>
        <source>Error opening a PDF file. Unicode characters are not supported by pdfinfo tool. If that&apos;s case rename file.</source>
        <translation>Erreur à l&apos;ouverture d&apos;un fichier PDF. Les caractères Unicode ne sont pas pris en charge par l&apos;outil pdfinfo. Dans ce cas, renommez le fichier.</translation>
    </message>
    <message>
        <source>Error opening an output file.</source>
        <translation>Erreur à l&apos;ouverture d&apos;un fichier de sortie.</translation>
    </message>
    <message>
        <source>Error related to PDF permissions.</source>
        <translation>Erreur liée aux autorisations du PDF.</translation>
    </message>
    <message>
        <source>Pdf info error. </source>
        <translation>Erreur de Pdf info. </translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen...  close this window and try again</source>
        <translation>Erreur pendant l&apos;importation. Impossible d&apos;importer le document Office... fermez cette fenêtre et réessayez</translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen... close this window and try again</source>
        <translation>Erreur pendant l&apos;importation. Impossible d&apos;importer le document Office... fermez cette fenêtre et réessayez</translation>
    </message>
    <message>
        <source>Libre Office error!</source>
        <translation>Erreur de LibreOffice&#xa0;!</translation>
    </message>
    <message>
        <source>PDF Info error!</source>
        <translation>Erreur de PDF Info&#xa0;!</translation>
    </message>
    <message>
        <source>Import Office document error!</source>
        <translation>Erreur d&apos;importation du document Office&#xa0;!</translation>
    </message>
    <message>
        <source>The document was not converted: the settings that keep its links to other files and addresses unloaded could not be written.</source>
        <translation>Le document n&apos;a pas été converti&#xa0;: les réglages qui empêchent le chargement de ses liens vers d&apos;autres fichiers et adresses n&apos;ont pas pu être écrits.</translation>
    </message>
    <message>
        <source>%1 was not imported: its first page alone takes more disk space than a lesson may.</source>
        <translation>%1 n&apos;a pas été importé&#xa0;: sa première page à elle seule occupe plus d&apos;espace disque qu&apos;une leçon ne le peut.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: they would take more disk space than a lesson may.</source>
        <translation>Les pages de %1 après la page %2 ont été laissées de côté&#xa0;: elles occuperaient plus d&apos;espace disque qu&apos;une leçon ne le peut.</translation>
    </message>
    <message>
        <source>%1 was not imported: the disk is nearly full.</source>
        <translation>%1 n&apos;a pas été importé&#xa0;: le disque est presque plein.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: the disk is nearly full.</source>
        <translation>Les pages de %1 après la page %2 ont été laissées de côté&#xa0;: le disque est presque plein.</translation>
    </message>
</context>
<context>
    <name>ImageOCR</name>
    <message>
        <source>Error: unknown job type</source>
        <translation>Erreur&#xa0;: type de tâche inconnu</translation>
    </message>
</context>
<context>
    <name>ImageOcrWidget</name>
    <message>
        <source>Image OCR</source>
        <translation>OCR d&apos;image</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Text Line</source>
        <translation>Ligne de texte</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Binary inverted</source>
        <translation>Binaire inversé</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronquer</translation>
    </message>
    <message>
        <source>Threshold to Zero</source>
        <translation>Seuil à zéro</translation>
    </message>
    <message>
        <source>Threshold to Zero Inverted</source>
        <translation>Seuil à zéro inversé</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptatif</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</translation>
    </message>
    <message>
        <source>This picture cannot be read: %1</source>
        <translation>Cette image ne peut pas être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>wait till background process finish</source>
        <translation>Attendez la fin du traitement en arrière-plan</translation>
    </message>
    <message>
        <source>Select image area for detection.</source>
        <translation>Sélectionnez la zone de l&apos;image à analyser.</translation>
    </message>
    <message>
        <source>text recognition</source>
        <translation>reconnaissance de texte</translation>
    </message>
    <message>
        <source>Unable to recognize portion of image.</source>
        <translation>Impossible de reconnaître une partie de l&apos;image.</translation>
    </message>
    <message>
        <source>image analyse</source>
        <translation>analyse d&apos;image</translation>
    </message>
    <message>
        <source>Image OCR - convert image to text</source>
        <translation>OCR d&apos;image – convertir une image en texte</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Modify mark area</source>
        <translation>Modifier la zone marquée</translation>
    </message>
    <message>
        <source>Mark text area</source>
        <translation>Marquer une zone de texte</translation>
    </message>
    <message>
        <source>Mark image area</source>
        <translation>Marquer une zone d&apos;image</translation>
    </message>
    <message>
        <source>Delete mark area</source>
        <translation>Supprimer la zone marquée</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Thresholding type</source>
        <translation>Type de seuillage</translation>
    </message>
    <message>
        <source>Revert changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept changes</source>
        <translation>Accepter les modifications</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>taille de la fenêtre</translation>
    </message>
    <message>
        <source>Detection result (hover to highlight)</source>
        <translation>Résultat de la détection (survoler pour surligner)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Abort text recognition</source>
        <translation>Interrompre la reconnaissance de texte</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Insert detected text as group preserving layout</source>
        <translation>Insérer le texte détecté comme groupe en conservant la mise en page</translation>
    </message>
    <message>
        <source>Insert to document</source>
        <translation>Insérer dans le document</translation>
    </message>
    <message>
        <source>Insert detected text into document</source>
        <translation>Insérer le texte détecté dans le document</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Languages status</source>
        <translation>État des langues</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Nom de la langue</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installée</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>List of available languages to download</source>
        <translation>Liste des langues disponibles au téléchargement</translation>
    </message>
    <message>
        <source>Update available languages</source>
        <translation>Mettre à jour les langues disponibles</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Loaded image fit options</source>
        <translation>Ajustement de l&apos;image chargée</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Fit height</source>
        <translation>Ajuster à la hauteur</translation>
    </message>
    <message>
        <source>Analyse type</source>
        <translation>Type d&apos;analyse</translation>
    </message>
    <message>
        <source>Auto recognize text rectangles.</source>
        <translation>Reconnaître automatiquement les rectangles de texte.</translation>
    </message>
    <message>
        <source>OCR image</source>
        <translation>OCR d&apos;image</translation>
    </message>
    <message>
        <source>Start text recognition</source>
        <translation>Lancer la reconnaissance de texte</translation>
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
        <translation>Développer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Load image</source>
        <translation>Charger une image</translation>
    </message>
</context>
<context>
    <name>ImageReader</name>
    <message>
        <source>Empty image path.</source>
        <translation>Chemin d&apos;image vide.</translation>
    </message>
    <message>
        <source>ImageReader: error loaded SVG is invalid %1</source>
        <translation>ImageReader&#xa0;: le SVG chargé n&apos;est pas valide %1</translation>
    </message>
    <message>
        <source>ImageReader: error loading SVG: %1, img is nul</source>
        <translation>ImageReader&#xa0;: erreur de chargement du SVG&#xa0;: %1, l&apos;image est vide</translation>
    </message>
    <message>
        <source>ImageReader: error reading image file %1</source>
        <translation>ImageReader&#xa0;: erreur de lecture du fichier image %1</translation>
    </message>
</context>
<context>
    <name>ImportOfficeWindow</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Import resolution</source>
        <translation>Résolution d&apos;importation</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>PPP</translation>
    </message>
    <message>
        <source>Import page range:</source>
        <translation>Pages à importer&#xa0;:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Use Font Aliasing</source>
        <translation>Utiliser le lissage des polices</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Réglages d&apos;importation</translation>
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
        <translation>Plage de pages à importer incorrecte.</translation>
    </message>
    <message>
        <source>There is not enought space. This is not accurate estimation. Continue?</source>
        <translation>L&apos;espace disponible est insuffisant. Cette estimation est approximative. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Import may take long time. Continue?</source>
        <translation>L&apos;importation peut prendre longtemps. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Importing page %1 of %2 ... please wait</source>
        <translation>Importation de la page %1 sur %2... veuillez patienter</translation>
    </message>
</context>
<context>
    <name>InkformBarChart</name>
    <message>
        <source>Line is too short - %1, min - 20 pixels</source>
        <translation>Ligne trop courte – %1, minimum – 20 pixels</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base</source>
        <translation>Base du graphique introuvable</translation>
    </message>
    <message>
        <source>Please draw chart bar not so close to other</source>
        <translation>Dessinez la barre un peu plus loin des autres</translation>
    </message>
    <message>
        <source>Only vertical or horizontal lines are accepted</source>
        <translation>Seules les lignes verticales ou horizontales sont acceptées</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>Base du graphique introuvable pour la description</translation>
    </message>
</context>
<context>
    <name>InkformLineChart</name>
    <message>
        <source>Line for chart base is too short</source>
        <translation>La ligne de base du graphique est trop courte</translation>
    </message>
    <message>
        <source>Lines for chart base should be only horizontal or vertical</source>
        <translation>Les lignes de base du graphique doivent être horizontales ou verticales</translation>
    </message>
    <message>
        <source>Please finish chart base with horizontal or vertical line</source>
        <translation>Terminez la base du graphique par une ligne horizontale ou verticale</translation>
    </message>
    <message>
        <source>Can&apos;t recognize line chart with more than 1 edge</source>
        <translation>Impossible de reconnaître un graphique en courbes à plus d&apos;une arête</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>Base du graphique introuvable pour la description</translation>
    </message>
</context>
<context>
    <name>InkformMindMap</name>
    <message>
        <source>Draw base first</source>
        <translation>Dessinez d&apos;abord la base</translation>
    </message>
    <message>
        <source>Cannot find object to connect</source>
        <translation>Aucun objet à relier</translation>
    </message>
    <message>
        <source>Connection already exists</source>
        <translation>La liaison existe déjà</translation>
    </message>
    <message>
        <source>Node can have only one parent</source>
        <translation>Un nœud ne peut avoir qu&apos;un seul parent</translation>
    </message>
    <message>
        <source>Cannot find object for description</source>
        <translation>Aucun objet pour la description</translation>
    </message>
    <message>
        <source>The titles of the mind map could not be read.</source>
        <translation>Les titres de la carte mentale n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Cannot create MindMap without root object</source>
        <translation>Impossible de créer une carte mentale sans objet racine</translation>
    </message>
</context>
<context>
    <name>InkformPieChart</name>
    <message>
        <source>Select cell for description</source>
        <translation>Choisissez une cellule pour la description</translation>
    </message>
    <message>
        <source>Creating new description</source>
        <translation>Création d&apos;une nouvelle description</translation>
    </message>
    <message>
        <source>Line doesn&apos;t have proper length</source>
        <translation>La ligne n&apos;a pas la bonne longueur</translation>
    </message>
    <message>
        <source>Line endpoints should intersects center</source>
        <translation>Une extrémité de la ligne doit toucher le centre</translation>
    </message>
    <message>
        <source>Can&apos;t recognize digit, please try again</source>
        <translation>Chiffre non reconnu, veuillez réessayer</translation>
    </message>
    <message>
        <source>Draw radii from the centre of the circle, and write a number in every sector or in none</source>
        <translation>Tracez des rayons depuis le centre du cercle et écrivez un nombre dans chaque secteur ou dans aucun</translation>
    </message>
</context>
<context>
    <name>InkformRecognizer</name>
    <message>
        <source>Failed to recognize drawn object</source>
        <translation>L&apos;objet dessiné n&apos;a pas été reconnu</translation>
    </message>
</context>
<context>
    <name>ItemSetAsBackgroundWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Marge intérieure</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Définir comme arrière-plan</translation>
    </message>
</context>
<context>
    <name>IwbFile</name>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit dans le document.</translation>
    </message>
    <message>
        <source>%1 is not a whiteboard document or is damaged.</source>
        <translation>%1 n&apos;est pas un document de tableau blanc ou est endommagé.</translation>
    </message>
    <message>
        <source>%1 holds no lesson: its &quot;%2&quot; is missing or damaged.</source>
        <translation>%1 ne contient aucune leçon&#xa0;: son « %2 » manque ou est endommagé.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its content is damaged (line %2: %3).</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: son contenu est endommagé (ligne %2&#xa0;: %3).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>%1 ne contient aucune page.</translation>
    </message>
    <message>
        <source>%1: 1 picture could not be found and was left out.</source>
        <translation>%1&#xa0;: 1 image est introuvable et a été laissée de côté.</translation>
    </message>
    <message>
        <source>%1: %2 pictures could not be found and were left out.</source>
        <translation>%1&#xa0;: %2 images sont introuvables et ont été laissées de côté.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its lesson is larger than the %L2 MB a lesson may be.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: sa leçon dépasse les %L2 Mo autorisés pour une leçon.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The on-screen keyboard program &quot;%1&quot; could not be started; set onScreenKeyboardProgram to one that is installed.</source>
        <translation>Le programme de clavier visuel « %1 » n&apos;a pas pu être lancé&#xa0;; réglez onScreenKeyboardProgram sur un programme installé.</translation>
    </message>
</context>
<context>
    <name>KeyboardIcon</name>
    <message>
        <source>On-screen keyboard</source>
        <translation>Clavier à l&apos;écran</translation>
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
        <translation>Langue déjà en cours de téléchargement</translation>
    </message>
    <message>
        <source>The language server must be reached over HTTPS: %1</source>
        <translation>Le serveur de langues doit être joint en HTTPS&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Impossible de créer le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>Le serveur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>code d&apos;erreur %1</translation>
    </message>
    <message>
        <source>Language Updater</source>
        <translation>Mise à jour des langues</translation>
    </message>
    <message>
        <source>Socket error %1</source>
        <translation>Erreur de socket %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Trop de redirections</translation>
    </message>
    <message>
        <source>Refused redirect to %1</source>
        <translation>Redirection vers %1 refusée</translation>
    </message>
    <message>
        <source>File size don&apos;t match up</source>
        <translation>La taille du fichier ne correspond pas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Downloaded file %1 size is wrong aborting.</source>
        <translation>La taille du fichier téléchargé %1 est incorrecte, abandon.</translation>
    </message>
    <message>
        <source>Partially downloaded file %1 not deleted</source>
        <translation>Le fichier partiellement téléchargé %1 n&apos;a pas été supprimé</translation>
    </message>
    <message>
        <source>Canceled download</source>
        <translation>Téléchargement annulé</translation>
    </message>
    <message>
        <source>The OCR engine cannot read this language file</source>
        <translation>Le moteur d&apos;OCR ne peut pas lire ce fichier de langue</translation>
    </message>
    <message>
        <source>Unable to replace %1: %2</source>
        <translation>Impossible de remplacer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to rename %1: %2</source>
        <translation>Impossible de renommer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Downloaded language %1</source>
        <translation>Langue %1 téléchargée</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharique</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamais</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaïdjanais</translation>
    </message>
    <message>
        <source>Azerbaijani (Cyrilic)</source>
        <translation>Azerbaïdjanais (cyrillique)</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Biélorusse</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibétain</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnien</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Cebuano</source>
        <translation>Cebuano</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinois (traditionnel)</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>Cherokee</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallois</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Danish (Fraktur)</source>
        <translation>Danois (Fraktur)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>German (Fraktur)</source>
        <translation>Allemand (Fraktur)</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>English Middle</source>
        <translation>Moyen anglais</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Espéranto</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Équation</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Frankish</source>
        <translation>Francique</translation>
    </message>
    <message>
        <source>Frankish Middle</source>
        <translation>Moyen francique</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandais</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicien</translation>
    </message>
    <message>
        <source>Greek Ancient</source>
        <translation>Grec ancien</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Goudjarati</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>Haïtien</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croate</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandais</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Italian (Old)</source>
        <translation>Italien (ancien)</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanais</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Géorgien</translation>
    </message>
    <message>
        <source>Georgian (Old)</source>
        <translation>Géorgien (ancien)</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazakh</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>Khmer central</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Kirghiz</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurde</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letton</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituanien</translation>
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
        <translation>Macédonien</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltais</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malais</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birman</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Népalais</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Orientation Screen Detection</source>
        <translation>Détection de l&apos;orientation de l&apos;écran</translation>
    </message>
    <message>
        <source>Panjabi</source>
        <translation>Pendjabi</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Pushto</source>
        <translation>Pachto</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanskrit</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Cingalais</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Slovak (Fraktur)</source>
        <translation>Slovaque (Fraktur)</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Spanish (Old)</source>
        <translation>Espagnol (ancien)</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanais</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbe</translation>
    </message>
    <message>
        <source>Serbian (Latin)</source>
        <translation>Serbe (latin)</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Syriaque</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamoul</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Télougou</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tadjik</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrigna</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Ouïghour</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Ourdou</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Ouzbek</translation>
    </message>
    <message>
        <source>Uzbek (Cyrilic)</source>
        <translation>Ouzbek (cyrillique)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Yiddish</translation>
    </message>
</context>
<context>
    <name>LibopcWrapper</name>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été donné.</translation>
    </message>
    <message>
        <source>No pictures were given for the slides.</source>
        <translation>Aucune image n&apos;a été donnée pour les diapositives.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be registered.</source>
        <translation>Les types de contenu du paquet n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Slide %1 has no picture.</source>
        <translation>La diapositive %1 n&apos;a pas d&apos;image.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>La partie %1 n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be encoded: %2</source>
        <translation>L&apos;image de la diapositive %1 n&apos;a pas pu être encodée&#xa0;: %2</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be written.</source>
        <translation>L&apos;image de la diapositive %1 n&apos;a pas pu être écrite.</translation>
    </message>
</context>
<context>
    <name>LibopcWrapperImpl</name>
    <message>
        <source>The relationship %1 of %2 could not be added.</source>
        <translation>La relation %1 de %2 n&apos;a pas pu être ajoutée.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>La partie %1 n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>The part %1 could not be written.</source>
        <translation>La partie %1 n&apos;a pas pu être écrite.</translation>
    </message>
</context>
<context>
    <name>LibraryUpdate</name>
    <message>
        <source>The catalogue address is not a web address: %1</source>
        <translation>L&apos;adresse du catalogue n&apos;est pas une adresse web&#xa0;: %1</translation>
    </message>
    <message>
        <source>The library catalogue is larger than 1 MiB.</source>
        <translation>Le catalogue de la bibliothèque dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>The library archive is larger than 2 GiB.</source>
        <translation>L&apos;archive de la bibliothèque dépasse 2 Gio.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library archive in %1.</source>
        <translation>L&apos;espace libre dans %1 est insuffisant pour l&apos;archive de la bibliothèque.</translation>
    </message>
    <message>
        <source>The library archive cannot be saved in %1.</source>
        <translation>L&apos;archive de la bibliothèque ne peut pas être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>The library server redirected the request too often.</source>
        <translation>Le serveur de la bibliothèque a redirigé la demande trop souvent.</translation>
    </message>
    <message>
        <source>The library server redirected to an address that is not a web address: %1</source>
        <translation>Le serveur de la bibliothèque a redirigé vers une adresse qui n&apos;est pas une adresse web&#xa0;: %1</translation>
    </message>
    <message>
        <source>The library address is not a web address: %1</source>
        <translation>L&apos;adresse de la bibliothèque n&apos;est pas une adresse web&#xa0;: %1</translation>
    </message>
    <message>
        <source>The library archive was not downloaded.</source>
        <translation>L&apos;archive de la bibliothèque n&apos;a pas été téléchargée.</translation>
    </message>
    <message>
        <source>The library archive holds no folder &quot;%1&quot;.</source>
        <translation>L&apos;archive de la bibliothèque ne contient pas de dossier « %1 ».</translation>
    </message>
</context>
<context>
    <name>LibraryWidget</name>
    <message>
        <source>Get default library</source>
        <translation>Obtenir la bibliothèque par défaut</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>Update anyway</source>
        <translation>Mettre à jour quand même</translation>
    </message>
    <message>
        <source>Installed version:
v</source>
        <translation>Version installée&#xa0;:
v</translation>
    </message>
    <message>
        <source>Libraries not installed</source>
        <translation>Bibliothèques non installées</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Pas de connexion Internet</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>Recherche de mise à jour</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>URL problem</source>
        <translation>Problème d&apos;adresse</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problème de serveur</translation>
    </message>
    <message>
        <source>Unpacking files</source>
        <translation>Décompression des fichiers</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installation...</translation>
    </message>
    <message>
        <source>Application cannot copy files</source>
        <translation>L&apos;application ne peut pas copier les fichiers</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>The link is not valid.</source>
        <translation>Le lien n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The link names no file on this computer.</source>
        <translation>Le lien ne désigne aucun fichier de cet ordinateur.</translation>
    </message>
    <message>
        <source>Links of the kind &quot;%1:&quot; are not opened.</source>
        <translation>Les liens du type « %1: » ne sont pas ouverts.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be found.</source>
        <translation>Le fichier « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>This link would start a program and was not opened:</source>
        <translation>Ce lien lancerait un programme et n&apos;a pas été ouvert&#xa0;:</translation>
    </message>
    <message>
        <source>No program is set up to open &quot;%1&quot;.</source>
        <translation>Aucun programme n&apos;est configuré pour ouvrir « %1 ».</translation>
    </message>
</context>
<context>
    <name>MagnifierInfoDialog</name>
    <message>
        <source>The area has been locked,
close the magnifier to unlock</source>
        <translation>La zone a été verrouillée,
fermez la loupe pour la déverrouiller</translation>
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
    <message>
        <source>The document has been modified. Do you want to save your changes?</source>
        <translation>Le document a été modifié. Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Portable Document Format (*.pdf)</source>
        <translation>Portable Document Format (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to write file:
%1</source>
        <translation>Impossible d&apos;écrire le fichier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Presentation File Format (*.pptx)</source>
        <translation>Format de fichier de présentation (*.pptx)</translation>
    </message>
    <message>
        <source>The presentation could not be written:
%1
%2</source>
        <translation>La présentation n&apos;a pas pu être écrite&#xa0;:
%1
%2</translation>
    </message>
    <message>
        <source>Desktop annotation is not available under Wayland.</source>
        <translation>L&apos;annotation du bureau n&apos;est pas disponible sous Wayland.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 cannot be saved: name too long.</source>
        <translation>%1 ne peut pas être enregistré&#xa0;: nom trop long.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning! No write access to path:
%1</source>
        <translation>Attention&#xa0;! Pas d&apos;accès en écriture au chemin&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Current temp location is low on space.Some feature may not work.
Consider freeing additional space.
Current available free space %1 MB</source>
        <translation>L&apos;emplacement temporaire actuel manque d&apos;espace. Certaines fonctions peuvent ne pas marcher.
Pensez à libérer de l&apos;espace.
Espace libre actuellement disponible&#xa0;: %1 Mo</translation>
    </message>
    <message>
        <source>A document to restore was found.
Do you want to restore it?</source>
        <translation>Un document à restaurer a été trouvé.
Voulez-vous le restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the file is read-only.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>%1 has been changed on the disk since this lesson was opened or saved, perhaps by another copy of the program.
Keep the file on the disk, replace it with this lesson, or save this lesson under another name?</source>
        <translation>%1 a été modifié sur le disque depuis l’ouverture ou l’enregistrement de cette leçon, peut-être par une autre copie du programme.
Conserver le fichier sur le disque, le remplacer par cette leçon ou enregistrer cette leçon sous un autre nom&#xa0;?</translation>
    </message>
    <message>
        <source>Keep the file on the disk</source>
        <translation>Conserver le fichier sur le disque</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Le remplacer</translation>
    </message>
    <message>
        <source>Save under another name...</source>
        <translation>Enregistrer sous un autre nom...</translation>
    </message>
    <message>
        <source>Saving .. please wait</source>
        <translation>Enregistrement... veuillez patienter</translation>
    </message>
    <message>
        <source>%1 MB written</source>
        <translation>%1 Mo écrits</translation>
    </message>
    <message>
        <source>The folder of this lesson no longer exists:
%1
Choose another place to save it.</source>
        <translation>Le dossier de cette leçon n&apos;existe plus&#xa0;:
%1
Choisissez un autre emplacement pour l&apos;enregistrer.</translation>
    </message>
</context>
<context>
    <name>MandalaSettingsWidget</name>
    <message>
        <source>Mandala Pen</source>
        <translation>Stylo mandala</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rotate and flip each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Faire pivoter et retourner chaque nœud.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Roate mode rotates each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Le mode rotation fait pivoter chaque nœud.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keeps multiple colours for created Mandalas.&lt;/p&gt;&lt;p&gt;Disabling will produce Mandala using one (last) coulour.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Conserve plusieurs couleurs pour les mandalas créés.&lt;/p&gt;&lt;p&gt;Désactivé, le mandala est créé avec une seule couleur (la dernière).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
</context>
<context>
    <name>MediaKitLoader</name>
    <message>
        <source>Sound and cameras cannot start: the file %1 is missing. Please install the program again.</source>
        <translation>Le son et les caméras ne peuvent pas démarrer&#xa0;: le fichier %1 est manquant. Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>Sound and cameras cannot start: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Le son et les caméras ne peuvent pas démarrer&#xa0;: le fichier %1 est endommagé ou n&apos;appartient pas à cette version. Veuillez réinstaller le programme.</translation>
    </message>
</context>
<context>
    <name>MessageHubEntry</name>
    <message>
        <source>MessageHubEntry</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>MessageHubForm</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Étiquette</translation>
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
        <translation>Titre</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Taille de police&#xa0;:</translation>
    </message>
    <message>
        <source>Font colour:</source>
        <translation>Couleur de police&#xa0;:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>ModernDialogEraser</name>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>Effacer la page</translation>
    </message>
</context>
<context>
    <name>ModernDialogHome</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ModernDialogMagnifier</name>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
</context>
<context>
    <name>ModernDialogMultiTool</name>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>3-D Shapes</source>
        <translation>Formes 3D</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallélogramme</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Right Angle</source>
        <translation>Triangle rectangle</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>Pentagramme</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentagone</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagone</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconnaissance</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Round Table</source>
        <translation>Tronc de cône</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
    </message>
    <message>
        <source>Three Pyramid</source>
        <translation>Pyramide à base triangulaire</translation>
    </message>
    <message>
        <source>Four Pyramid</source>
        <translation>Pyramide à base carrée</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Demi-sphère</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>Dièdre</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Ligne pointillée</translation>
    </message>
    <message>
        <source>Parallel Line</source>
        <translation>Droites parallèles</translation>
    </message>
    <message>
        <source>Wave Line</source>
        <translation>Ligne ondulée</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Rubber Band</source>
        <translation>Élastique</translation>
    </message>
    <message>
        <source>Fill Colour</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
</context>
<context>
    <name>ModernDialogPen</name>
    <message>
        <source>Hard Pen</source>
        <translation>Stylo dur</translation>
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
        <source>Paintbrush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Lavis</translation>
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
    <message>
        <source>Line Colour</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
</context>
<context>
    <name>ModernDialogScratch</name>
    <message>
        <source>Scratch Area</source>
        <translation>Zone à gratter</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Révéler</translation>
    </message>
</context>
<context>
    <name>ModernDialogText</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Handwriting to Text</source>
        <translation>Écriture en texte</translation>
    </message>
    <message>
        <source>Speech to Text</source>
        <translation>Parole en texte</translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation>Recherche de texte</translation>
    </message>
</context>
<context>
    <name>ModernInkformDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ModernMenu</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Autres outils</translation>
    </message>
</context>
<context>
    <name>ModernMenuEdit</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
</context>
<context>
    <name>ModernMenuNavigation</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Déplacer la barre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Localiser</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>ModernMenuTools</name>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Défiler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Stylos</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Scratch</source>
        <translation>Gratter</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>The notes saved in this document could not be read.</source>
        <translation>Les notes enregistrées dans ce document n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>Le fichier de notes n&apos;a pas pu être lu&#xa0;: %1</translation>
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
        <translation>Formulaire</translation>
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
        <translation>La reconnaissance de texte ne peut pas démarrer&#xa0;: son fichier %1 est manquant. Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>Text recognition cannot start: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>La reconnaissance de texte ne peut pas démarrer&#xa0;: son fichier %1 est endommagé ou n&apos;appartient pas à cette version. Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>Text recognition cannot start.</source>
        <translation>La reconnaissance de texte ne peut pas démarrer.</translation>
    </message>
</context>
<context>
    <name>OneTouchTool</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Stylo noir</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Stylo vert</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Stylo rouge</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Stylo bleu</translation>
    </message>
    <message>
        <source>Yellow highlighter</source>
        <translation>Surligneur jaune</translation>
    </message>
    <message>
        <source>Red highlighter</source>
        <translation>Surligneur rouge</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>Écriture manuscrite</translation>
    </message>
</context>
<context>
    <name>OpcPackage</name>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été donné.</translation>
    </message>
    <message>
        <source>The package was not completed.</source>
        <translation>Le paquet n&apos;a pas été terminé.</translation>
    </message>
    <message>
        <source>The package is not open.</source>
        <translation>Le paquet n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be written.</source>
        <translation>Les types de contenu du paquet n&apos;ont pas pu être écrits.</translation>
    </message>
    <message>
        <source>The package&apos;s relationships could not be written.</source>
        <translation>Les relations du paquet n&apos;ont pas pu être écrites.</translation>
    </message>
</context>
<context>
    <name>OrvixAdmissionPrompt</name>
    <message>
        <source>A viewer at %1 wants to control the board.</source>
        <translation>Un spectateur à l&apos;adresse %1 veut piloter le tableau.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>OrvixController</name>
    <message>
        <source>A document asked for by a remote viewer is larger than %1 MB and was not fetched: %2</source>
        <translation>Un document demandé par un visualiseur distant dépasse %1 Mo et n&apos;a pas été récupéré&#xa0;: %2</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 of %3 MB</source>
        <translation>Récupération du document demandé par un visualiseur distant&#xa0;: %1, %2 sur %3 Mo</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 MB so far</source>
        <translation>Récupération du document demandé par un visualiseur distant&#xa0;: %1, %2 Mo jusqu&apos;ici</translation>
    </message>
    <message>
        <source>The board was not cleared for a remote viewer: your unsaved document could not be saved.</source>
        <translation>Le tableau n&apos;a pas été vidé pour un spectateur distant&#xa0;: votre document non enregistré n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The board was changed by a remote viewer. Your unsaved document was saved to:
%1</source>
        <translation>Le tableau a été modifié par un spectateur distant. Votre document non enregistré a été enregistré dans&#xa0;:
%1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be fetched: %1</source>
        <translation>Un document demandé par un spectateur distant n&apos;a pas pu être récupéré&#xa0;: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be found: %1</source>
        <translation>Le document demandé par un spectateur à distance est introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>Le document demandé par un spectateur à distance n&apos;a pas pu être ouvert&#xa0;: %1
%2</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
It is protected by a password: open it on the board to give its password.</source>
        <translation>Le document demandé par un spectateur à distance n’a pas pu être ouvert&#xa0;: %1
Il est protégé par un mot de passe&#xa0;: ouvrez-le sur le tableau pour saisir son mot de passe.</translation>
    </message>
</context>
<context>
    <name>OrvixMainWindowAccess</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file is not a document the board can open.</source>
        <translation>Le fichier n&apos;est pas un document que le tableau peut ouvrir.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is damaged or not a document.</source>
        <translation>Le fichier est endommagé ou n&apos;est pas un document.</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>Le document demandé par un spectateur à distance n’a pas pu être ouvert&#xa0;: %1
%2</translation>
    </message>
    <message>
        <source>It is protected by a password: open it on the board to give its password.</source>
        <translation>Il est protégé par un mot de passe&#xa0;: ouvrez-le sur le tableau pour saisir son mot de passe.</translation>
    </message>
</context>
<context>
    <name>PageNavigator</name>
    <message>
        <source>Page Navigator</source>
        <translation>Navigateur de pages</translation>
    </message>
</context>
<context>
    <name>PagesDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Adding a new page</source>
        <translation>Ajout d&apos;une nouvelle page</translation>
    </message>
    <message>
        <source>Moving a page</source>
        <translation>Déplacement d&apos;une page</translation>
    </message>
    <message>
        <source>Removing pages</source>
        <translation>Suppression de pages</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Password Protection?</source>
        <translation>Protection par mot de passe&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PhysicalShowClassic</name>
    <message>
        <source>No camera detected!</source>
        <translation>Aucune caméra détectée&#xa0;!</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Visualiseur</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio&#xa0;:</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Pas d&apos;audio</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profils&#xa0;:</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Conteneur</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>Bit rate (Kb):</source>
        <translation>Débit (Kb)&#xa0;:</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>IPS&#xa0;:</translation>
    </message>
    <message>
        <source>Auto add recorded video to document</source>
        <translation>Ajouter automatiquement la vidéo enregistrée au document</translation>
    </message>
    <message>
        <source>Fit video</source>
        <translation>Ajuster la vidéo</translation>
    </message>
    <message>
        <source>Mute audio output</source>
        <translation>Couper la sortie audio</translation>
    </message>
    <message>
        <source>Refresh devices</source>
        <translation>Actualiser les périphériques</translation>
    </message>
    <message>
        <source>Take screen shot</source>
        <translation>Faire une capture d&apos;écran</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>The camera could not be opened.</source>
        <translation>La caméra n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>File access warning. Selected file is in use.
Select different file or close application that is using it.</source>
        <translation>Avertissement d&apos;accès au fichier. Le fichier choisi est en cours d&apos;utilisation.
Choisissez un autre fichier ou fermez l&apos;application qui l&apos;utilise.</translation>
    </message>
    <message>
        <source>The camera could not be recorded into &quot;%1&quot;.
Choose another file or folder.</source>
        <translation>La caméra n&apos;a pas pu être enregistrée dans « %1 ».
Choisissez un autre fichier ou dossier.</translation>
    </message>
    <message>
        <source>The recording did not start: the camera sent nothing to record for 10 seconds.</source>
        <translation>L&apos;enregistrement n&apos;a pas démarré&#xa0;: la caméra n&apos;a rien envoyé à enregistrer pendant 10 secondes.</translation>
    </message>
</context>
<context>
    <name>PositionWidget</name>
    <message>
        <source>Move the menu to the left edge</source>
        <translation>Déplacer le menu vers le bord gauche</translation>
    </message>
    <message>
        <source>Move the menu to the right edge</source>
        <translation>Déplacer le menu vers le bord droit</translation>
    </message>
</context>
<context>
    <name>ProgressBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Le fichier %1 n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>Save not supported for format: PrometheanFormat</source>
        <translation>Enregistrement non pris en charge pour le format&#xa0;: PrometheanFormat</translation>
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
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>Éditeur de propriétés</translation>
    </message>
</context>
<context>
    <name>ProxyAuthDialog</name>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Proxy authentication</source>
        <translation>Authentification du proxy</translation>
    </message>
</context>
<context>
    <name>PullOutWidget</name>
    <message>
        <source>Session Tools</source>
        <translation>Outils de séance</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>Mode bureau</translation>
    </message>
</context>
<context>
    <name>QGraphicsWidget</name>
    <message>
        <source>Series 1</source>
        <translation>Série 1</translation>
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
        <translation>Le fichier %1 n&apos;a pas pu être écrit dans le document.</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Élève %1</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>Error while communicating with server</source>
        <translation>Erreur de communication avec le serveur</translation>
    </message>
    <message>
        <source>Used Dropbox API version is not supported by the server</source>
        <translation>La version de l&apos;API Dropbox utilisée n&apos;est pas prise en charge par le serveur</translation>
    </message>
    <message>
        <source>Used authentication method is not supported</source>
        <translation>La méthode d&apos;authentification utilisée n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>Received an unexpected response from the server</source>
        <translation>Réponse inattendue reçue du serveur</translation>
    </message>
    <message>
        <source>The remote server violated the Dropbox REST API protocol by sending wrong data</source>
        <translation>Le serveur distant a enfreint le protocole de l&apos;API REST de Dropbox en envoyant des données erronées</translation>
    </message>
    <message>
        <source>Internal error. The API tried to send with a not supported HTTP Query method</source>
        <translation>Erreur interne. L&apos;API a tenté d&apos;envoyer avec une méthode de requête HTTP non prise en charge</translation>
    </message>
    <message>
        <source>A wrong oAuth request was received by the server (expired time stamp, bad nonce etc.). Dropbox API error 403</source>
        <translation>Le serveur a reçu une requête oAuth erronée (horodatage expiré, nonce incorrect, etc.). Erreur 403 de l&apos;API Dropbox</translation>
    </message>
    <message>
        <source>REST API request used a wrong HTTP method. Dropbox API error 405</source>
        <translation>La requête de l&apos;API REST a utilisé une mauvaise méthode HTTP. Erreur 405 de l&apos;API Dropbox</translation>
    </message>
    <message>
        <source>Maximum amount of requests was exceeded. Dropbox API error 503</source>
        <translation>Le nombre maximal de requêtes a été dépassé. Erreur 503 de l&apos;API Dropbox</translation>
    </message>
    <message>
        <source>User exceeded his or her storage quota. Dropbox API error 507</source>
        <translation>L&apos;utilisateur a dépassé son quota de stockage. Erreur 507 de l&apos;API Dropbox</translation>
    </message>
    <message>
        <source>Access token has expired. Dropbox API error 401</source>
        <translation>Le jeton d&apos;accès a expiré. Erreur 401 de l&apos;API Dropbox</translation>
    </message>
    <message>
        <source>Unhandled error occured</source>
        <translation>Une erreur non gérée s&apos;est produite</translation>
    </message>
    <message>
        <source>Screen capture is not available under Wayland.</source>
        <translation>La capture d&apos;écran n&apos;est pas disponible sous Wayland.</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>Charger un thème</translation>
    </message>
    <message>
        <source>Page %1 could not be written as SMART Notebook: it would not open again. The previous file was kept.</source>
        <translation>La page %1 n’a pas pu être enregistrée au format SMART Notebook&#xa0;: elle ne pourrait plus être ouverte. Le fichier précédent a été conservé.</translation>
    </message>
</context>
<context>
    <name>ResourceBankDialog</name>
    <message>
        <source>Resource Items</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add directory to favourite.&lt;/p&gt;&lt;p&gt;Only directory with files supported by application can be added.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ajouter le dossier aux favoris.&lt;/p&gt;&lt;p&gt;Seuls les dossiers contenant des fichiers pris en charge par l&apos;application peuvent être ajoutés.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select file and click confirmation button afterwards to copy files to user library.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choisissez un fichier puis cliquez sur le bouton de confirmation pour copier les fichiers dans la bibliothèque de l&apos;utilisateur.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Insert selected files to document (same as drag anddrop)</source>
        <translation>Insérer les fichiers choisis dans le document (comme un glisser-déposer)</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mon ordinateur</translation>
    </message>
    <message>
        <source>My Items</source>
        <translation>Mes éléments</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>À distance</translation>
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
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>The file %1 could not be copied into the resource bank.</source>
        <translation>Le fichier %1 n&apos;a pas pu être copié dans la banque de ressources.</translation>
    </message>
    <message>
        <source>Export Resource Kit</source>
        <translation>Exporter un kit de ressources</translation>
    </message>
    <message>
        <source>Import Resource Kit</source>
        <translation>Importer un kit de ressources</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>Le nom du dossier ne peut pas être vide</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Nom de dossier non valide</translation>
    </message>
    <message>
        <source>Folder could not be created</source>
        <translation>Le dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Folder already exists</source>
        <translation>Le dossier existe déjà</translation>
    </message>
    <message>
        <source>Folder could not be renamed</source>
        <translation>Le dossier n&apos;a pas pu être renommé</translation>
    </message>
    <message>
        <source>Folder could not be deleted</source>
        <translation>Le dossier n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <source>Unable to connect to the database...</source>
        <translation>Impossible de se connecter à la base de données...</translation>
    </message>
    <message>
        <source>Please check the installation</source>
        <translation>Veuillez vérifier l&apos;installation</translation>
    </message>
    <message>
        <source>Items found: </source>
        <translation>Éléments trouvés&#xa0;: </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Échec de l&apos;autorisation</translation>
    </message>
    <message>
        <source>Do you want remove the folder &apos;%1&apos;?</source>
        <translation>Voulez-vous supprimer le dossier « %1 »&#xa0;?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Keep the resource bank open</source>
        <translation>Garder la banque de ressources ouverte</translation>
    </message>
</context>
<context>
    <name>RestoreUiScaleDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>The UI scale has been changed.
Do you want to accept the changes?</source>
        <translation>L&apos;échelle de l&apos;interface a été modifiée.
Voulez-vous accepter les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>The previous settings will be restored in</source>
        <translation>Les réglages précédents seront restaurés dans</translation>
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
        <translation>SMART Exchange est injoignable</translation>
    </message>
</context>
<context>
    <name>STT</name>
    <message>
        <source>The speech model is missing: %1</source>
        <translation>Le modèle vocal est manquant&#xa0;: %1</translation>
    </message>
    <message>
        <source>The speech engine refused its settings.</source>
        <translation>Le moteur vocal a refusé ses réglages.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>Le modèle vocal n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>The speech engine could not be loaded.</source>
        <translation>Le moteur vocal n&apos;a pas pu être chargé.</translation>
    </message>
</context>
<context>
    <name>STTWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Speech To Text</source>
        <translation>Parole en texte</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>STT Error</source>
        <translation>Erreur de reconnaissance vocale</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Aucun microphone trouvé</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Le nom est trop long.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Save notes</source>
        <translation>Enregistrer les notes</translation>
    </message>
    <message>
        <source>Include document notes in file.</source>
        <translation>Inclure les notes du document dans le fichier.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>SaveImageDialog</name>
    <message>
        <source>Save as image</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Output path:</source>
        <translation>Chemin de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>File name prefix:</source>
        <translation>Préfixe du nom de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify output file name prefix. Final file name is composed base on prefix_pageNumber.extension i.e. example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Indiquez le préfixe du nom des fichiers de sortie. Le nom final est composé sous la forme préfixe_numéroDePage.extension, par ex. example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Nom du fichier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Tailles&#xa0;:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the start of the names of pages saved as pictures: file_0.jpg, file_1.jpg</comment>
        <translation>fichier</translation>
    </message>
</context>
<context>
    <name>ScreenCamera</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>ScreenCamera</source>
        <translation>Caméra d&apos;écran</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil&#xa0;:</translation>
    </message>
    <message>
        <source>Audio: </source>
        <translation>Audio&#xa0;: </translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>IPS&#xa0;:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Afficher les options avancées</translation>
    </message>
    <message>
        <source>Source rectangle</source>
        <translation>Rectangle source</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Output resolution</source>
        <translation>Résolution de sortie</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Select the screen area to record</source>
        <translation>Choisissez la zone de l&apos;écran à enregistrer</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Conteneur</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>Bit rate (Kb):</source>
        <translation>Débit (Kb)&#xa0;:</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Basics</source>
        <translation>Essentiel</translation>
    </message>
    <message>
        <source>Move to basics settings</source>
        <translation>Aller aux réglages essentiels</translation>
    </message>
    <message>
        <source>No screen recorder is available: ffmpeg is not installed.</source>
        <translation>Aucun enregistreur d&apos;écran disponible&#xa0;: ffmpeg n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Screen recording needs an X11 display.</source>
        <translation>L&apos;enregistrement de l&apos;écran nécessite un affichage X11.</translation>
    </message>
    <message>
        <source>Recording error. </source>
        <translation>Erreur d&apos;enregistrement. </translation>
    </message>
    <message>
        <source>Resolution info</source>
        <translation>Informations de résolution</translation>
    </message>
    <message>
        <source>Maximum resolutions:
</source>
        <translation>Résolutions maximales&#xa0;:
</translation>
    </message>
</context>
<context>
    <name>ScreenCameraRecorder</name>
    <message>
        <source>FFMPEG cannot be found
Please reinstall the appliaction to fix the problem</source>
        <translation>FFMPEG est introuvable
Veuillez réinstaller l&apos;application pour corriger le problème</translation>
    </message>
    <message>
        <source>Unable to find capture video device..</source>
        <translation>Impossible de trouver le périphérique de capture vidéo.</translation>
    </message>
    <message>
        <source>Unable to find codec. Check installation.</source>
        <translation>Codec introuvable. Vérifiez l&apos;installation.</translation>
    </message>
    <message>
        <source>Unable to start, internal error..</source>
        <translation>Démarrage impossible, erreur interne.</translation>
    </message>
    <message>
        <source>The file %1 already exists. It was kept, and nothing was recorded.</source>
        <translation>Le fichier %1 existe déjà. Il a été conservé et rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The encoder stopped unexpectedly.</source>
        <translation>L&apos;encodeur s&apos;est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>L&apos;encodeur s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>No video was written to %1.</source>
        <translation>Aucune vidéo n&apos;a été écrite dans %1.</translation>
    </message>
</context>
<context>
    <name>ScreenDetection</name>
    <message>
        <source>Screen %1</source>
        <translation>Écran %1</translation>
    </message>
</context>
<context>
    <name>ScreenWrap</name>
    <message>
        <source>Select image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>L&apos;image n&apos;a pas pu être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Rideau</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
</context>
<context>
    <name>SelectDefaultColorsWidget</name>
    <message>
        <source>Colour Settings</source>
        <translation>Réglages des couleurs</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Vote</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Ajouter une note</translation>
    </message>
</context>
<context>
    <name>SessionCustomTools</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Paramètres&#xa0;:</translation>
    </message>
    <message>
        <source>Work Path:</source>
        <translation>Dossier de travail&#xa0;:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>Vérifier l&apos;application</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>« %1 » n&apos;est pas un programme exécutable. Veuillez choisir un fichier exécutable.</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Le nom ne peut pas être vide</translation>
    </message>
    <message>
        <source>Path cannot be empty</source>
        <translation>Le chemin ne peut pas être vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used in a name, path, parameter, work path or remark</source>
        <translation>« %1 » ne peut pas figurer dans un nom, un chemin, un paramètre, un dossier de travail ou une remarque</translation>
    </message>
    <message>
        <source>No program has been added yet. Press &quot;Show&quot;, choose the program&apos;s file with &quot;Choose File&quot; and press &quot;Save&quot;.</source>
        <translation>Aucun programme n&apos;a encore été ajouté. Appuyez sur « Afficher », choisissez le fichier du programme avec « Choisir un fichier » puis appuyez sur « Enregistrer ».</translation>
    </message>
</context>
<context>
    <name>SessionPresentationTools</name>
    <message>
        <source>Magnifier</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Rideau</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Screen Camera</source>
        <translation>Caméra d&apos;écran</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Visualiseur</translation>
    </message>
    <message>
        <source>Page Replay</source>
        <translation>Relecture de la page</translation>
    </message>
    <message>
        <source>Board in Board</source>
        <translation>Tableau dans le tableau</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Inkform</source>
        <translation>Inkform</translation>
    </message>
    <message>
        <source>Quick Pen</source>
        <translation>Stylo rapide</translation>
    </message>
    <message>
        <source>Mandala</source>
        <translation>Mandala</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>OCR d&apos;image</translation>
    </message>
    <message>
        <source>Web View</source>
        <translation>Vue web</translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation>Écran partagé</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diaporama</translation>
    </message>
</context>
<context>
    <name>SessionSubjects</name>
    <message>
        <source>Maths</source>
        <translation>Mathématiques</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Géographie</translation>
    </message>
    <message>
        <source>Function Graph</source>
        <translation>Graphe de fonction</translation>
    </message>
    <message>
        <source>x/y Axis</source>
        <translation>Axes x/y</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>Reconnaissance de formules</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Teaching Clock</source>
        <translation>Horloge pédagogique</translation>
    </message>
    <message>
        <source>45 Set Square</source>
        <translation>Équerre 45°</translation>
    </message>
    <message>
        <source>30/60 Set Square</source>
        <translation>Équerre 30/60°</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Rapporteur</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Compas</translation>
    </message>
    <message>
        <source>Protractor 180/360</source>
        <translation>Rapporteur 180/360</translation>
    </message>
    <message>
        <source>Geo Protractor</source>
        <translation>Rapporteur géo</translation>
    </message>
</context>
<context>
    <name>SessionThemes</name>
    <message>
        <source>Solid Colour</source>
        <translation>Couleur unie</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>Spot Shadow</source>
        <translation>Ombre ponctuelle</translation>
    </message>
    <message>
        <source>Lined</source>
        <translation>Ligné</translation>
    </message>
    <message>
        <source>Patterned</source>
        <translation>À motifs</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
</context>
<context>
    <name>SessionToolsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Session Tools</source>
        <translation>Outils de séance</translation>
    </message>
    <message>
        <source>Background
Themes</source>
        <translation>Thèmes
d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Subjects
 </source>
        <translation>Matières
 </translation>
    </message>
    <message>
        <source>Presentation
Tools</source>
        <translation>Outils de
présentation</translation>
    </message>
    <message>
        <source>External
Apps</source>
        <translation>Applications
externes</translation>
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
        <translation>Lavis</translation>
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
    <message>
        <source>Office Documents</source>
        <translation>Documents Office</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Formats vidéo</translation>
    </message>
    <message>
        <source>Sound formats</source>
        <translation>Formats audio</translation>
    </message>
    <message>
        <source>All supported</source>
        <translation>Tous les formats pris en charge</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Interactive White Board</source>
        <translation>Tableau blanc interactif</translation>
    </message>
    <message>
        <source>Promethean [experimental]</source>
        <translation>Promethean [expérimental]</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>The slide show did not start: no page has a delay of one second or more.</source>
        <translation>Le diaporama n&apos;a pas démarré&#xa0;: aucune page n&apos;a un délai d&apos;une seconde ou plus.</translation>
    </message>
    <message>
        <source>Slide show: tap for the next page; hold a finger still for a second or press Esc to stop.</source>
        <translation>Diaporama&#xa0;: touchez pour la page suivante&#xa0;; gardez un doigt immobile une seconde ou appuyez sur Échap pour arrêter.</translation>
    </message>
</context>
<context>
    <name>SlideShowWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Delay (sec)</source>
        <translation>Délai (s)</translation>
    </message>
    <message>
        <source>Delay (sec):</source>
        <translation>Délai (s)&#xa0;:</translation>
    </message>
    <message>
        <source>Apply to all pages</source>
        <translation>Appliquer à toutes les pages</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>SmartAnimationSettingsForm</name>
    <message>
        <source>Object animation settings</source>
        <translation>Réglages d&apos;animation de l&apos;objet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>Aucun type</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Apparition en fondu</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Disparition en fondu</translation>
    </message>
    <message>
        <source>Axis flip</source>
        <translation>Retournement d&apos;axe</translation>
    </message>
    <message>
        <source>Fly in</source>
        <translation>Entrée en vol</translation>
    </message>
    <message>
        <source>Fly out</source>
        <translation>Sortie en vol</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Rétrécir</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>No direction</source>
        <translation>Aucune direction</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Until clicked</source>
        <translation>Jusqu&apos;au clic</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>Deux fois</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5 fois</translation>
    </message>
    <message>
        <source>10 times</source>
        <translation>10 fois</translation>
    </message>
    <message>
        <source>Indefinitely</source>
        <translation>Indéfiniment</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Page entry</source>
        <translation>Arrivée sur la page</translation>
    </message>
    <message>
        <source>Middle horizontal</source>
        <translation>Milieu horizontal</translation>
    </message>
    <message>
        <source>Middle vertical</source>
        <translation>Milieu vertical</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bord gauche</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Bord droit</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Bord supérieur</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Bord inférieur</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
</context>
<context>
    <name>SmartFile</name>
    <message>
        <source>%1 cannot be opened: it is no SMART Notebook file or it is damaged.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: ce n&apos;est pas un fichier SMART Notebook ou il est endommagé.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is too large.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: son manifeste est trop grand.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest &quot;%2&quot; is missing or damaged.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: son manifeste « %2 » manque ou est endommagé.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is damaged (%2).</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: son manifeste est endommagé (%2).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>%1 ne contient aucune page.</translation>
    </message>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit dans le document.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: none of the pages it names is in the file.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: aucune des pages qu&apos;il cite ne se trouve dans le fichier.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: these pages are missing from the file and were left out: %2</source>
        <translation>%1&#xa0;: ces pages manquent dans le fichier et ont été omises&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SplitScreenSettings</name>
    <message>
        <source>SplitScreen Settings</source>
        <translation>Réglages de l&apos;écran partagé</translation>
    </message>
    <message>
        <source>Operation mode:</source>
        <translation>Mode de fonctionnement&#xa0;:</translation>
    </message>
    <message>
        <source>Require application restart.</source>
        <translation>Nécessite un redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Window Mode</source>
        <translation>Mode fenêtré</translation>
    </message>
</context>
<context>
    <name>SplitViewController</name>
    <message>
        <source>Object state has changed</source>
        <translation>L&apos;état de l&apos;objet a changé</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>Identification impossible.</translation>
    </message>
    <message>
        <source>Objects have been removed</source>
        <translation>Des objets ont été supprimés</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Spotlight</source>
        <translation>Projecteur</translation>
    </message>
</context>
<context>
    <name>SqlCollectionWidget</name>
    <message>
        <source>The database files may be out of date - </source>
        <translation>Les fichiers de la base de données sont peut-être obsolètes - </translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>Voulez-vous les mettre à jour&#xa0;?</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter title to search (if none available, uses media name)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saisissez le titre à rechercher (s&apos;il n&apos;y en a pas, le nom du média est utilisé)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Creator</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter author&apos;s name to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saisissez le nom de l&apos;auteur à rechercher&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Subject keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter a comma separated list of keywords to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saisissez une liste de mots-clés séparés par des virgules&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Trouvés&#xa0;:</translation>
    </message>
    <message>
        <source>No objects selected...</source>
        <translation>Aucun objet sélectionné...</translation>
    </message>
    <message>
        <source>The collection item &quot;%1&quot; was not placed: its file is missing or lies outside the collections folder.</source>
        <translation>L&apos;élément de collection « %1 » n&apos;a pas été placé&#xa0;: son fichier manque ou se trouve hors du dossier des collections.</translation>
    </message>
</context>
<context>
    <name>StrokesRecognizer</name>
    <message>
        <source>Error: unable to find recognizer. Recognition for current language not installed.</source>
        <translation>Erreur&#xa0;: module de reconnaissance introuvable. La reconnaissance pour la langue actuelle n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Error: unable to create strokes object</source>
        <translation>Erreur&#xa0;: impossible de créer l&apos;objet des traits</translation>
    </message>
    <message>
        <source>Error: unable to recognize text</source>
        <translation>Erreur&#xa0;: impossible de reconnaître le texte</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>A table in this document is damaged; its cells were kept.</source>
        <translation>Un tableau de ce document est endommagé&#xa0;; ses cellules ont été conservées.</translation>
    </message>
</context>
<context>
    <name>TableCell</name>
    <message>
        <source>Add column</source>
        <translation>Ajouter une colonne</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Split 2x2</source>
        <translation>Diviser en 2x2</translation>
    </message>
    <message>
        <source>Remove cell</source>
        <translation>Supprimer la cellule</translation>
    </message>
    <message>
        <source>Unshade</source>
        <translation>Découvrir</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Table cell support only single object.
Group selected objects and try again.</source>
        <translation>Une cellule de tableau ne peut contenir qu&apos;un seul objet.
Groupez les objets choisis et réessayez.</translation>
    </message>
</context>
<context>
    <name>TableConfig</name>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>Créer le tableau</translation>
    </message>
</context>
<context>
    <name>TavrinFile</name>
    <message>
        <source>The page description of %1 is damaged (line %2: %3).</source>
        <translation>La description de page de %1 est endommagée (ligne %2&#xa0;: %3).</translation>
    </message>
    <message>
        <source>The document %1 holds no pages.</source>
        <translation>Le document %1 ne contient aucune page.</translation>
    </message>
    <message>
        <source>The document %1 has %2 pages; a document can hold at most %3.</source>
        <translation>Le document %1 a %2 pages&#xa0;; un document peut en contenir au plus %3.</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document.</source>
        <translation>Le fichier multimédia %1 ne peut pas être intégré au document.</translation>
    </message>
    <message>
        <source>The document %1 is damaged and cannot be opened.</source>
        <translation>Le document %1 est endommagé et ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Unable to open file %1 for reading</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en lecture</translation>
    </message>
    <message>
        <source>%1 is not a Tavrin document, or it is damaged.</source>
        <translation>%1 n&apos;est pas un document Tavrin ou est endommagé.</translation>
    </message>
    <message>
        <source>The protected document %1 is damaged: its content cannot be decrypted.</source>
        <translation>Le document protégé %1 est endommagé&#xa0;: son contenu ne peut pas être déchiffré.</translation>
    </message>
    <message>
        <source>The document %1 is damaged: it holds no page description.</source>
        <translation>Le document %1 est endommagé&#xa0;: il ne contient aucune description de page.</translation>
    </message>
    <message>
        <source>The document %1 is too large to open: its content would unpack to more than any lesson holds.</source>
        <translation>Le document %1 est trop grand pour être ouvert&#xa0;: son contenu décompressé dépasserait ce que peut contenir une leçon.</translation>
    </message>
    <message>
        <source>The document %1 cannot be opened: %2</source>
        <translation>Impossible d’ouvrir le document %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>its page description takes %1 MB, and a lesson holds at most %2 MB of it. Pages with fewer objects, or fewer pages, make it smaller.</source>
        <translation>sa description de pages occupe %1 Mo, alors qu’une leçon en contient au plus %2 Mo. Des pages avec moins d’objets, ou moins de pages, la réduisent.</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 Mo)</translation>
    </message>
    <message>
        <source>its content unpacks to %1 MB beyond its file, and a lesson holds at most %2 MB. The largest parts are %3.</source>
        <translation>son contenu décompressé dépasse la taille de son fichier de %1 Mo, alors qu’une leçon admet au plus %2 Mo de plus. Les plus grandes parties sont %3.</translation>
    </message>
    <message>
        <source>The password could not be applied.</source>
        <translation>Le mot de passe n’a pas pu être appliqué.</translation>
    </message>
    <message>
        <source>The lesson %1 was not saved, so that it can still be opened: %2</source>
        <translation>La leçon %1 n’a pas été enregistrée, afin qu’elle puisse encore être ouverte&#xa0;: %2</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document: %2</source>
        <translation>Le fichier multimédia %1 ne peut pas être intégré au document&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Le fichier n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TeachingClock</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>What time is it?</source>
        <translation>Quelle heure est-il&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TextEditUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>The pasted text is too large to be inserted.</source>
        <translation>Le texte collé est trop grand pour être inséré.</translation>
    </message>
</context>
<context>
    <name>TextSearchDialog</name>
    <message>
        <source>Text Search</source>
        <translation>Recherche de texte</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Page %1 text pos: %2x%3</source>
        <translation>Page %1 position du texte&#xa0;: %2x%3</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Theme was reset to default settings.</source>
        <translation>Le thème ne contient pas de section « Icons ».
Le thème a été réinitialisé aux réglages par défaut.</translation>
    </message>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Please load valid theme.</source>
        <translation>Le thème ne contient pas de section « Icons ».
Veuillez charger un thème valide.</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>Charger un thème</translation>
    </message>
    <message>
        <source>Reset theme</source>
        <translation>Réinitialiser le thème</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Count down</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>Compte progressif</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start or pause</source>
        <translation>Démarrer ou mettre en pause</translation>
    </message>
</context>
<context>
    <name>UpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>The application will be closed.
Do you want save the changes?</source>
        <translation>L&apos;application va se fermer.
Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Progress...0%</source>
        <translation>Progression...0%</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Install later</source>
        <translation>Installer plus tard</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Installer maintenant</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>Vous avez la dernière version</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Pas de connexion Internet</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>Recherche de mise à jour</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Update available
Please start update
</source>
        <translation>Mise à jour disponible
Veuillez lancer la mise à jour
</translation>
    </message>
    <message>
        <source>URL problem.</source>
        <translation>Problème d&apos;adresse.</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problème de serveur</translation>
    </message>
    <message>
        <source>Ready to install
Please restart the application</source>
        <translation>Prêt à installer
Veuillez redémarrer l&apos;application</translation>
    </message>
    <message>
        <source>Progress...%1</source>
        <translation>Progression...%1</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>Object animation changed</source>
        <translation>Animation de l&apos;objet modifiée</translation>
    </message>
    <message>
        <source>Changing page background</source>
        <translation>Changement de l&apos;arrière-plan de la page</translation>
    </message>
    <message>
        <source>Object state has changed</source>
        <translation>L&apos;état de l&apos;objet a changé</translation>
    </message>
    <message>
        <source>Nelvora Object change</source>
        <translation>Objet Nelvora modifié</translation>
    </message>
    <message>
        <source>Eraser tool has been used</source>
        <translation>La gomme a été utilisée</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>The format you have chosen does not support transparency.
If you image has a transparent background this will show as black.
Choose another format (e.g PNG) to preserve transparency.</source>
        <translation>Le format choisi ne prend pas en charge la transparence.
Si votre image a un arrière-plan transparent, il apparaîtra en noir.
Choisissez un autre format (par ex. PNG) pour conserver la transparence.</translation>
    </message>
    <message>
        <source>Error: null pixmap!</source>
        <translation>Erreur&#xa0;: image vide&#xa0;!</translation>
    </message>
    <message>
        <source>Error: unable save picture to:</source>
        <translation>Erreur&#xa0;: impossible d&apos;enregistrer l&apos;image dans&#xa0;:</translation>
    </message>
    <message>
        <source>Image slice</source>
        <translation>Découper l&apos;image</translation>
    </message>
    <message>
        <source>The imported pages cannot be stored.</source>
        <translation>Les pages importées ne peuvent pas être stockées.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be read and was left out.</source>
        <translation>La page %1 du document importé ne peut pas être lue et a été omise.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be stored and was left out.</source>
        <translation>La page %1 du document importé ne peut pas être stockée et a été omise.</translation>
    </message>
    <message>
        <source>Taking a picture of the desktop is not available under Wayland.</source>
        <translation>La capture du bureau n&apos;est pas disponible sous Wayland.</translation>
    </message>
    <message>
        <source>Downloading resource</source>
        <translation>Téléchargement de la ressource</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Downloading resource failed</source>
        <translation>Échec du téléchargement de la ressource</translation>
    </message>
    <message>
        <source>Group created</source>
        <translation>Groupe créé</translation>
    </message>
    <message>
        <source>Objects ungrouped</source>
        <translation>Objets dissociés</translation>
    </message>
    <message>
        <source>Recognition error. </source>
        <translation>Erreur de reconnaissance. </translation>
    </message>
    <message>
        <source>Text not recognized.</source>
        <translation>Texte non reconnu.</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>Identification impossible.</translation>
    </message>
    <message>
        <source>This is a vote object, and it can only be edited by a teacher</source>
        <translation>Ceci est un objet de vote&#xa0;; seul un enseignant peut le modifier</translation>
    </message>
    <message>
        <source>The imported document</source>
        <translation>Le document importé</translation>
    </message>
</context>
<context>
    <name>ViewControllerBase</name>
    <message>
        <source>Eraser tool has been used</source>
        <translation>La gomme a été utilisée</translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Message&#xa0;: </translation>
    </message>
</context>
<context>
    <name>WebEngineSandbox</name>
    <message>
        <source>Web pages and the web browser are not available to this user account: the web engine does not run as the administrator (root). Please start the program as an ordinary user.</source>
        <translation>Les pages web et le navigateur web ne sont pas disponibles pour ce compte utilisateur&#xa0;: le moteur web ne fonctionne pas en tant qu’administrateur (root). Veuillez démarrer le programme en tant qu’utilisateur ordinaire.</translation>
    </message>
    <message>
        <source>Web pages and the web browser are not available on this computer: the system does not let the web engine start its protective sandbox (user namespaces are switched off).</source>
        <translation>Les pages web et le navigateur web ne sont pas disponibles sur cet ordinateur&#xa0;: le système ne permet pas au moteur web de démarrer son bac à sable de protection (les espaces de noms utilisateur sont désactivés).</translation>
    </message>
</context>
<context>
    <name>WebScenePages</name>
    <message>
        <source>Web pages are not available</source>
        <translation>Les pages web ne sont pas disponibles</translation>
    </message>
</context>
<context>
    <name>WebViewLoader</name>
    <message>
        <source>The web page cannot be opened: %1</source>
        <translation>La page web ne peut pas être ouverte&#xa0;: %1</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is missing. Please install the program again.</source>
        <translation>Le navigateur web ne peut pas être ouvert&#xa0;: son fichier %1 est manquant. Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Le navigateur web ne peut pas être ouvert&#xa0;: son fichier %1 est endommagé ou n&apos;appartient pas à cette version. Veuillez réinstaller le programme.</translation>
    </message>
</context>
<context>
    <name>WebViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Put a picture of the page on the board</source>
        <translation>Placer une image de la page web sur le tableau</translation>
    </message>
    <message>
        <source>Put a link to the page on the board</source>
        <translation>Placer un lien vers la page web sur le tableau</translation>
    </message>
    <message>
        <source>Error, url is empty</source>
        <translation>Erreur, l&apos;adresse est vide</translation>
    </message>
    <message>
        <source>Opening: %1</source>
        <translation>Ouverture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Loaded: %1</source>
        <translation>Chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Navigateur web</translation>
    </message>
</context>
<context>
    <name>WindowDismissal</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>What you entered has not been applied. Close and lose it?</source>
        <translation>Ce que vous avez saisi n’a pas été appliqué. Fermer et le perdre&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ZipWrapperPrivate</name>
    <message>
        <source>The archive cannot be unpacked.</source>
        <translation>L&apos;archive ne peut pas être décompressée.</translation>
    </message>
    <message>
        <source>Extraction error: zip file read error</source>
        <translation>Erreur d&apos;extraction&#xa0;: erreur de lecture du fichier zip</translation>
    </message>
    <message>
        <source>Extraction error: zip file open error</source>
        <translation>Erreur d&apos;extraction&#xa0;: erreur d&apos;ouverture du fichier zip</translation>
    </message>
    <message>
        <source>Extraction error: zip file permission error</source>
        <translation>Erreur d&apos;extraction&#xa0;: erreur d&apos;autorisation du fichier zip</translation>
    </message>
    <message>
        <source>Extraction error: zip file error</source>
        <translation>Erreur d&apos;extraction&#xa0;: erreur du fichier zip</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Application running</source>
        <translation>Application en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Another instance of Tavrin or Nelvora or Nelvora Teacher is already running.</source>
        <translation>Une autre instance de Tavrin, Nelvora ou Nelvora Teacher est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>
Please close the app and try again.</source>
        <translation>
Veuillez fermer l&apos;application et réessayer.</translation>
    </message>
</context>
</TS>
