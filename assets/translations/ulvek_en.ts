<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The help page cannot be opened.</source>
        <translation>The help page cannot be opened.</translation>
    </message>
</context>
<context>
    <name>AppUpdate</name>
    <message>
        <source>Updates are only looked for over a secure connection (HTTPS): %1</source>
        <translation>Updates are only looked for over a secure connection (HTTPS): %1</translation>
    </message>
    <message>
        <source>Please check for an update first.</source>
        <translation>Please check for an update first.</translation>
    </message>
    <message>
        <source>Updates are only downloaded over a secure connection (HTTPS): %1</source>
        <translation>Updates are only downloaded over a secure connection (HTTPS): %1</translation>
    </message>
    <message>
        <source>The update package has a file type that cannot be installed: %1</source>
        <translation>The update package has a file type that cannot be installed: %1</translation>
    </message>
    <message>
        <source>The update cannot be saved in %1.</source>
        <translation>The update cannot be saved in %1.</translation>
    </message>
    <message>
        <source>The update was refused: the downloaded package does not match the checksum the update server gives.</source>
        <translation>The update was refused: the downloaded package does not match the checksum the update server gives.</translation>
    </message>
    <message>
        <source>The update server redirected the download too often.</source>
        <translation>The update server redirected the download too often.</translation>
    </message>
    <message>
        <source>The update server gives no checksum for version %1, so it cannot be installed safely.</source>
        <translation>The update server gives no checksum for version %1, so it cannot be installed safely.</translation>
    </message>
    <message>
        <source>The update package could not be unpacked.</source>
        <translation>The update package could not be unpacked.</translation>
    </message>
    <message>
        <source>The update package holds no installer.</source>
        <translation>The update package holds no installer.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Default drawing properties for</source>
        <translation>Default drawing properties for</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Select Output Directory</translation>
    </message>
    <message>
        <source>Select LibreOffice Directory</source>
        <translation>Select LibreOffice Directory</translation>
    </message>
    <message>
        <source>LibreOffice not present in specified path. Please select another path.</source>
        <translation>LibreOffice not present in specified path. Please select another path.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voice:</translation>
    </message>
    <message>
        <source>Speech Rate:</source>
        <translation>Speech Rate:</translation>
    </message>
    <message>
        <source>Auto save file</source>
        <translation>Auto save file</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Undo Levels</source>
        <translation>Undo Levels</translation>
    </message>
    <message>
        <source>Default Font:</source>
        <translation>Default Font:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Font Colour:</source>
        <translation>Font Colour:</translation>
    </message>
    <message>
        <source>Default Fill Colour</source>
        <translation>Default Fill Colour</translation>
    </message>
    <message>
        <source>Default Fill Transparency</source>
        <translation>Default Fill Transparency</translation>
    </message>
    <message>
        <source>Default Line Colour</source>
        <translation>Default Line Colour</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Line Thickness</translation>
    </message>
    <message>
        <source>On Screen Keyboard:</source>
        <translation>On Screen Keyboard:</translation>
    </message>
    <message>
        <source>Default Display:</source>
        <translation>Default Display:</translation>
    </message>
    <message>
        <source>UI Scale</source>
        <translation>UI Scale</translation>
    </message>
    <message>
        <source>Scene zoom factor:</source>
        <translation>Scene zoom factor:</translation>
    </message>
    <message>
        <source>LibreOffice Path:</source>
        <translation>LibreOffice Path:</translation>
    </message>
    <message>
        <source>Recognition languages</source>
        <translation>Recognition languages</translation>
    </message>
    <message>
        <source>Screen capture type</source>
        <translation>Screen capture type</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Frames per second</translation>
    </message>
    <message>
        <source>Buffer size (Mb)</source>
        <translation>Buffer size (Mb)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Client cache (ms)</source>
        <translation>Client cache (ms)</translation>
    </message>
    <message>
        <source>Ffmpeg options</source>
        <translation>Ffmpeg options</translation>
    </message>
    <message>
        <source>Note: The settings above were limited to optimal ranges. Nevertheless, setting them to extreme values may result in unpredictable behaviour of the ScreenShare server. Change them only if you are completely aware of what you&apos;re doing.</source>
        <translation>Note: The settings above were limited to optimal ranges. Nevertheless, setting them to extreme values may result in unpredictable behaviour of the ScreenShare server. Change them only if you are completely aware of what you&apos;re doing.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Very slow</source>
        <translation>Very slow</translation>
    </message>
    <message>
        <source>So slow</source>
        <translation>So slow</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Very soon</source>
        <translation>Very soon</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Always show</translation>
    </message>
    <message>
        <source>Never show</source>
        <translation>Never show</translation>
    </message>
    <message>
        <source>Single Instance Mode</source>
        <translation>Single Instance Mode</translation>
    </message>
    <message>
        <source>Smart Notebook Scaling</source>
        <translation>Smart Notebook Scaling</translation>
    </message>
    <message>
        <source>Start In Desktop Mode</source>
        <translation>Start In Desktop Mode</translation>
    </message>
    <message>
        <source>Start In Windowed Mode</source>
        <translation>Start In Windowed Mode</translation>
    </message>
    <message>
        <source>ModernMenu buttons description</source>
        <translation>ModernMenu buttons description</translation>
    </message>
    <message>
        <source>Classic Mode</source>
        <translation>Classic Mode</translation>
    </message>
    <message>
        <source>Automatic Update</source>
        <translation>Automatic Update</translation>
    </message>
    <message>
        <source>Show Desktop Modern Mode side dock bars</source>
        <translation>Show Desktop Modern Mode side dock bars</translation>
    </message>
    <message>
        <source>Tool Colours - Lined Menu</source>
        <translation>Tool Colours - Lined Menu</translation>
    </message>
    <message>
        <source>Visible Collection/Remote RB entry</source>
        <translation>Visible Collection/Remote RB entry</translation>
    </message>
    <message>
        <source>Toggle visibility of Collection / Remote entries in ResourceBank</source>
        <translation>Toggle visibility of Collection / Remote entries in ResourceBank</translation>
    </message>
    <message>
        <source>Current as default background</source>
        <translation>Current as default background</translation>
    </message>
    <message>
        <source>Fill Tool fills shapes</source>
        <translation>Fill Tool fills shapes</translation>
    </message>
    <message>
        <source>Gestures support</source>
        <translation>Gestures support</translation>
    </message>
    <message>
        <source>Auto hide modern tool dialogs</source>
        <translation>Auto hide modern tool dialogs</translation>
    </message>
    <message>
        <source>Hard Pen</source>
        <translation>Hard Pen</translation>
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
        <source>Paintbrush</source>
        <translation>Paintbrush</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Chinese Brush</translation>
    </message>
    <message>
        <source>LaserPen</source>
        <translation>LaserPen</translation>
    </message>
    <message>
        <source>MagicPen</source>
        <translation>MagicPen</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Texture Pen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <translation>Autosave
Please wait...</translation>
    </message>
</context>
<context>
    <name>BDocument</name>
    <message>
        <source>Changing current page</source>
        <translation>Changing current page</translation>
    </message>
</context>
<context>
    <name>BDocumentManager</name>
    <message>
        <source>%1 cannot be opened: its format is not supported.</source>
        <translation>%1 cannot be opened: its format is not supported.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This file is encrypted. Enter password:</source>
        <translation>This file is encrypted. Enter password:</translation>
    </message>
    <message>
        <source>%1 was not opened: it is protected by a password.</source>
        <translation>%1 was not opened: it is protected by a password.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 cannot be saved: its format is not supported.</source>
        <translation>%1 cannot be saved: its format is not supported.</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>Saving error: </translation>
    </message>
</context>
<context>
    <name>BImage</name>
    <message>
        <source>Picture not loaded</source>
        <translation>Picture not loaded</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read and was removed from the page.</source>
        <translation>The picture &quot;%1&quot; could not be read and was removed from the page.</translation>
    </message>
</context>
<context>
    <name>BMultimedia</name>
    <message>
        <source>Media not played</source>
        <translation>Media not played</translation>
    </message>
    <message>
        <source>Audio and video cannot be played: the media library could not be loaded.</source>
        <translation>Audio and video cannot be played: the media library could not be loaded.</translation>
    </message>
</context>
<context>
    <name>BZipReader</name>
    <message>
        <source>Entry &quot;%1&quot; has an absolute path.</source>
        <translation>Entry &quot;%1&quot; has an absolute path.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; points outside the destination folder.</source>
        <translation>Entry &quot;%1&quot; points outside the destination folder.</translation>
    </message>
    <message>
        <source>The archive has no entry &quot;%1&quot;.</source>
        <translation>The archive has no entry &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is too large to be read into memory.</source>
        <translation>Entry &quot;%1&quot; is too large to be read into memory.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>The archive cannot be read.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>The archive holds more than %1 entries.</translation>
    </message>
    <message>
        <source>Entry %1 has no usable name.</source>
        <translation>Entry %1 has no usable name.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a format that is not supported.</source>
        <translation>Entry &quot;%1&quot; has a format that is not supported.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is a link; links are not extracted.</source>
        <translation>Entry &quot;%1&quot; is a link; links are not extracted.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has no usable name.</source>
        <translation>Entry &quot;%1&quot; has no usable name.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than 4 GiB.</source>
        <translation>The archive would unpack to more than 4 GiB.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>The folder &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; would be written through a link.</source>
        <translation>Entry &quot;%1&quot; would be written through a link.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>The file &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked all that one document may.</source>
        <translation>Entry &quot;%1&quot; is left out: the document has unpacked all that one document may.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than one document may.</source>
        <translation>The archive would unpack to more than one document may.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is left out: the document has unpacked as many files as one document may.</source>
        <translation>Entry &quot;%1&quot; is left out: the document has unpacked as many files as one document may.</translation>
    </message>
</context>
<context>
    <name>BZipReaderPrivate</name>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>The archive cannot be opened.</translation>
    </message>
    <message>
        <source>The archive cannot be read.</source>
        <translation>The archive cannot be read.</translation>
    </message>
    <message>
        <source>The archive is damaged or incomplete.</source>
        <translation>The archive is damaged or incomplete.</translation>
    </message>
    <message>
        <source>The file is not a zip archive.</source>
        <translation>The file is not a zip archive.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>The archive holds more than %1 entries.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; needs a newer zip version to be extracted.</source>
        <translation>Entry &quot;%1&quot; needs a newer zip version to be extracted.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is encrypted.</source>
        <translation>Entry &quot;%1&quot; is encrypted.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its ZIP64 sizes are missing.</source>
        <translation>Entry &quot;%1&quot; is damaged: its ZIP64 sizes are missing.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; claims a size that its data cannot hold.</source>
        <translation>Entry &quot;%1&quot; claims a size that its data cannot hold.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its sizes do not agree.</source>
        <translation>Entry &quot;%1&quot; is damaged: its sizes do not agree.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; uses an unsupported compression method (%2).</source>
        <translation>Entry &quot;%1&quot; uses an unsupported compression method (%2).</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its header was not found.</source>
        <translation>Entry &quot;%1&quot; is damaged: its header was not found.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers do not agree.</source>
        <translation>Entry &quot;%1&quot; is damaged: its headers do not agree.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its size does not match.</source>
        <translation>Entry &quot;%1&quot; is damaged: its size does not match.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its CRC-32 does not match.</source>
        <translation>Entry &quot;%1&quot; is damaged: its CRC-32 does not match.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data end early.</source>
        <translation>Entry &quot;%1&quot; is damaged: its data end early.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be written.</source>
        <translation>Entry &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; could not be unpacked.</source>
        <translation>Entry &quot;%1&quot; could not be unpacked.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its data cannot be unpacked.</source>
        <translation>Entry &quot;%1&quot; is damaged: its data cannot be unpacked.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: it is larger than its recorded size.</source>
        <translation>Entry &quot;%1&quot; is damaged: it is larger than its recorded size.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different compression methods.</source>
        <translation>The archive is refused: the headers of entry &quot;%1&quot; give different compression methods.</translation>
    </message>
    <message>
        <source>The archive is refused: the headers of entry &quot;%1&quot; give different sizes.</source>
        <translation>The archive is refused: the headers of entry &quot;%1&quot; give different sizes.</translation>
    </message>
    <message>
        <source>The archive is refused: entries &quot;%1&quot; and &quot;%2&quot; share their stored data.</source>
        <translation>The archive is refused: entries &quot;%1&quot; and &quot;%2&quot; share their stored data.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different names.</source>
        <translation>Entry &quot;%1&quot; is damaged: its headers give different names.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; is damaged: its headers give different sizes.</source>
        <translation>Entry &quot;%1&quot; is damaged: its headers give different sizes.</translation>
    </message>
