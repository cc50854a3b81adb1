// Which file extensions belong to which kind of content, file-dialog filters and the icon
// of each file type.
#include "settings.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace {
// A path inside the compiled-in Qt resources; the trailing slash is needed because file names are
// appended directly.
const QString kIconFolder = QStringLiteral(":/icons/icons/fileFormats/");
// Must match a key of the table in initFileFormatIcons(), or unknown extensions get an empty icon
// path.
const QString kDefaultIconKey = QStringLiteral("default");
// In upper case because isPngFile() converts the name's ending to upper case before comparing.
const QString kPngSuffix = QStringLiteral("PNG");

QStringList formatNames(const QList<QByteArray> &formats)
{
    QStringList names;
    for (const QByteArray &format : formats)
        names.append(QString::fromLatin1(format));
    return names;
}

// "BMP (*.bmp);;JPG (*.jpg)": one filter entry per extension, the form image writers use.
QString imageFilter(const QStringList &extensions)
{
    // Entries are joined with ";;", the separator Qt file dialogs expect between filters. An empty
    // list gives an empty string.
    QStringList entries;
    for (const QString &extension : extensions)
        entries.append(extension.toUpper() + QStringLiteral(" (*.") + extension + QLatin1Char(')'));
    return entries.join(QStringLiteral(";;"));
}

// Compares whole entries and ignores case, since a suffix taken from a path keeps the case of the
// file name: "PNG" matches "png".
bool suffixIn(const QString &suffix, const QStringList &extensions)
{
    return extensions.contains(suffix, Qt::CaseInsensitive);
}
} // namespace

// The list depends on the installed Qt image plugins, so it is asked for once and kept in the
// object. That cache is why this method, and those that use it, are not static.
QStringList Settings::readableImageFormats()
{
    if (m_readableImageFormats.isEmpty())
        m_readableImageFormats = formatNames(QImageReader::supportedImageFormats());
    return m_readableImageFormats;
}

// Asked anew on each call. It can differ from the readable list, as Qt may read a format it cannot
// write.
QStringList Settings::writableImageFormats()
{
    return formatNames(QImageWriter::supportedImageFormats());
}

// "ogg" is listed here and under soundFormats(), so the extension alone does not tell whether such
// a file is video or sound.
QStringList Settings::videoFormats()
{
    return {QStringLiteral("avi"),  QStringLiteral("mp4"), QStringLiteral("mpeg"),
            QStringLiteral("mpg"),  QStringLiteral("flv"), QStringLiteral("mkv"),
            QStringLiteral("ogm"),  QStringLiteral("ogv"), QStringLiteral("ogg"),
            QStringLiteral("webm"), QStringLiteral("mov"), QStringLiteral("wmv"),
            QStringLiteral("f4v"),  QStringLiteral("m4v")};
}

QStringList Settings::soundFormats()
{
    return {QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("ogg"),
            QStringLiteral("wma")};
}

QStringList Settings::webFormats()
{
    return {QStringLiteral("txt"), QStringLiteral("html"), QStringLiteral("htm")};
}

// Builds on webFormats(), so an extension added there also counts as a text document and enters
// supportedFormats(). The result is doc, txt, html, htm.
QStringList Settings::textDocumentFormats()
{
    return QStringList{QStringLiteral("doc")} + webFormats();
}

QStringList Settings::flashFormats()
{
    return {QStringLiteral("swf")};
}

QStringList Settings::officeFormats()
{
    return {QStringLiteral("odt"),  QStringLiteral("ott"),  QStringLiteral("sxw"),
            QStringLiteral("stw"),  QStringLiteral("docx"), QStringLiteral("dotx"),
            QStringLiteral("xml"),  QStringLiteral("doc"),  QStringLiteral("dot"),
            QStringLiteral("rtf"),  QStringLiteral("odf"),  QStringLiteral("ods"),
            QStringLiteral("ots"),  QStringLiteral("sxc"),  QStringLiteral("xlsx"),
            QStringLiteral("xlsm"), QStringLiteral("xlst"), QStringLiteral("xls"),
            QStringLiteral("xlw"),  QStringLiteral("xlc"),  QStringLiteral("xlt"),
            QStringLiteral("odp"),  QStringLiteral("otp"),  QStringLiteral("sxd"),
            QStringLiteral("pptx"), QStringLiteral("ppsx"), QStringLiteral("ppmx"),
            QStringLiteral("potx"), QStringLiteral("pomx"), QStringLiteral("ppt"),
            QStringLiteral("pps"),  QStringLiteral("ppm"),  QStringLiteral("pot"),
            QStringLiteral("pom"),  QStringLiteral("pdf"),  QStringLiteral("mml")};
}