</context>
<context>
    <name>BZipWriter</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>&quot;%1&quot; cannot be opened.</translation>
    </message>
</context>
<context>
    <name>BZipWriterPrivate</name>
    <message>
        <source>The archive is not open for writing.</source>
        <translation>The archive is not open for writing.</translation>
    </message>
    <message>
        <source>A zip archive cannot hold more than %1 entries; &quot;%2&quot; was not added.</source>
        <translation>A zip archive cannot hold more than %1 entries; &quot;%2&quot; was not added.</translation>
    </message>
    <message>
        <source>The archive has reached 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>The archive has reached 4 GiB; &quot;%1&quot; was not added.</translation>
    </message>
    <message>
        <source>The archive cannot be written.</source>
        <translation>The archive cannot be written.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than a zip entry can hold (4 GiB).</source>
        <translation>&quot;%1&quot; is larger than a zip entry can hold (4 GiB).</translation>
    </message>
    <message>
        <source>The archive directory is full; &quot;%1&quot; was not added.</source>
        <translation>The archive directory is full; &quot;%1&quot; was not added.</translation>
    </message>
    <message>
        <source>The archive would grow past 4 GiB; &quot;%1&quot; was not added.</source>
        <translation>The archive would grow past 4 GiB; &quot;%1&quot; was not added.</translation>
    </message>
    <message>
        <source>The data for the archive could not be read.</source>
        <translation>The data for the archive could not be read.</translation>
    </message>
    <message>
        <source>An entry is larger than a zip entry can hold (4 GiB).</source>
        <translation>An entry is larger than a zip entry can hold (4 GiB).</translation>
    </message>
    <message>
        <source>The archive directory could not be written.</source>
        <translation>The archive directory could not be written.</translation>
    </message>
</context>
<context>
    <name>BlackScreen</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Screen Message:</source>
        <translation>Screen Message:</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Black Screen</translation>
    </message>
</context>
<context>
    <name>BoardInBoard</name>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>The notebook could not be saved: %1</source>
        <translation>The notebook could not be saved: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>The notes file could not be read: %1</translation>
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
        <translation>Select</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anchor</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Copy to document</source>
        <translation>Copy to document</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>A chart in this document is damaged and is shown as far as it could be read.</source>
        <translation>A chart in this document is damaged and is shown as far as it could be read.</translation>
    </message>
</context>
<context>
    <name>ChartConfig</name>
    <message>
        <source>Chart settings</source>
        <translation>Chart settings</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Chart data entry</source>
        <translation>Chart data entry</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation>Chart data</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bubbles</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Pie chart border</source>
        <translation>Pie chart border</translation>
    </message>
    <message>
        <source>Flat pie chart</source>
        <translation>Flat pie chart</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Select Colour</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Role</translation>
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
        <translation>Server error</translation>
    </message>
</context>
<context>
    <name>ClassicAppMenu</name>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>Show Property Editor</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>Copy To Document</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Pen width</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Pen colour</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>Bring Item To Front</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>Bring Item To Top</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>Send Item To Bottom</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>Send Item To Back</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Vertical Center</source>
        <translation>Vertical Center</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Horizontal Center</source>
        <translation>Horizontal Center</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Vote settings</source>
        <translation>Vote settings</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Edit hyperlink</source>
        <translation>Edit hyperlink</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Read Aloud</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>Inscribed Circle</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>Set As Background</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Mirrored</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>Recognize handwriting</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>Image Ocr</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>Image Slice</translation>
    </message>
</context>
<context>
    <name>ClassicMenu</name>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Confirm delete this page?</source>
        <translation>Confirm delete this page?</translation>
    </message>
    <message>
        <source>Removing a page</source>
        <translation>Removing a page</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>Check colour</translation>
    </message>
    <message>
        <source>External Apps List</source>
        <translation>External Apps List</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ScreenShare</source>
        <translation>ScreenShare</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>New Page</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Context Menu</translation>
    </message>
    <message>
        <source>Floating Menu</source>
        <translation>Floating Menu</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Roam</source>
        <translation>Roam</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Pens</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>3D Shape</source>
        <translation>3D Shape</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>Resource Bank</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Scratch Card</source>
        <translation>Scratch Card</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Border Fill</source>
        <translation>Border Fill</translation>
    </message>
    <message>
        <source>Math Tools</source>
        <translation>Math Tools</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>External Apps</source>
        <translation>External Apps</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>Desktop Mode</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Print Current Page</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save Pptx</source>
        <translation>Save Pptx</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zoom area</source>
        <translation>Zoom area</translation>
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
        <translation>Video</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Background Colour</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Background Image</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Clear Background</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>Triangle 30</source>
        <translation>Triangle 30</translation>
    </message>
    <message>
        <source>Triangle 45</source>
        <translation>Triangle 45</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Protractor</translation>
    </message>
    <message>
        <source>GeoProtractor</source>
        <translation>GeoProtractor</translation>
    </message>
    <message>
        <source>Compasses</source>
        <translation>Compasses</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Math Formula</source>
        <translation>Math Formula</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>Coordinate System</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Black Screen</translation>
    </message>
    <message>
        <source>Full Screen Edit</source>
        <translation>Full Screen Edit</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Screen Capture</translation>
    </message>
    <message>
        <source>Screen Record</source>
        <translation>Screen Record</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Visualiser</translation>
    </message>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>On-Screen Keyboard</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Screen Wrap</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Page Replay</source>
        <translation>Page Replay</translation>
    </message>
    <message>
        <source>Board In Board</source>
        <translation>Board In Board</translation>
    </message>
    <message>
        <source>ImageOcr</source>
        <translation>ImageOcr</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Magic Pencil</source>
        <translation>Magic Pencil</translation>
    </message>
    <message>
        <source>Point to Point</source>
        <translation>Point to Point</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>Soft Brush</source>
        <translation>Soft Brush</translation>
    </message>
    <message>
        <source>Calligraphic Pen</source>
        <translation>Calligraphic Pen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogram</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapezoidal</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Right Triangle</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Pentacle</source>
        <translation>Pentacle</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentagon</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>Graphic Recognition</source>
        <translation>Graphic Recognition</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Roundtable</source>
        <translation>Roundtable</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Three Pyramid</source>
        <translation>Three Pyramid</translation>
    </message>
    <message>
        <source>Four Pyramid</source>
        <translation>Four Pyramid</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hemisphere</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>Dihedral</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Big</translation>
    </message>
    <message>
        <source>Ellipse Eraser</source>
        <translation>Ellipse Eraser</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>Object Eraser</translation>
    </message>
    <message>
        <source>Page Eraser</source>
        <translation>Page Eraser</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>Handwriting</translation>
    </message>
    <message>
        <source>SpeechToText</source>
        <translation>SpeechToText</translation>
    </message>
    <message>
        <source>Scratch Card Area</source>
        <translation>Scratch Card Area</translation>
    </message>
    <message>
        <source>Scratch Card Brush</source>
        <translation>Scratch Card Brush</translation>
    </message>
    <message>
        <source>Application Mode</source>
        <translation>Application Mode</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>Close Application</translation>
    </message>
    <message>
        <source>Protractor180360</source>
        <translation>Protractor180360</translation>
    </message>
    <message>
        <source>Exhibition Stand</source>
        <translation>Exhibition Stand</translation>
    </message>
    <message>
        <source>No program has been added yet. Add one with &quot;External Apps List&quot; in the system menu.</source>
        <translation>No program has been added yet. Add one with &quot;External Apps List&quot; in the system menu.</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Solid line</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Dashed line</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Dotted line</translation>
    </message>
    <message>
        <source>Dash-dot line</source>
        <translation>Dash-dot line</translation>
    </message>
    <message>
        <source>Dash-dot-dot line</source>
        <translation>Dash-dot-dot line</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Parallel lines</source>
        <translation>Parallel lines</translation>
    </message>
    <message>
        <source>Wavy line</source>
        <translation>Wavy line</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>Line segment</source>
        <translation>Line segment</translation>
    </message>
    <message>
        <source>Rubber band</source>
        <translation>Rubber band</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Earlier items</source>
        <translation>Earlier items</translation>
    </message>
    <message>
        <source>Further items</source>
        <translation>Further items</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Application action</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy address</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Proxy port</translation>
    </message>
    <message>
        <source>Proxy username</source>
        <translation>Proxy username</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Proxy password</translation>
    </message>
    <message>
        <source>Log level: NoLog, Default or Verbose (or 0, 1, 2)</source>
        <translation>Log level: NoLog, Default or Verbose (or 0, 1, 2)</translation>
    </message>
    <message>
        <source>Writes no log lines</source>
        <translation>Writes no log lines</translation>
    </message>
</context>
<context>
    <name>CoordinateSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>X Axis Scale Interval:</source>
        <translation>X Axis Scale Interval:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Y Axis Scale Interval:</source>
        <translation>Y Axis Scale Interval:</translation>
    </message>
    <message>
        <source>Z Axis Scale Interval:</source>
        <translation>Z Axis Scale Interval:</translation>
    </message>
    <message>
        <source>Co-ordinate System</source>
        <translation>Co-ordinate System</translation>
    </message>
    <message>
        <source>2D Coordinate System</source>
        <translation>2D Coordinate System</translation>
    </message>
    <message>
        <source>3D Coordinate System</source>
        <translation>3D Coordinate System</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Please enter a valid number</translation>
    </message>
</context>
<context>
    <name>CustomSessionSubmenuButton</name>
    <message>
        <source>Solid Colour</source>
        <translation>Solid Colour</translation>
    </message>
</context>
<context>
    <name>CustomToolListDialog</name>
    <message>
        <source>External Apps List</source>
        <translation>External Apps List</translation>
    </message>
    <message>
        <source>External Application List</source>
        <translation>External Application List</translation>
    </message>
    <message>
        <source>External application path</source>
        <translation>External application path</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>External application name</source>
        <translation>External application name</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Work path</source>
        <translation>Work path</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>Check application</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</translation>
    </message>
</context>
<context>
    <name>CustomToolSizeWidget</name>
    <message>
        <source>Line Thickness</source>
        <translation>Line Thickness</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>DamagedContent</name>
    <message>
        <source>%1 is damaged: part of it could not be read and was left out. What came before the damage is kept.</source>
        <translation>%1 is damaged: part of it could not be read and was left out. What came before the damage is kept.</translation>
    </message>
    <message>
        <source>%1 is damaged: part of page %2 could not be read and was left out. What came before the damage is kept.</source>
        <translation>%1 is damaged: part of page %2 could not be read and was left out. What came before the damage is kept.</translation>
    </message>
    <message>
        <source>%1 is damaged: parts of pages %2 could not be read and were left out. What came before the damage is kept.</source>
        <translation>%1 is damaged: parts of pages %2 could not be read and were left out. What came before the damage is kept.</translation>
    </message>
</context>
<context>
    <name>DesktopClassicMenu</name>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a picture that can be shown.</source>
        <translation>The file &quot;%1&quot; is not a picture that can be shown.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be shown: it has %2 x %3 pixels, and at most %4 pixels can be shown.</source>
        <translation>The picture &quot;%1&quot; is too large to be shown: it has %2 x %3 pixels, and at most %4 pixels can be shown.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Check colour</source>
        <translation>Check colour</translation>
    </message>
</context>
<context>
    <name>DocumentBudget</name>
    <message>
        <source>stroke points past %L1 in one stroke or %L2 on a page</source>
        <translation>stroke points past %L1 in one stroke or %L2 on a page</translation>
    </message>
    <message>
        <source>table cells past %L1 in one text box or %L2 on a page</source>
        <translation>table cells past %L1 in one text box or %L2 on a page</translation>
    </message>
    <message>
        <source>media past %L1 MB unpacked</source>
        <translation>media past %L1 MB unpacked</translation>
    </message>
    <message>
        <source>packages nested past the first %L1</source>
        <translation>packages nested past the first %L1</translation>
    </message>
    <message>
        <source>%1 holds more than one lesson may: left out were %2.</source>
        <translation>%1 holds more than one lesson may: left out were %2.</translation>
    </message>
    <message>
        <source>media files past the first %L1</source>
        <translation>media files past the first %L1</translation>
    </message>
    <message>
        <source>objects past the first %L1 of a page, %L2 as the file opens or %L3 in all</source>
        <translation>objects past the first %L1 of a page, %L2 as the file opens or %L3 in all</translation>
    </message>
    <message>
        <source>text past %L1 characters in one text box, %L2 on a page or %L3 in the file</source>
        <translation>text past %L1 characters in one text box, %L2 on a page or %L3 in the file</translation>
    </message>
    <message>
        <source>text past %L1 lines in one text box or %L2 in the file</source>
        <translation>text past %L1 lines in one text box or %L2 in the file</translation>
    </message>
    <message>
        <source>pictures past %L1 megapixels shown at once, %L2 megapixels read or %L3 MB kept, or too large to show smaller</source>
        <translation>pictures past %L1 megapixels shown at once, %L2 megapixels read or %L3 MB kept, or too large to show smaller</translation>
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
        <translation>DropBox authorization is required.</translation>
    </message>
    <message>
        <source>Authorize application?</source>
        <translation>Authorize application?</translation>
    </message>
    <message>
        <source>Application allowed by DropBox account?</source>
        <translation>Application allowed by DropBox account?</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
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
        <translation>All formats (*.*)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>This location name:</source>
        <translation>This location name:</translation>
    </message>
    <message>
        <source>Target Locations:</source>
        <translation>Target Locations:</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animated</translation>
    </message>
    <message>
        <source>Select File:</source>
        <translation>Select File:</translation>
    </message>
    <message>
        <source>Enter website URL:</source>
        <translation>Enter website URL:</translation>
    </message>
    <message>
        <source>Enter text information:</source>
        <translation>Enter text information:</translation>
    </message>
    <message>
        <source>Enter page index:</source>
        <translation>Enter page index:</translation>
    </message>
    <message>
        <source>Select audio file:</source>
        <translation>Select audio file:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>End point</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Web address</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Text message</translation>
    </message>
    <message>
        <source>Page of the document</source>
        <translation>Page of the document</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audio file</translation>
    </message>
    <message>
        <source>Location on the board</source>
        <translation>Location on the board</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Edit Menu</source>
        <translation>Edit Menu</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>Edit Hyperlink</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Mirrored</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Set As Background</source>
        <translation>Set As Background</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Infinite Clone</source>
        <translation>Infinite Clone</translation>
    </message>
    <message>
        <source>Copy To Document</source>
        <translation>Copy To Document</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>Add To Resource Bank</source>
        <translation>Add To Resource Bank</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Inscribed Circle</source>
        <translation>Inscribed Circle</translation>
    </message>
    <message>
        <source>Send Item To Back</source>
        <translation>Send Item To Back</translation>
    </message>
    <message>
        <source>Send Item To Bottom</source>
        <translation>Send Item To Bottom</translation>
    </message>
    <message>
        <source>Bring Item To Front</source>
        <translation>Bring Item To Front</translation>
    </message>
    <message>
        <source>Bring Item To Top</source>
        <translation>Bring Item To Top</translation>
    </message>
    <message>
        <source>Recognize handwriting</source>
        <translation>Recognize handwriting</translation>
    </message>
    <message>
        <source>Show Property Editor</source>
        <translation>Show Property Editor</translation>
    </message>
    <message>
        <source>Image OCR</source>
        <translation>Image OCR</translation>
    </message>
    <message>
        <source>Image Slice</source>
        <translation>Image Slice</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Read Aloud</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ExternalApplication</name>
    <message>
        <source>The program &quot;%1&quot; could not be started.</source>
        <translation>The program &quot;%1&quot; could not be started.</translation>
    </message>
</context>
<context>
    <name>FavoritesWidget</name>
    <message>
        <source>-------PLACES-------</source>
        <translation>-------PLACES-------</translation>
    </message>
    <message>
        <source>---Last 15 favorites---</source>
        <translation>---Last 15 favorites---</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Loading .. please wait</source>
        <translation>Loading .. please wait</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>file path</source>
        <translation>file path</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>One Touch Common Items</source>
        <translation>One Touch Common Items</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>This formula cannot be plotted: %1</translation>
    </message>
</context>
<context>
    <name>FormulaBlockMode2</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Function graphs cannot be drawn: the file %1 is missing. Please install the program again.</translation>
    </message>
    <message>
        <source>Function graphs cannot be drawn: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Function graphs cannot be drawn: the file %1 is damaged or does not belong to this version. Please install the program again.</translation>
    </message>
</context>
<context>
    <name>FormulaNumberWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FormulaPad</name>
    <message>
        <source>Math formula recognition</source>
        <translation>Math formula recognition</translation>
    </message>
    <message>
        <source>Write the formula above, or type it: x^2+1, (a+b)/2, sqrt(x)</source>
        <translation>Write the formula above, or type it: x^2+1, (a+b)/2, sqrt(x)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FormulaWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Function Plot</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>f(x)</source>
        <translation>f(x)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>This formula cannot be plotted: %1</source>
        <translation>This formula cannot be plotted: %1</translation>
    </message>
    <message>
        <source>Enter a formula</source>
        <translation>Enter a formula</translation>
    </message>
    <message>
        <source>Insert the plot into the page</source>
        <translation>Insert the plot into the page</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Authorization code</source>
        <translation>Authorization code</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Authorization</translation>
    </message>
    <message>
        <source>Enter the received authorization code.</source>
        <translation>Enter the received authorization code.</translation>
    </message>
    <message>
        <source>Open the browser to allow the application to use your Google Drive.</source>
        <translation>Open the browser to allow the application to use your Google Drive.</translation>
    </message>
</context>
<context>
    <name>GoogleDriveRemoteResourceManager</name>
    <message>
        <source>Google Drive cannot be reached</source>
        <translation>Google Drive cannot be reached</translation>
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
        <translation>Unable to open file %1 for reading</translation>
    </message>
    <message>
        <source>Opening %1 was stopped.</source>
        <translation>Opening %1 was stopped.</translation>
    </message>
    <message>
        <source>File %1 could not be loaded</source>
        <translation>File %1 could not be loaded</translation>
    </message>
    <message>
        <source>Saving error: </source>
        <translation>Saving error: </translation>
    </message>
    <message>
        <source>There is not enough room for %1 on the disk that holds %2.</source>
        <translation>There is not enough room for %1 on the disk that holds %2.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 is read-only.</translation>
    </message>
</context>
<context>
    <name>IOfficeDocuments</name>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, is not installed.</source>
        <translation>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, is not installed.</translation>
    </message>
    <message>
        <source>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, cannot start a sandbox on this system (user namespaces may be turned off).</source>
        <translation>The document was not imported: bubblewrap (bwrap), which keeps the converter away from your files, cannot start a sandbox on this system (user namespaces may be turned off).</translation>
    </message>
    <message>
        <source> Unable to find pdfinfo tool. Check installation.</source>
        <translation> Unable to find pdfinfo tool. Check installation.</translation>
    </message>
    <message>
        <source> Unable to find pdftopng tool. Check installation.</source>
        <translation> Unable to find pdftopng tool. Check installation.</translation>
    </message>
    <message>
        <source>path to the document is empty internall error.</source>
        <translation>path to the document is empty internall error.</translation>
    </message>
    <message>
        <source>The document cannot be found: %1</source>
        <translation>The document cannot be found: %1</translation>
    </message>
    <message>
        <source>Unable to find LibreOffice Location. Please specify location in settings and try again.</source>
        <translation>Unable to find LibreOffice Location. Please specify location in settings and try again.</translation>
    </message>
    <message>
        <source>Please close LibreOffice and try again.</source>
        <translation>Please close LibreOffice and try again.</translation>
    </message>
    <message>
        <source>Checking Office Document pages... please wait</source>
        <translation>Checking Office Document pages... please wait</translation>
    </message>
    <message>
        <source>Importing Office Document ... please wait</source>
        <translation>Importing Office Document ... please wait</translation>
    </message>
    <message>
        <source>Preparing Office Document ... please wait</source>
        <translation>Preparing Office Document ... please wait</translation>
    </message>
    <message>
        <source>Error opening a PDF file. Unicode characters are not supported by pdfinfo tool. If that&apos;s case rename file.</source>
        <translation>Error opening a PDF file. Unicode characters are not supported by pdfinfo tool. If that&apos;s case rename file.</translation>
    </message>
    <message>
        <source>Error opening an output file.</source>
        <translation>Error opening an output file.</translation>
    </message>
    <message>
        <source>Error related to PDF permissions.</source>
        <translation>Error related to PDF permissions.</translation>
    </message>
    <message>
        <source>Pdf info error. </source>
        <translation>Pdf info error. </translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen...  close this window and try again</source>
        <translation>Error during document import. Unable to import Office documen...  close this window and try again</translation>
    </message>
    <message>
        <source>Error during document import. Unable to import Office documen... close this window and try again</source>
        <translation>Error during document import. Unable to import Office documen... close this window and try again</translation>
    </message>
    <message>
        <source>Libre Office error!</source>
        <translation>Libre Office error!</translation>
    </message>
    <message>
        <source>PDF Info error!</source>
        <translation>PDF Info error!</translation>
    </message>
    <message>
        <source>Import Office document error!</source>
        <translation>Import Office document error!</translation>
    </message>
    <message>
        <source>The document was not converted: the settings that keep its links to other files and addresses unloaded could not be written.</source>
        <translation>The document was not converted: the settings that keep its links to other files and addresses unloaded could not be written.</translation>
    </message>
    <message>
        <source>%1 was not imported: its first page alone takes more disk space than a lesson may.</source>
        <translation>%1 was not imported: its first page alone takes more disk space than a lesson may.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: they would take more disk space than a lesson may.</source>
        <translation>The pages of %1 after page %2 were left out: they would take more disk space than a lesson may.</translation>
    </message>
    <message>
        <source>%1 was not imported: the disk is nearly full.</source>
        <translation>%1 was not imported: the disk is nearly full.</translation>
    </message>
    <message>
        <source>The pages of %1 after page %2 were left out: the disk is nearly full.</source>
        <translation>The pages of %1 after page %2 were left out: the disk is nearly full.</translation>
    </message>
</context>
<context>
    <name>ImageOCR</name>
    <message>
        <source>Error: unknown job type</source>
        <translation>Error: unknown job type</translation>
    </message>