// Contains both galleryFormats() entries too. The "All supported" entry in openDocumentFilters()
// spells out the same six extensions by hand, so a change here has to be repeated there.
QStringList Settings::documentFormats()
{
    return {QStringLiteral("iwb"),       QStringLiteral("notebook"), QStringLiteral("tavrin"),
            QStringLiteral("flipchart"), QStringLiteral("gallery"),  QStringLiteral("galleryitem")};
}

QStringList Settings::galleryFormats()
{
    return {QStringLiteral("galleryitem"), QStringLiteral("gallery")};
}

// The lists overlap, so "ogg", "doc", "gallery" and "galleryitem" occur more than once. That does
// not matter for a membership test, but a caller that shows the list has to expect repeats.
QStringList Settings::supportedFormats()
{
    return readableImageFormats() + videoFormats() + soundFormats() + textDocumentFormats()
           + officeFormats() + documentFormats() + galleryFormats();
}

// The title must bring its own opening parenthesis, as only the closing one is added here: "Sound
// formats (" with wav and mp3 gives "Sound formats (*.wav *.mp3)". All patterns share one filter
// entry, unlike in imageFilter().
QString Settings::makeFileFilter(const QString &title, const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns.append(QStringLiteral("*.%1").arg(extension));
    return title + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString Settings::officeFileFilter()
{
    // The opening parenthesis is kept out of the translated text, so a translation cannot lose it.
    return makeFileFilter(tr("Office Documents") + QStringLiteral(" ("), officeFormats());
}

QString Settings::mediaFileFilter(bool video)
{
    return video ? makeFileFilter(tr("Video formats") + QStringLiteral(" ("), videoFormats())
                 : makeFileFilter(tr("Sound formats") + QStringLiteral(" ("), soundFormats());
}

QString Settings::saveImageFileFilter()
{
    return imageFilter(writableImageFormats());
}

// The extra extensions follow the image formats unless sorting mixes them in: "pdf" then comes
// before "png" instead of last. Repeats are not removed.
QString Settings::exportFileFilter(const QStringList &extraExtensions, bool sorted)
{
    QStringList extensions = writableImageFormats() + extraExtensions;
    if (sorted)
        extensions.sort();
    return imageFilter(extensions);
}

// Order matters: a Qt file dialog preselects the first entry unless told otherwise, so the one
// covering all formats leads.
QString Settings::openDocumentFilters()
{
    return QStringList{
            // The patterns stay outside the translated names, so no language can break them.
            tr("All supported")
                    + QStringLiteral(" (*.notebook *.iwb *.tavrin *.flipchart *.gallery "
                                     "*.galleryitem)"),
            tr("White Board") + QStringLiteral(" (*.iwb)"),
            QStringLiteral("SMART Notebook (*.notebook *.gallery *.galleryitem)"),
            tr("Interactive White Board") + QStringLiteral(" (*.tavrin)"),
            tr("Promethean [experimental]") + QStringLiteral(" (*.flipchart)")}
            .join(QStringLiteral(";;"));
}

// Offers fewer formats than the open filters: flipchart, gallery and galleryitem have no entry
// here.
QString Settings::saveDocumentFilters()
{
    return QStringList{tr("Interactive White Board") + QStringLiteral(" (*.tavrin)"),
                       tr("White Board") + QStringLiteral(" (*.iwb)"),
                       QStringLiteral("SMART Notebook (*.notebook)")}
            .join(QStringLiteral(";;"));
}

void Settings::initFileFormatIcons()
{
    // Keys must be in lower case, because fileFormatIcon() lowers the extension before the
    // look-up. Several types share a picture, such as doc and docx, or webm and avi. If a key
    // appeared twice, the later row would win.
    static const std::pair<const char *, const char *> icons[]
            = {{"avi", "avi.png"},
               {"mp4", "mp4.png"},
               {"mpeg", "mpeg.png"},
               {"mpg", "mpg.png"},
               {"fla", "fla.png"},
               {"flv", "flv.png"},
               {"mkv", "mkv.png"},
               {"ogm", "ogm.png"},
               {"ogg", "ogg.png"},
               {"ogv", "ogv.png"},
               {"webm", "avi.png"},
               {"mov", "mov.png"},
               {"wmv", "wmv.png"},
               {"f4v", "f4v.png"},
               {"swf", "swf.png"},
               {"wav", "wav.png"},
               {"mp3", "mp3.png"},
               {"wma", "wma.png"},
               {"gallery", "gallery.png"},
               {"default", "default.png"},
               {"doc", "doc.png"},
               {"docx", "doc.png"},
               {"xls", "xls.png"},
               {"xlsx", "xls.png"},
               {"ppt", "ppt.png"},
               {"pptx", "ppt.png"},
               {"txt", "text.png"},
               {"html", "html.png"},
               {"htm", "htm.png"},
               {"pdf", "pdf.png"},
               {"odf", "odt.png"},
               {"odt", "odt.png"},
               {"ods", "ods.png"},
               {"odp", "odp.png"},
               {"iwb", "iwb.png"},
               {"tavrin", "qorv.png"},
               {"notebook", "notebook.png"},
               {"galleryitem", "galleryitem.png"},
               {"flipchart", "flipchart.png"}};
    // Starts from an empty map, so a repeated call leaves no entries behind that the table does
    // not have.
    fileFormatIcons.clear();
    for (const auto &icon : icons)
        fileFormatIcons.insert(QString::fromLatin1(icon.first),
                               kIconFolder + QString::fromLatin1(icon.second));
}

// Expects the extension without its dot. "DOCX" finds doc.png, while "bmp", ".pdf" and an empty
// string have no row and get the default icon.
QString Settings::fileFormatIcon(const QString &extension) const
{
    return fileFormatIcons.value(extension.toLower(), fileFormatIcons.value(kDefaultIconKey));
}

// Judges by the name alone; the file need not exist and its content is not looked at.
bool Settings::isSupportedFile(const QString &path)
{
    // The exact extension counts: "notes.pngx" is no picture and "report.docx" is no "doc".
    const QFileInfo info(path);
    // Tests only the last part of the path, so a dot in a folder name does not count:
    // "lesson.d/readme" is refused here.
    if (!info.fileName().contains(QLatin1Char('.')))
        return false;
    // Takes what follows the last dot: "a.tar.gz" gives "gz". A name that ends in a dot gives an
    // empty suffix and is refused below.
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return false;
    // Evaluation stops at the first list that matches, so the overlaps between the lists do no
    // harm.
    return suffixIn(suffix, readableImageFormats()) || suffixIn(suffix, videoFormats())
           || suffixIn(suffix, soundFormats()) || suffixIn(suffix, textDocumentFormats())
           || suffixIn(suffix, officeFormats()) || suffixIn(suffix, documentFormats())
           || suffixIn(suffix, galleryFormats()) || suffixIn(suffix, flashFormats());
}

bool Settings::isImageFile(const QString &path)
{
    // Only the file's own extension counts, not a folder name such as "jpgs" on the way.
    const QFileInfo info(path);
    if (!info.fileName().contains(QLatin1Char('.')))
        return false;
    // An empty suffix needs no test of its own, as no format name is empty.
    return suffixIn(info.suffix(), readableImageFormats());
}

bool Settings::isPngFile(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    // Searches for the first dot, whereas isImageFile() goes by the last one. "photo.PNG" passes,
    // but "photo.v2.png" yields "v2.png" and does not. A name without a dot is compared as a
    // whole.
    const int dot = name.indexOf(QLatin1Char('.'));
    const QString completeSuffix = dot < 0 ? name : name.mid(dot + 1);
    return completeSuffix.toUpper() == kPngSuffix;
}