</context>
<context>
    <name>ImageOcrWidget</name>
    <message>
        <source>Image OCR</source>
        <translation>Image OCR</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>Text Line</source>
        <translation>Text Line</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>Binary inverted</source>
        <translation>Binary inverted</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Truncate</translation>
    </message>
    <message>
        <source>Threshold to Zero</source>
        <translation>Threshold to Zero</translation>
    </message>
    <message>
        <source>Threshold to Zero Inverted</source>
        <translation>Threshold to Zero Inverted</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.tga *.gif)</translation>
    </message>
    <message>
        <source>This picture cannot be read: %1</source>
        <translation>This picture cannot be read: %1</translation>
    </message>
    <message>
        <source>wait till background process finish</source>
        <translation>wait till background process finish</translation>
    </message>
    <message>
        <source>Select image area for detection.</source>
        <translation>Select image area for detection.</translation>
    </message>
    <message>
        <source>text recognition</source>
        <translation>text recognition</translation>
    </message>
    <message>
        <source>Unable to recognize portion of image.</source>
        <translation>Unable to recognize portion of image.</translation>
    </message>
    <message>
        <source>image analyse</source>
        <translation>image analyse</translation>
    </message>
    <message>
        <source>Image OCR - convert image to text</source>
        <translation>Image OCR - convert image to text</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Modify mark area</source>
        <translation>Modify mark area</translation>
    </message>
    <message>
        <source>Mark text area</source>
        <translation>Mark text area</translation>
    </message>
    <message>
        <source>Mark image area</source>
        <translation>Mark image area</translation>
    </message>
    <message>
        <source>Delete mark area</source>
        <translation>Delete mark area</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Thresholding type</source>
        <translation>Thresholding type</translation>
    </message>
    <message>
        <source>Revert changes</source>
        <translation>Revert changes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Accept changes</source>
        <translation>Accept changes</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>window size</translation>
    </message>
    <message>
        <source>Detection result (hover to highlight)</source>
        <translation>Detection result (hover to highlight)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Abort text recognition</source>
        <translation>Abort text recognition</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Insert detected text as group preserving layout</source>
        <translation>Insert detected text as group preserving layout</translation>
    </message>
    <message>
        <source>Insert to document</source>
        <translation>Insert to document</translation>
    </message>
    <message>
        <source>Insert detected text into document</source>
        <translation>Insert detected text into document</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Languages status</source>
        <translation>Languages status</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Language Name</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>List of available languages to download</source>
        <translation>List of available languages to download</translation>
    </message>
    <message>
        <source>Update available languages</source>
        <translation>Update available languages</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Loaded image fit options</source>
        <translation>Loaded image fit options</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Fit Width</translation>
    </message>
    <message>
        <source>Fit height</source>
        <translation>Fit height</translation>
    </message>
    <message>
        <source>Analyse type</source>
        <translation>Analyse type</translation>
    </message>
    <message>
        <source>Auto recognize text rectangles.</source>
        <translation>Auto recognize text rectangles.</translation>
    </message>
    <message>
        <source>OCR image</source>
        <translation>OCR image</translation>
    </message>
    <message>
        <source>Start text recognition</source>
        <translation>Start text recognition</translation>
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
        <translation>Expand</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Load image</source>
        <translation>Load image</translation>
    </message>
</context>
<context>
    <name>ImageReader</name>
    <message>
        <source>Empty image path.</source>
        <translation>Empty image path.</translation>
    </message>
    <message>
        <source>ImageReader: error loaded SVG is invalid %1</source>
        <translation>ImageReader: error loaded SVG is invalid %1</translation>
    </message>
    <message>
        <source>ImageReader: error loading SVG: %1, img is nul</source>
        <translation>ImageReader: error loading SVG: %1, img is nul</translation>
    </message>
    <message>
        <source>ImageReader: error reading image file %1</source>
        <translation>ImageReader: error reading image file %1</translation>
    </message>
</context>
<context>
    <name>ImportOfficeWindow</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Import resolution</source>
        <translation>Import resolution</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Import page range:</source>
        <translation>Import page range:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Use Font Aliasing</source>
        <translation>Use Font Aliasing</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Import Settings</translation>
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
        <translation>Incorrect import page range.</translation>
    </message>
    <message>
        <source>There is not enought space. This is not accurate estimation. Continue?</source>
        <translation>There is not enought space. This is not accurate estimation. Continue?</translation>
    </message>
    <message>
        <source>Import may take long time. Continue?</source>
        <translation>Import may take long time. Continue?</translation>
    </message>
    <message>
        <source>Importing page %1 of %2 ... please wait</source>
        <translation>Importing page %1 of %2 ... please wait</translation>
    </message>
</context>
<context>
    <name>InkformBarChart</name>
    <message>
        <source>Line is too short - %1, min - 20 pixels</source>
        <translation>Line is too short - %1, min - 20 pixels</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base</source>
        <translation>Can&apos;t find chart base</translation>
    </message>
    <message>
        <source>Please draw chart bar not so close to other</source>
        <translation>Please draw chart bar not so close to other</translation>
    </message>
    <message>
        <source>Only vertical or horizontal lines are accepted</source>
        <translation>Only vertical or horizontal lines are accepted</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>Can&apos;t find chart base for description</translation>
    </message>
</context>
<context>
    <name>InkformLineChart</name>
    <message>
        <source>Line for chart base is too short</source>
        <translation>Line for chart base is too short</translation>
    </message>
    <message>
        <source>Lines for chart base should be only horizontal or vertical</source>
        <translation>Lines for chart base should be only horizontal or vertical</translation>
    </message>
    <message>
        <source>Please finish chart base with horizontal or vertical line</source>
        <translation>Please finish chart base with horizontal or vertical line</translation>
    </message>
    <message>
        <source>Can&apos;t recognize line chart with more than 1 edge</source>
        <translation>Can&apos;t recognize line chart with more than 1 edge</translation>
    </message>
    <message>
        <source>Can&apos;t find chart base for description</source>
        <translation>Can&apos;t find chart base for description</translation>
    </message>
</context>
<context>
    <name>InkformMindMap</name>
    <message>
        <source>Draw base first</source>
        <translation>Draw base first</translation>
    </message>
    <message>
        <source>Cannot find object to connect</source>
        <translation>Cannot find object to connect</translation>
    </message>
    <message>
        <source>Connection already exists</source>
        <translation>Connection already exists</translation>
    </message>
    <message>
        <source>Node can have only one parent</source>
        <translation>Node can have only one parent</translation>
    </message>
    <message>
        <source>Cannot find object for description</source>
        <translation>Cannot find object for description</translation>
    </message>
    <message>
        <source>The titles of the mind map could not be read.</source>
        <translation>The titles of the mind map could not be read.</translation>
    </message>
    <message>
        <source>Cannot create MindMap without root object</source>
        <translation>Cannot create MindMap without root object</translation>
    </message>
</context>
<context>
    <name>InkformPieChart</name>
    <message>
        <source>Select cell for description</source>
        <translation>Select cell for description</translation>
    </message>
    <message>
        <source>Creating new description</source>
        <translation>Creating new description</translation>
    </message>
    <message>
        <source>Line doesn&apos;t have proper length</source>
        <translation>Line doesn&apos;t have proper length</translation>
    </message>
    <message>
        <source>Line endpoints should intersects center</source>
        <translation>Line endpoints should intersects center</translation>
    </message>
    <message>
        <source>Can&apos;t recognize digit, please try again</source>
        <translation>Can&apos;t recognize digit, please try again</translation>
    </message>
    <message>
        <source>Draw radii from the centre of the circle, and write a number in every sector or in none</source>
        <translation>Draw radii from the centre of the circle, and write a number in every sector or in none</translation>
    </message>
</context>
<context>
    <name>InkformRecognizer</name>
    <message>
        <source>Failed to recognize drawn object</source>
        <translation>Failed to recognize drawn object</translation>
    </message>
</context>
<context>
    <name>ItemSetAsBackgroundWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Padding</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Set as background</translation>
    </message>
</context>
<context>
    <name>IwbFile</name>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>The file %1 could not be written into the document.</translation>
    </message>
    <message>
        <source>%1 is not a whiteboard document or is damaged.</source>
        <translation>%1 is not a whiteboard document or is damaged.</translation>
    </message>
    <message>
        <source>%1 holds no lesson: its &quot;%2&quot; is missing or damaged.</source>
        <translation>%1 holds no lesson: its &quot;%2&quot; is missing or damaged.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its content is damaged (line %2: %3).</source>
        <translation>%1 cannot be opened: its content is damaged (line %2: %3).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>%1 holds no pages.</translation>
    </message>
    <message>
        <source>%1: 1 picture could not be found and was left out.</source>
        <translation>%1: 1 picture could not be found and was left out.</translation>
    </message>
    <message>
        <source>%1: %2 pictures could not be found and were left out.</source>
        <translation>%1: %2 pictures could not be found and were left out.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its lesson is larger than the %L2 MB a lesson may be.</source>
        <translation>%1 cannot be opened: its lesson is larger than the %L2 MB a lesson may be.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The on-screen keyboard program &quot;%1&quot; could not be started; set onScreenKeyboardProgram to one that is installed.</source>
        <translation>The on-screen keyboard program &quot;%1&quot; could not be started; set onScreenKeyboardProgram to one that is installed.</translation>
    </message>
</context>
<context>
    <name>KeyboardIcon</name>
    <message>
        <source>On-screen keyboard</source>
        <translation>On-screen keyboard</translation>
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
        <translation>Already downloading language</translation>
    </message>
    <message>
        <source>The language server must be reached over HTTPS: %1</source>
        <translation>The language server must be reached over HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Unable to create directory: %1</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Unable to open file: %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Unable to write %1: %2</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>The server did not answer in time</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>error code %1</translation>
    </message>
    <message>
        <source>Language Updater</source>
        <translation>Language Updater</translation>
    </message>
    <message>
        <source>Socket error %1</source>
        <translation>Socket error %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Too many redirects</translation>
    </message>
    <message>
        <source>Refused redirect to %1</source>
        <translation>Refused redirect to %1</translation>
    </message>
    <message>
        <source>File size don&apos;t match up</source>
        <translation>File size don&apos;t match up</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Downloaded file %1 size is wrong aborting.</source>
        <translation>Downloaded file %1 size is wrong aborting.</translation>
    </message>
    <message>
        <source>Partially downloaded file %1 not deleted</source>
        <translation>Partially downloaded file %1 not deleted</translation>
    </message>
    <message>
        <source>Canceled download</source>
        <translation>Canceled download</translation>
    </message>
    <message>
        <source>The OCR engine cannot read this language file</source>
        <translation>The OCR engine cannot read this language file</translation>
    </message>
    <message>
        <source>Unable to replace %1: %2</source>
        <translation>Unable to replace %1: %2</translation>
    </message>
    <message>
        <source>Unable to rename %1: %2</source>
        <translation>Unable to rename %1: %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Downloaded language %1</source>
        <translation>Downloaded language %1</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharic</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamese</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaijani</translation>
    </message>
    <message>
        <source>Azerbaijani (Cyrilic)</source>
        <translation>Azerbaijani (Cyrilic)</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Belarusian</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetan</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnian</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarian</translation>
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
        <translation>Czech</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinese (Simplified)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinese (Traditional)</translation>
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
        <translation>Danish</translation>
    </message>
    <message>
        <source>Danish (Fraktur)</source>
        <translation>Danish (Fraktur)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>German (Fraktur)</source>
        <translation>German (Fraktur)</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>English Middle</source>
        <translation>English Middle</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Equation</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Frankish</source>
        <translation>Frankish</translation>
    </message>
    <message>
        <source>Frankish Middle</source>
        <translation>Frankish Middle</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irish</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galician</translation>
    </message>
    <message>
        <source>Greek Ancient</source>
        <translation>Greek Ancient</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>Haitian</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesian</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Icelandic</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Italian (Old)</source>
        <translation>Italian (Old)</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgian</translation>
    </message>
    <message>
        <source>Georgian (Old)</source>
        <translation>Georgian (Old)</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazakh</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>Central Khmer</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Kirghiz</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdish</translation>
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
        <translation>Latvian</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lithuanian</translation>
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
        <translation>Macedonian</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltese</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malay</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Burmese</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepali</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Orientation Screen Detection</source>
        <translation>Orientation Screen Detection</translation>
    </message>
    <message>
        <source>Panjabi</source>
        <translation>Panjabi</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Pushto</source>
        <translation>Pushto</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanskrit</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Sinhala</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Slovak (Fraktur)</source>
        <translation>Slovak (Fraktur)</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenian</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Spanish (Old)</source>
        <translation>Spanish (Old)</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanian</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbian</translation>
    </message>
    <message>
        <source>Serbian (Latin)</source>
        <translation>Serbian (Latin)</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Syriac</translation>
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
        <translation>Tajik</translation>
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
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Uighur</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbek</translation>
    </message>
    <message>
        <source>Uzbek (Cyrilic)</source>
        <translation>Uzbek (Cyrilic)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamese</translation>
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
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>No pictures were given for the slides.</source>
        <translation>No pictures were given for the slides.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be registered.</source>
        <translation>The package&apos;s content types could not be registered.</translation>
    </message>
    <message>
        <source>Slide %1 has no picture.</source>
        <translation>Slide %1 has no picture.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>The part %1 could not be created.</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be encoded: %2</source>
        <translation>The picture of slide %1 could not be encoded: %2</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be written.</source>
        <translation>The picture of slide %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>LibopcWrapperImpl</name>
    <message>
        <source>The relationship %1 of %2 could not be added.</source>
        <translation>The relationship %1 of %2 could not be added.</translation>
    </message>
    <message>
        <source>The part %1 could not be created.</source>
        <translation>The part %1 could not be created.</translation>
    </message>
    <message>
        <source>The part %1 could not be written.</source>
        <translation>The part %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>LibraryUpdate</name>
    <message>
        <source>The catalogue address is not a web address: %1</source>
        <translation>The catalogue address is not a web address: %1</translation>
    </message>
    <message>
        <source>The library catalogue is larger than 1 MiB.</source>
        <translation>The library catalogue is larger than 1 MiB.</translation>
    </message>
    <message>
        <source>The library archive is larger than 2 GiB.</source>
        <translation>The library archive is larger than 2 GiB.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library archive in %1.</source>
        <translation>There is not enough free space for the library archive in %1.</translation>
    </message>
    <message>
        <source>The library archive cannot be saved in %1.</source>
        <translation>The library archive cannot be saved in %1.</translation>
    </message>
    <message>
        <source>The library server redirected the request too often.</source>
        <translation>The library server redirected the request too often.</translation>
    </message>
    <message>
        <source>The library server redirected to an address that is not a web address: %1</source>
        <translation>The library server redirected to an address that is not a web address: %1</translation>
    </message>
    <message>
        <source>The library address is not a web address: %1</source>
        <translation>The library address is not a web address: %1</translation>
    </message>
    <message>
        <source>The library archive was not downloaded.</source>
        <translation>The library archive was not downloaded.</translation>
    </message>
    <message>
        <source>The library archive holds no folder &quot;%1&quot;.</source>
        <translation>The library archive holds no folder &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>LibraryWidget</name>
    <message>
        <source>Get default library</source>
        <translation>Get default library</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Show details</translation>
    </message>
    <message>
        <source>Update anyway</source>
        <translation>Update anyway</translation>
    </message>
    <message>
        <source>Installed version:
v</source>
        <translation>Installed version:
v</translation>
    </message>
    <message>
        <source>Libraries not installed</source>
        <translation>Libraries not installed</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>No internet connection</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>Searching for update</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Downloading update</translation>
    </message>
    <message>
        <source>URL problem</source>
        <translation>URL problem</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Server problem</translation>
    </message>
    <message>
        <source>Unpacking files</source>
        <translation>Unpacking files</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installing...</translation>
    </message>
    <message>
        <source>Application cannot copy files</source>
        <translation>Application cannot copy files</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>The link is not valid.</source>
        <translation>The link is not valid.</translation>
    </message>
    <message>
        <source>The link names no file on this computer.</source>
        <translation>The link names no file on this computer.</translation>
    </message>
    <message>
        <source>Links of the kind &quot;%1:&quot; are not opened.</source>
        <translation>Links of the kind &quot;%1:&quot; are not opened.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be found.</source>
        <translation>The file &quot;%1&quot; cannot be found.</translation>
    </message>
    <message>
        <source>This link would start a program and was not opened:</source>
        <translation>This link would start a program and was not opened:</translation>
    </message>
    <message>
        <source>No program is set up to open &quot;%1&quot;.</source>
        <translation>No program is set up to open &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MagnifierInfoDialog</name>
    <message>
        <source>The area has been locked,
close the magnifier to unlock</source>
        <translation>The area has been locked,
close the magnifier to unlock</translation>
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
    <message>
        <source>The document has been modified. Do you want to save your changes?</source>
        <translation>The document has been modified. Do you want to save your changes?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Portable Document Format (*.pdf)</source>
        <translation>Portable Document Format (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to write file:
%1</source>
        <translation>Unable to write file:
%1</translation>
    </message>
    <message>
        <source>Presentation File Format (*.pptx)</source>
        <translation>Presentation File Format (*.pptx)</translation>
    </message>
    <message>
        <source>The presentation could not be written:
%1
%2</source>
        <translation>The presentation could not be written:
%1
%2</translation>
    </message>
    <message>
        <source>Desktop annotation is not available under Wayland.</source>
        <translation>Desktop annotation is not available under Wayland.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>%1 cannot be saved: name too long.</source>
        <translation>%1 cannot be saved: name too long.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning! No write access to path:
%1</source>
        <translation>Warning! No write access to path:
%1</translation>
    </message>
    <message>
        <source>Current temp location is low on space.Some feature may not work.
Consider freeing additional space.
Current available free space %1 MB</source>
        <translation>Current temp location is low on space.Some feature may not work.
Consider freeing additional space.
Current available free space %1 MB</translation>
    </message>
    <message>
        <source>A document to restore was found.
Do you want to restore it?</source>
        <translation>A document to restore was found.
Do you want to restore it?</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the file is read-only.</source>
        <translation>%1 cannot be saved: the file is read-only.</translation>
    </message>
    <message>
        <source>%1 has been changed on the disk since this lesson was opened or saved, perhaps by another copy of the program.
Keep the file on the disk, replace it with this lesson, or save this lesson under another name?</source>
        <translation>%1 has been changed on the disk since this lesson was opened or saved, perhaps by another copy of the program.
Keep the file on the disk, replace it with this lesson, or save this lesson under another name?</translation>
    </message>
    <message>
        <source>Keep the file on the disk</source>
        <translation>Keep the file on the disk</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Replace it</translation>
    </message>
    <message>
        <source>Save under another name...</source>
        <translation>Save under another name...</translation>
    </message>
    <message>
        <source>Saving .. please wait</source>
        <translation>Saving .. please wait</translation>
    </message>
    <message>
        <source>%1 MB written</source>
        <translation>%1 MB written</translation>
    </message>
</context>
<context>
    <name>MandalaSettingsWidget</name>
    <message>
        <source>Mandala Pen</source>
        <translation>Mandala Pen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rotate and flip each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rotate and flip each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Roate mode rotates each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Roate mode rotates each node.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keeps multiple colours for created Mandalas.&lt;/p&gt;&lt;p&gt;Disabling will produce Mandala using one (last) coulour.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keeps multiple colours for created Mandalas.&lt;/p&gt;&lt;p&gt;Disabling will produce Mandala using one (last) coulour.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colours</translation>
    </message>
</context>
<context>
    <name>MediaKitLoader</name>
    <message>
        <source>Sound and cameras cannot start: the file %1 is missing. Please install the program again.</source>
        <translation>Sound and cameras cannot start: the file %1 is missing. Please install the program again.</translation>
    </message>
    <message>
        <source>Sound and cameras cannot start: the file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Sound and cameras cannot start: the file %1 is damaged or does not belong to this version. Please install the program again.</translation>
    </message>
</context>
<context>
    <name>MessageHubEntry</name>
    <message>
        <source>MessageHubEntry</source>
        <translation>MessageHubEntry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MessageHubForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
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
        <translation>Title</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>Font colour:</source>
        <translation>Font colour:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>ModernDialogEraser</name>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>Clear Page</translation>
    </message>
</context>
<context>
    <name>ModernDialogHome</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ModernDialogMagnifier</name>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
</context>
<context>
    <name>ModernDialogMultiTool</name>
    <message>
        <source>Shapes</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>3-D Shapes</source>
        <translation>3-D Shapes</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogram</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapezoidal</translation>
    </message>
    <message>
        <source>Right Angle</source>
        <translation>Right Angle</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>Pentagram</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentagon</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Recognition</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Round Table</source>
        <translation>Round Table</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Three Pyramid</source>
        <translation>Three Pyramid</translation>
    </message>
    <message>
        <source>Four Pyramid</source>
        <translation>Four Pyramid</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hemisphere</translation>
    </message>
    <message>
        <source>Dihedral</source>
        <translation>Dihedral</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Dotted Line</translation>
    </message>
    <message>
        <source>Parallel Line</source>
        <translation>Parallel Line</translation>
    </message>
    <message>
        <source>Wave Line</source>
        <translation>Wave Line</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>Line Segment</translation>
    </message>
    <message>
        <source>Rubber Band</source>
        <translation>Rubber Band</translation>
    </message>
    <message>
        <source>Fill Colour</source>
        <translation>Fill Colour</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Line Colour</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Line Thickness</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>ModernDialogPen</name>
    <message>
        <source>Hard Pen</source>
        <translation>Hard Pen</translation>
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
        <source>Paintbrush</source>
        <translation>Paintbrush</translation>
    </message>
    <message>
        <source>Chinese Brush</source>
        <translation>Chinese Brush</translation>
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
    <message>
        <source>Line Colour</source>
        <translation>Line Colour</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Line Thickness</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>ModernDialogScratch</name>
    <message>
        <source>Scratch Area</source>
        <translation>Scratch Area</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Reveal</translation>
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
        <translation>Handwriting to Text</translation>
    </message>
    <message>
        <source>Speech to Text</source>
        <translation>Speech to Text</translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation>Text Search</translation>
    </message>
</context>
<context>
    <name>ModernInkformDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ModernMenu</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>More tools</translation>
    </message>
</context>
<context>
    <name>ModernMenuEdit</name>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
</context>
<context>
    <name>ModernMenuNavigation</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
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
        <translation>Move the bar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Add Page</translation>
    </message>
</context>
<context>
    <name>ModernMenuTools</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scroll</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Pens</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Scratch</source>
        <translation>Scratch</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>The notes saved in this document could not be read.</source>
        <translation>The notes saved in this document could not be read.</translation>
    </message>
    <message>
        <source>The notes file could not be read: %1</source>
        <translation>The notes file could not be read: %1</translation>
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
        <translation>Form</translation>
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
        <translation>Text recognition cannot start: its file %1 is missing. Please install the program again.</translation>
    </message>
    <message>
        <source>Text recognition cannot start: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>Text recognition cannot start: its file %1 is damaged or does not belong to this version. Please install the program again.</translation>
    </message>
    <message>
        <source>Text recognition cannot start.</source>
        <translation>Text recognition cannot start.</translation>
    </message>
</context>
<context>
    <name>OneTouchTool</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Black pen</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Green pen</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Red pen</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blue pen</translation>
    </message>
    <message>
        <source>Yellow highlighter</source>
        <translation>Yellow highlighter</translation>
    </message>
    <message>
        <source>Red highlighter</source>
        <translation>Red highlighter</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>Handwriting</translation>
    </message>
</context>
<context>
    <name>OpcPackage</name>
    <message>
        <source>No file name was given.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>The package was not completed.</source>
        <translation>The package was not completed.</translation>
    </message>
    <message>
        <source>The package is not open.</source>
        <translation>The package is not open.</translation>
    </message>
    <message>
        <source>The package&apos;s content types could not be written.</source>
        <translation>The package&apos;s content types could not be written.</translation>
    </message>
    <message>
        <source>The package&apos;s relationships could not be written.</source>
        <translation>The package&apos;s relationships could not be written.</translation>
    </message>
</context>
<context>
    <name>OrvixAdmissionPrompt</name>
    <message>
        <source>A viewer at %1 wants to control the board.</source>
        <translation>A viewer at %1 wants to control the board.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Deny</translation>
    </message>
</context>
<context>
    <name>OrvixController</name>
    <message>
        <source>A document asked for by a remote viewer is larger than %1 MB and was not fetched: %2</source>
        <translation>A document asked for by a remote viewer is larger than %1 MB and was not fetched: %2</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 of %3 MB</source>
        <translation>Fetching the document a remote viewer asked for: %1, %2 of %3 MB</translation>
    </message>
    <message>
        <source>Fetching the document a remote viewer asked for: %1, %2 MB so far</source>
        <translation>Fetching the document a remote viewer asked for: %1, %2 MB so far</translation>
    </message>
    <message>
        <source>The board was not cleared for a remote viewer: your unsaved document could not be saved.</source>
        <translation>The board was not cleared for a remote viewer: your unsaved document could not be saved.</translation>
    </message>
    <message>
        <source>The board was changed by a remote viewer. Your unsaved document was saved to:
%1</source>
        <translation>The board was changed by a remote viewer. Your unsaved document was saved to:
%1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be fetched: %1</source>
        <translation>A document asked for by a remote viewer could not be fetched: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be found: %1</source>
        <translation>A document asked for by a remote viewer could not be found: %1</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>A document asked for by a remote viewer could not be opened: %1
%2</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
It is protected by a password: open it on the board to give its password.</source>
        <translation>A document asked for by a remote viewer could not be opened: %1
It is protected by a password: open it on the board to give its password.</translation>
    </message>
</context>
<context>
    <name>OrvixMainWindowAccess</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>The file is not a document the board can open.</source>
        <translation>The file is not a document the board can open.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>The file is damaged or not a document.</source>
        <translation>The file is damaged or not a document.</translation>
    </message>
    <message>
        <source>A document asked for by a remote viewer could not be opened: %1
%2</source>
        <translation>A document asked for by a remote viewer could not be opened: %1
%2</translation>
    </message>
    <message>
        <source>It is protected by a password: open it on the board to give its password.</source>
        <translation>It is protected by a password: open it on the board to give its password.</translation>
    </message>
</context>
<context>
    <name>PageNavigator</name>
    <message>
        <source>Page Navigator</source>
        <translation>Page Navigator</translation>
    </message>
</context>
<context>
    <name>PagesDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Adding a new page</source>
        <translation>Adding a new page</translation>
    </message>
    <message>
        <source>Moving a page</source>
        <translation>Moving a page</translation>
    </message>
    <message>
        <source>Removing pages</source>
        <translation>Removing pages</translation>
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
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Password Protection?</source>
        <translation>Password Protection?</translation>
    </message>
</context>
<context>
    <name>PhysicalShowClassic</name>
    <message>
        <source>No camera detected!</source>
        <translation>No camera detected!</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Visualiser</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>No Audio</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profiles:</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video codec</translation>
    </message>
    <message>
        <source>Bit rate (Kb):</source>
        <translation>Bit rate (Kb):</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Audio codec</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Auto add recorded video to document</source>
        <translation>Auto add recorded video to document</translation>
    </message>
    <message>
        <source>Fit video</source>
        <translation>Fit video</translation>
    </message>
    <message>
        <source>Mute audio output</source>
        <translation>Mute audio output</translation>
    </message>
    <message>
        <source>Refresh devices</source>
        <translation>Refresh devices</translation>
    </message>
    <message>
        <source>Take screen shot</source>
        <translation>Take screen shot</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Record video</translation>
    </message>
    <message>
        <source>The camera could not be opened.</source>
        <translation>The camera could not be opened.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>File access warning. Selected file is in use.
Select different file or close application that is using it.</source>
        <translation>File access warning. Selected file is in use.
Select different file or close application that is using it.</translation>
    </message>
    <message>
        <source>The camera could not be recorded into &quot;%1&quot;.
Choose another file or folder.</source>
        <translation>The camera could not be recorded into &quot;%1&quot;.
Choose another file or folder.</translation>
    </message>
    <message>
        <source>The recording did not start: the camera sent nothing to record for 10 seconds.</source>
        <translation>The recording did not start: the camera sent nothing to record for 10 seconds.</translation>
    </message>
</context>
<context>
    <name>PositionWidget</name>
    <message>
        <source>Move the menu to the left edge</source>
        <translation>Move the menu to the left edge</translation>
    </message>
    <message>
        <source>Move the menu to the right edge</source>
        <translation>Move the menu to the right edge</translation>
    </message>
</context>
<context>
    <name>ProgressBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>File %1 could not be loaded</translation>
    </message>
    <message>
        <source>Save not supported for format: PrometheanFormat</source>
        <translation>Save not supported for format: PrometheanFormat</translation>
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
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>Property Editor</translation>
    </message>
</context>
<context>
    <name>ProxyAuthDialog</name>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Proxy authentication</source>
        <translation>Proxy authentication</translation>
    </message>
</context>
<context>
    <name>PullOutWidget</name>
    <message>
        <source>Session Tools</source>
        <translation>Session Tools</translation>
    </message>
    <message>
        <source>Resource Bank</source>
        <translation>Resource Bank</translation>
    </message>
    <message>
        <source>Desktop Mode</source>
        <translation>Desktop Mode</translation>
    </message>
</context>
<context>
    <name>QGraphicsWidget</name>
    <message>
        <source>Series 1</source>
        <translation>Series 1</translation>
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
        <translation>The file %1 could not be written into the document.</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Student %1</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>No error</translation>
    </message>
    <message>
        <source>Error while communicating with server</source>
        <translation>Error while communicating with server</translation>
    </message>
    <message>
        <source>Used Dropbox API version is not supported by the server</source>
        <translation>Used Dropbox API version is not supported by the server</translation>
    </message>
    <message>
        <source>Used authentication method is not supported</source>
        <translation>Used authentication method is not supported</translation>
    </message>
    <message>
        <source>Received an unexpected response from the server</source>
        <translation>Received an unexpected response from the server</translation>
    </message>
    <message>
        <source>The remote server violated the Dropbox REST API protocol by sending wrong data</source>
        <translation>The remote server violated the Dropbox REST API protocol by sending wrong data</translation>
    </message>
    <message>
        <source>Internal error. The API tried to send with a not supported HTTP Query method</source>
        <translation>Internal error. The API tried to send with a not supported HTTP Query method</translation>
    </message>
    <message>
        <source>A wrong oAuth request was received by the server (expired time stamp, bad nonce etc.). Dropbox API error 403</source>
        <translation>A wrong oAuth request was received by the server (expired time stamp, bad nonce etc.). Dropbox API error 403</translation>
    </message>
    <message>
        <source>REST API request used a wrong HTTP method. Dropbox API error 405</source>
        <translation>REST API request used a wrong HTTP method. Dropbox API error 405</translation>
    </message>
    <message>
        <source>Maximum amount of requests was exceeded. Dropbox API error 503</source>
        <translation>Maximum amount of requests was exceeded. Dropbox API error 503</translation>
    </message>
    <message>
        <source>User exceeded his or her storage quota. Dropbox API error 507</source>
        <translation>User exceeded his or her storage quota. Dropbox API error 507</translation>
    </message>
    <message>
        <source>Access token has expired. Dropbox API error 401</source>
        <translation>Access token has expired. Dropbox API error 401</translation>
    </message>
    <message>
        <source>Unhandled error occured</source>
        <translation>Unhandled error occured</translation>
    </message>
    <message>
        <source>Screen capture is not available under Wayland.</source>
        <translation>Screen capture is not available under Wayland.</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>Load theme</translation>
    </message>
    <message>
        <source>Page %1 could not be written as SMART Notebook: it would not open again. The previous file was kept.</source>
        <translation>Page %1 could not be written as SMART Notebook: it would not open again. The previous file was kept.</translation>
    </message>
</context>
<context>
    <name>ResourceBankDialog</name>
    <message>
        <source>Resource Items</source>
        <translation>Resource Items</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add directory to favourite.&lt;/p&gt;&lt;p&gt;Only directory with files supported by application can be added.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add directory to favourite.&lt;/p&gt;&lt;p&gt;Only directory with files supported by application can be added.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select file and click confirmation button afterwards to copy files to user library.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select file and click confirmation button afterwards to copy files to user library.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Insert selected files to document (same as drag anddrop)</source>
        <translation>Insert selected files to document (same as drag anddrop)</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>My Computer</translation>
    </message>
    <message>
        <source>My Items</source>
        <translation>My Items</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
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
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>The file %1 could not be copied into the resource bank.</source>
        <translation>The file %1 could not be copied into the resource bank.</translation>
    </message>
    <message>
        <source>Export Resource Kit</source>
        <translation>Export Resource Kit</translation>
    </message>
    <message>
        <source>Import Resource Kit</source>
        <translation>Import Resource Kit</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Rename Folder</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Delete Folder</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>Folder name cannot be empty</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Invalid folder name</translation>
    </message>
    <message>
        <source>Folder could not be created</source>
        <translation>Folder could not be created</translation>
    </message>
    <message>
        <source>Folder already exists</source>
        <translation>Folder already exists</translation>
    </message>
    <message>
        <source>Folder could not be renamed</source>
        <translation>Folder could not be renamed</translation>
    </message>
    <message>
        <source>Folder could not be deleted</source>
        <translation>Folder could not be deleted</translation>
    </message>
    <message>
        <source>Unable to connect to the database...</source>
        <translation>Unable to connect to the database...</translation>
    </message>
    <message>
        <source>Please check the installation</source>
        <translation>Please check the installation</translation>
    </message>
    <message>
        <source>Items found: </source>
        <translation>Items found: </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Authorization failed</translation>
    </message>
    <message>
        <source>Do you want remove the folder &apos;%1&apos;?</source>
        <translation>Do you want remove the folder &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Keep the resource bank open</source>
        <translation>Keep the resource bank open</translation>
    </message>
</context>
<context>
    <name>RestoreUiScaleDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>The UI scale has been changed.
Do you want to accept the changes?</source>
        <translation>The UI scale has been changed.
Do you want to accept the changes?</translation>
    </message>
    <message>
        <source>The previous settings will be restored in</source>
        <translation>The previous settings will be restored in</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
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
        <translation>SMART Exchange cannot be reached</translation>
    </message>
</context>
<context>
    <name>STT</name>
    <message>
        <source>The speech model is missing: %1</source>
        <translation>The speech model is missing: %1</translation>
    </message>
    <message>
        <source>The speech engine refused its settings.</source>
        <translation>The speech engine refused its settings.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>The speech model could not be loaded.</translation>
    </message>
    <message>
        <source>The speech engine could not be loaded.</source>
        <translation>The speech engine could not be loaded.</translation>
    </message>
</context>
<context>
    <name>STTWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Speech To Text</source>
        <translation>Speech To Text</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initializing</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>STT Error</source>
        <translation>STT Error</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>No microphone found</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Working</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Save notes</source>
        <translation>Save notes</translation>
    </message>
    <message>
        <source>Include document notes in file.</source>
        <translation>Include document notes in file.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>SaveImageDialog</name>
    <message>
        <source>Save as image</source>
        <translation>Save as image</translation>
    </message>
    <message>
        <source>Output path:</source>
        <translation>Output path:</translation>
    </message>
    <message>
        <source>File name prefix:</source>
        <translation>File name prefix:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify output file name prefix. Final file name is composed base on prefix_pageNumber.extension i.e. example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify output file name prefix. Final file name is composed base on prefix_pageNumber.extension i.e. example_1.jpg&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Output file name:</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Image format</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Sizes:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Select Directory</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choose file</translation>
    </message>
</context>
<context>
    <name>ScreenCamera</name>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>ScreenCamera</source>
        <translation>ScreenCamera</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profile:</translation>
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
        <translation>Default</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Show advanced options</translation>
    </message>
    <message>
        <source>Source rectangle</source>
        <translation>Source rectangle</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Output resolution</source>
        <translation>Output resolution</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Select the screen area to record</source>
        <translation>Select the screen area to record</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video codec</translation>
    </message>
    <message>
        <source>Bit rate (Kb):</source>
        <translation>Bit rate (Kb):</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Audio codec</translation>
    </message>
    <message>
        <source>Basics</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>Move to basics settings</source>
        <translation>Move to basics settings</translation>
    </message>
    <message>
        <source>No screen recorder is available: ffmpeg is not installed.</source>
        <translation>No screen recorder is available: ffmpeg is not installed.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Screen recording needs an X11 display.</source>
        <translation>Screen recording needs an X11 display.</translation>
    </message>
    <message>
        <source>Recording error. </source>
        <translation>Recording error. </translation>
    </message>
    <message>
        <source>Resolution info</source>
        <translation>Resolution info</translation>
    </message>
    <message>
        <source>Maximum resolutions:
</source>
        <translation>Maximum resolutions:
</translation>
    </message>
</context>
<context>
    <name>ScreenCameraRecorder</name>
    <message>
        <source>FFMPEG cannot be found
Please reinstall the appliaction to fix the problem</source>
        <translation>FFMPEG cannot be found
Please reinstall the appliaction to fix the problem</translation>
    </message>
    <message>
        <source>Unable to find capture video device..</source>
        <translation>Unable to find capture video device..</translation>
    </message>
    <message>
        <source>Unable to find codec. Check installation.</source>
        <translation>Unable to find codec. Check installation.</translation>
    </message>
    <message>
        <source>Unable to start, internal error..</source>
        <translation>Unable to start, internal error..</translation>
    </message>
    <message>
        <source>The file %1 already exists. It was kept, and nothing was recorded.</source>
        <translation>The file %1 already exists. It was kept, and nothing was recorded.</translation>
    </message>
    <message>
        <source>The encoder stopped unexpectedly.</source>
        <translation>The encoder stopped unexpectedly.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>The encoder ended with code %1.</translation>
    </message>
    <message>
        <source>No video was written to %1.</source>
        <translation>No video was written to %1.</translation>
    </message>
</context>
<context>
    <name>ScreenDetection</name>
    <message>
        <source>Screen %1</source>
        <translation>Screen %1</translation>
    </message>
</context>
<context>
    <name>ScreenWrap</name>
    <message>
        <source>Select image</source>
        <translation>Select image</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>The picture could not be read: %1</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Screen Wrap</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
</context>
<context>
    <name>SelectDefaultColorsWidget</name>
    <message>
        <source>Colour Settings</source>
        <translation>Colour Settings</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Vote</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Line Thickness</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Line Colour</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Add Note</translation>
    </message>
</context>
<context>
    <name>SessionCustomTools</name>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parameters:</translation>
    </message>
    <message>
        <source>Work Path:</source>
        <translation>Work Path:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Check application</source>
        <translation>Check application</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</source>
        <translation>&quot;%1&quot; is not a program that can be run. Please choose an executable file.</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Name cannot be empty</translation>
    </message>
    <message>
        <source>Path cannot be empty</source>
        <translation>Path cannot be empty</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used in a name, path, parameter, work path or remark</source>
        <translation>&quot;%1&quot; cannot be used in a name, path, parameter, work path or remark</translation>
    </message>
    <message>
        <source>No program has been added yet. Press &quot;Show&quot;, choose the program&apos;s file with &quot;Choose File&quot; and press &quot;Save&quot;.</source>
        <translation>No program has been added yet. Press &quot;Show&quot;, choose the program&apos;s file with &quot;Choose File&quot; and press &quot;Save&quot;.</translation>
    </message>
</context>
<context>
    <name>SessionPresentationTools</name>
    <message>
        <source>Magnifier</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Screen Wrap</source>
        <translation>Screen Wrap</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Screen Camera</source>
        <translation>Screen Camera</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Visualiser</translation>
    </message>
    <message>
        <source>Page Replay</source>
        <translation>Page Replay</translation>
    </message>
    <message>
        <source>Board in Board</source>
        <translation>Board in Board</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Black Screen</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Inkform</source>
        <translation>Inkform</translation>
    </message>
    <message>
        <source>Quick Pen</source>
        <translation>Quick Pen</translation>
    </message>
    <message>
        <source>Mandala</source>
        <translation>Mandala</translation>
    </message>
    <message>
        <source>Image Ocr</source>
        <translation>Image Ocr</translation>
    </message>
    <message>
        <source>Web View</source>
        <translation>Web View</translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation>Split Screen</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Slide Show</translation>
    </message>
</context>
<context>
    <name>SessionSubjects</name>
    <message>
        <source>Maths</source>
        <translation>Maths</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geography</translation>
    </message>
    <message>
        <source>Function Graph</source>
        <translation>Function Graph</translation>
    </message>
    <message>
        <source>x/y Axis</source>
        <translation>x/y Axis</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>Formula Recognition</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Teaching Clock</source>
        <translation>Teaching Clock</translation>
    </message>
    <message>
        <source>45 Set Square</source>
        <translation>45 Set Square</translation>
    </message>
    <message>
        <source>30/60 Set Square</source>
        <translation>30/60 Set Square</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Protractor</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Compass</translation>
    </message>
    <message>
        <source>Protractor 180/360</source>
        <translation>Protractor 180/360</translation>
    </message>
    <message>
        <source>Geo Protractor</source>
        <translation>Geo Protractor</translation>
    </message>
</context>
<context>
    <name>SessionThemes</name>
    <message>
        <source>Solid Colour</source>
        <translation>Solid Colour</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Spot Shadow</source>
        <translation>Spot Shadow</translation>
    </message>
    <message>
        <source>Lined</source>
        <translation>Lined</translation>
    </message>
    <message>
        <source>Patterned</source>
        <translation>Patterned</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Meetings</translation>
    </message>
</context>
<context>
    <name>SessionToolsDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Session Tools</source>
        <translation>Session Tools</translation>
    </message>
    <message>
        <source>Background
Themes</source>
        <translation>Background
Themes</translation>
    </message>
    <message>
        <source>Subjects
 </source>
        <translation>Subjects
 </translation>
    </message>
    <message>
        <source>Presentation
Tools</source>
        <translation>Presentation
Tools</translation>
    </message>
    <message>
        <source>External
Apps</source>
        <translation>External
Apps</translation>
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
    <message>
        <source>Office Documents</source>
        <translation>Office Documents</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Video formats</translation>
    </message>
    <message>
        <source>Sound formats</source>
        <translation>Sound formats</translation>
    </message>
    <message>
        <source>All supported</source>
        <translation>All supported</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>White Board</translation>
    </message>
    <message>
        <source>Interactive White Board</source>
        <translation>Interactive White Board</translation>
    </message>
    <message>
        <source>Promethean [experimental]</source>
        <translation>Promethean [experimental]</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>The slide show did not start: no page has a delay of one second or more.</source>
        <translation>The slide show did not start: no page has a delay of one second or more.</translation>
    </message>
    <message>
        <source>Slide show: tap for the next page; hold a finger still for a second or press Esc to stop.</source>
        <translation>Slide show: tap for the next page; hold a finger still for a second or press Esc to stop.</translation>
    </message>
</context>
<context>
    <name>SlideShowWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Slide Show</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Delay (sec)</source>
        <translation>Delay (sec)</translation>
    </message>
    <message>
        <source>Delay (sec):</source>
        <translation>Delay (sec):</translation>
    </message>
    <message>
        <source>Apply to all pages</source>
        <translation>Apply to all pages</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Object animation settings</translation>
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
        <translation>Speed</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>No type</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Fade in</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Fade out</translation>
    </message>
    <message>
        <source>Axis flip</source>
        <translation>Axis flip</translation>
    </message>
    <message>
        <source>Fly in</source>
        <translation>Fly in</translation>
    </message>
    <message>
        <source>Fly out</source>
        <translation>Fly out</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Grow</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Spin</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>No direction</source>
        <translation>No direction</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Until clicked</source>
        <translation>Until clicked</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>Twice</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5 times</translation>
    </message>
    <message>
        <source>10 times</source>
        <translation>10 times</translation>
    </message>
    <message>
        <source>Indefinitely</source>
        <translation>Indefinitely</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>Page entry</source>
        <translation>Page entry</translation>
    </message>
    <message>
        <source>Middle horizontal</source>
        <translation>Middle horizontal</translation>
    </message>
    <message>
        <source>Middle vertical</source>
        <translation>Middle vertical</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Left edge</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Right edge</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Top edge</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Bottom edge</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Counterclockwise</translation>
    </message>
</context>
<context>
    <name>SmartFile</name>
    <message>
        <source>%1 cannot be opened: it is no SMART Notebook file or it is damaged.</source>
        <translation>%1 cannot be opened: it is no SMART Notebook file or it is damaged.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is too large.</source>
        <translation>%1 cannot be opened: its manifest is too large.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest &quot;%2&quot; is missing or damaged.</source>
        <translation>%1 cannot be opened: its manifest &quot;%2&quot; is missing or damaged.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its manifest is damaged (%2).</source>
        <translation>%1 cannot be opened: its manifest is damaged (%2).</translation>
    </message>
    <message>
        <source>%1 holds no pages.</source>
        <translation>%1 holds no pages.</translation>
    </message>
    <message>
        <source>The file %1 could not be written into the document.</source>
        <translation>The file %1 could not be written into the document.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: none of the pages it names is in the file.</source>
        <translation>%1 cannot be opened: none of the pages it names is in the file.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: these pages are missing from the file and were left out: %2</source>
        <translation>%1: these pages are missing from the file and were left out: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 cannot be opened: %2</translation>
    </message>
</context>
<context>
    <name>SplitScreenSettings</name>
    <message>
        <source>SplitScreen Settings</source>
        <translation>SplitScreen Settings</translation>
    </message>
    <message>
        <source>Operation mode:</source>
        <translation>Operation mode:</translation>
    </message>
    <message>
        <source>Require application restart.</source>
        <translation>Require application restart.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Window Mode</source>
        <translation>Window Mode</translation>
    </message>
</context>
<context>
    <name>SplitViewController</name>
    <message>
        <source>Object state has changed</source>
        <translation>Object state has changed</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>Can not identify.</translation>
    </message>
    <message>
        <source>Objects have been removed</source>
        <translation>Objects have been removed</translation>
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
        <translation>The database files may be out of date - </translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>Do you want to update?</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter title to search (if none available, uses media name)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter title to search (if none available, uses media name)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Creator</source>
        <translation>Creator</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter author&apos;s name to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter author&apos;s name to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Subject keywords</source>
        <translation>Subject keywords</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter a comma separated list of keywords to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter a comma separated list of keywords to search&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Found:</translation>
    </message>
    <message>
        <source>No objects selected...</source>
        <translation>No objects selected...</translation>
    </message>
    <message>
        <source>The collection item &quot;%1&quot; was not placed: its file is missing or lies outside the collections folder.</source>
        <translation>The collection item &quot;%1&quot; was not placed: its file is missing or lies outside the collections folder.</translation>
    </message>
</context>
<context>
    <name>StrokesRecognizer</name>
    <message>
        <source>Error: unable to find recognizer. Recognition for current language not installed.</source>
        <translation>Error: unable to find recognizer. Recognition for current language not installed.</translation>
    </message>
    <message>
        <source>Error: unable to create strokes object</source>
        <translation>Error: unable to create strokes object</translation>
    </message>
    <message>
        <source>Error: unable to recognize text</source>
        <translation>Error: unable to recognize text</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>A table in this document is damaged; its cells were kept.</source>
        <translation>A table in this document is damaged; its cells were kept.</translation>
    </message>
</context>
<context>
    <name>TableCell</name>
    <message>
        <source>Add column</source>
        <translation>Add column</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>Split 2x2</source>
        <translation>Split 2x2</translation>
    </message>
    <message>
        <source>Remove cell</source>
        <translation>Remove cell</translation>
    </message>
    <message>
        <source>Unshade</source>
        <translation>Unshade</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Table cell support only single object.
Group selected objects and try again.</source>
        <translation>Table cell support only single object.
Group selected objects and try again.</translation>
    </message>
</context>
<context>
    <name>TableConfig</name>
    <message>
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>Create table</translation>
    </message>
</context>
<context>
    <name>TavrinFile</name>
    <message>
        <source>The page description of %1 is damaged (line %2: %3).</source>
        <translation>The page description of %1 is damaged (line %2: %3).</translation>
    </message>
    <message>
        <source>The document %1 holds no pages.</source>
        <translation>The document %1 holds no pages.</translation>
    </message>
    <message>
        <source>The document %1 has %2 pages; a document can hold at most %3.</source>
        <translation>The document %1 has %2 pages; a document can hold at most %3.</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document.</source>
        <translation>The media file %1 cannot be packed into the document.</translation>
    </message>
    <message>
        <source>The document %1 is damaged and cannot be opened.</source>
        <translation>The document %1 is damaged and cannot be opened.</translation>
    </message>
    <message>
        <source>Unable to open file %1 for reading</source>
        <translation>Unable to open file %1 for reading</translation>
    </message>
    <message>
        <source>%1 is not a Tavrin document, or it is damaged.</source>
        <translation>%1 is not a Tavrin document, or it is damaged.</translation>
    </message>
    <message>
        <source>The protected document %1 is damaged: its content cannot be decrypted.</source>
        <translation>The protected document %1 is damaged: its content cannot be decrypted.</translation>
    </message>
    <message>
        <source>The document %1 is damaged: it holds no page description.</source>
        <translation>The document %1 is damaged: it holds no page description.</translation>
    </message>
    <message>
        <source>The document %1 is too large to open: its content would unpack to more than any lesson holds.</source>
        <translation>The document %1 is too large to open: its content would unpack to more than any lesson holds.</translation>
    </message>
    <message>
        <source>The document %1 cannot be opened: %2</source>
        <translation>The document %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>its page description takes %1 MB, and a lesson holds at most %2 MB of it. Pages with fewer objects, or fewer pages, make it smaller.</source>
        <translation>its page description takes %1 MB, and a lesson holds at most %2 MB of it. Pages with fewer objects, or fewer pages, make it smaller.</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>its content unpacks to %1 MB beyond its file, and a lesson holds at most %2 MB. The largest parts are %3.</source>
        <translation>its content unpacks to %1 MB beyond its file, and a lesson holds at most %2 MB. The largest parts are %3.</translation>
    </message>
    <message>
        <source>The password could not be applied.</source>
        <translation>The password could not be applied.</translation>
    </message>
    <message>
        <source>The lesson %1 was not saved, so that it can still be opened: %2</source>
        <translation>The lesson %1 was not saved, so that it can still be opened: %2</translation>
    </message>
    <message>
        <source>The media file %1 cannot be packed into the document: %2</source>
        <translation>The media file %1 cannot be packed into the document: %2</translation>
    </message>
</context>
<context>
    <name>TeachingClock</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 Minutes</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 Minutes</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 Minutes</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 Minutes</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Hour</translation>
    </message>
    <message>
        <source>What time is it?</source>
        <translation>What time is it?</translation>
    </message>
</context>
<context>
    <name>TextEditUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>The pasted text is too large to be inserted.</source>
        <translation>The pasted text is too large to be inserted.</translation>
    </message>
</context>
<context>
    <name>TextSearchDialog</name>
    <message>
        <source>Text Search</source>
        <translation>Text Search</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Case sensitive</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Page %1 text pos: %2x%3</source>
        <translation>Page %1 text pos: %2x%3</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Theme was reset to default settings.</source>
        <translation>Theme doesn&apos;t contain &quot;Icons&quot; section.
Theme was reset to default settings.</translation>
    </message>
    <message>
        <source>Theme doesn&apos;t contain &quot;Icons&quot; section.
Please load valid theme.</source>
        <translation>Theme doesn&apos;t contain &quot;Icons&quot; section.
Please load valid theme.</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>Load theme</translation>
    </message>
    <message>
        <source>Reset theme</source>
        <translation>Reset theme</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Count down</source>
        <translation>Count down</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>Count up</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start or pause</source>
        <translation>Start or pause</translation>
    </message>
</context>
<context>
    <name>UpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The application will be closed.
Do you want save the changes?</source>
        <translation>The application will be closed.
Do you want save the changes?</translation>
    </message>
    <message>
        <source>Progress...0%</source>
        <translation>Progress...0%</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Check for update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Install later</source>
        <translation>Install later</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Install now</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Show details</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>You have the latest version</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>No internet connection</translation>
    </message>
    <message>
        <source>Searching for update</source>
        <translation>Searching for update</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Downloading update</translation>
    </message>
    <message>
        <source>Update available
Please start update
</source>
        <translation>Update available
Please start update
</translation>
    </message>
    <message>
        <source>URL problem.</source>
        <translation>URL problem.</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Server problem</translation>
    </message>
    <message>
        <source>Ready to install
Please restart the application</source>
        <translation>Ready to install
Please restart the application</translation>
    </message>
    <message>
        <source>Progress...%1</source>
        <translation>Progress...%1</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>Object animation changed</source>
        <translation>Object animation changed</translation>
    </message>
    <message>
        <source>Changing page background</source>
        <translation>Changing page background</translation>
    </message>
    <message>
        <source>Object state has changed</source>
        <translation>Object state has changed</translation>
    </message>
    <message>
        <source>Nelvora Object change</source>
        <translation>Nelvora Object change</translation>
    </message>
    <message>
        <source>Eraser tool has been used</source>
        <translation>Eraser tool has been used</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>The format you have chosen does not support transparency.
If you image has a transparent background this will show as black.
Choose another format (e.g PNG) to preserve transparency.</source>
        <translation>The format you have chosen does not support transparency.
If you image has a transparent background this will show as black.
Choose another format (e.g PNG) to preserve transparency.</translation>
    </message>
    <message>
        <source>Error: null pixmap!</source>
        <translation>Error: null pixmap!</translation>
    </message>
    <message>
        <source>Error: unable save picture to:</source>
        <translation>Error: unable save picture to:</translation>
    </message>
    <message>
        <source>Image slice</source>
        <translation>Image slice</translation>
    </message>
    <message>
        <source>The imported pages cannot be stored.</source>
        <translation>The imported pages cannot be stored.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be read and was left out.</source>
        <translation>Page %1 of the imported document cannot be read and was left out.</translation>
    </message>
    <message>
        <source>Page %1 of the imported document cannot be stored and was left out.</source>
        <translation>Page %1 of the imported document cannot be stored and was left out.</translation>
    </message>
    <message>
        <source>Taking a picture of the desktop is not available under Wayland.</source>
        <translation>Taking a picture of the desktop is not available under Wayland.</translation>
    </message>
    <message>
        <source>Downloading resource</source>
        <translation>Downloading resource</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Downloading resource failed</source>
        <translation>Downloading resource failed</translation>
    </message>
    <message>
        <source>Group created</source>
        <translation>Group created</translation>
    </message>
    <message>
        <source>Objects ungrouped</source>
        <translation>Objects ungrouped</translation>
    </message>
    <message>
        <source>Recognition error. </source>
        <translation>Recognition error. </translation>
    </message>
    <message>
        <source>Text not recognized.</source>
        <translation>Text not recognized.</translation>
    </message>
    <message>
        <source>Can not identify.</source>
        <translation>Can not identify.</translation>
    </message>
    <message>
        <source>This is a vote object, and it can only be edited by a teacher</source>
        <translation>This is a vote object, and it can only be edited by a teacher</translation>
    </message>
    <message>
        <source>The imported document</source>
        <translation>The imported document</translation>
    </message>
</context>
<context>
    <name>ViewControllerBase</name>
    <message>
        <source>Eraser tool has been used</source>
        <translation>Eraser tool has been used</translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Message: </translation>
    </message>
</context>
<context>
    <name>WebEngineSandbox</name>
    <message>
        <source>Web pages and the web browser are not available to this user account: the web engine does not run as the administrator (root). Please start the program as an ordinary user.</source>
        <translation>Web pages and the web browser are not available to this user account: the web engine does not run as the administrator (root). Please start the program as an ordinary user.</translation>
    </message>
    <message>
        <source>Web pages and the web browser are not available on this computer: the system does not let the web engine start its protective sandbox (user namespaces are switched off).</source>
        <translation>Web pages and the web browser are not available on this computer: the system does not let the web engine start its protective sandbox (user namespaces are switched off).</translation>
    </message>
</context>
<context>
    <name>WebScenePages</name>
    <message>
        <source>Web pages are not available</source>
        <translation>Web pages are not available</translation>
    </message>
</context>
<context>
    <name>WebViewLoader</name>
    <message>
        <source>The web page cannot be opened: %1</source>
        <translation>The web page cannot be opened: %1</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is missing. Please install the program again.</source>
        <translation>The web browser cannot be opened: its file %1 is missing. Please install the program again.</translation>
    </message>
    <message>
        <source>The web browser cannot be opened: its file %1 is damaged or does not belong to this version. Please install the program again.</source>
        <translation>The web browser cannot be opened: its file %1 is damaged or does not belong to this version. Please install the program again.</translation>
    </message>
</context>
<context>
    <name>WebViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Put a picture of the page on the board</source>
        <translation>Put a picture of the page on the board</translation>
    </message>
    <message>
        <source>Put a link to the page on the board</source>
        <translation>Put a link to the page on the board</translation>
    </message>
    <message>
        <source>Error, url is empty</source>
        <translation>Error, url is empty</translation>
    </message>
    <message>
        <source>Opening: %1</source>
        <translation>Opening: %1</translation>
    </message>
    <message>
        <source>Loaded: %1</source>
        <translation>Loaded: %1</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Web Browser</translation>
    </message>
</context>
<context>
    <name>WindowDismissal</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>What you entered has not been applied. Close and lose it?</source>
        <translation>What you entered has not been applied. Close and lose it?</translation>
    </message>
</context>
<context>
    <name>ZipWrapperPrivate</name>
    <message>
        <source>The archive cannot be unpacked.</source>
        <translation>The archive cannot be unpacked.</translation>
    </message>
    <message>
        <source>Extraction error: zip file read error</source>
        <translation>Extraction error: zip file read error</translation>
    </message>
    <message>
        <source>Extraction error: zip file open error</source>
        <translation>Extraction error: zip file open error</translation>
    </message>
    <message>
        <source>Extraction error: zip file permission error</source>
        <translation>Extraction error: zip file permission error</translation>
    </message>
    <message>
        <source>Extraction error: zip file error</source>
        <translation>Extraction error: zip file error</translation>
    </message>
</context>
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
</TS>
