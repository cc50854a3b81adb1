/*
 * Decides whether a link may be opened and hands it on if so. open() asks refusal() for a reason;
 * an empty one is the permission to go on. Web schemes pass without further checks, while a local
 * path must exist and must not count as a program, judged by name, permissions and MIME type. A
 * permitted link goes to the handler set for the process, or else to the desktop's own service.
 */
#include "linkopener.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>

namespace {
// A link with one of these schemes skips the file checks; one with another scheme must name a
// local file.
const QStringList kWebSchemes{QStringLiteral("http"), QStringLiteral("https"),
                              QStringLiteral("ftp"), QStringLiteral("mailto")};
const QString kFileScheme = QStringLiteral("file");
const QString kLauncherSuffix = QStringLiteral("desktop");

// Types the desktop would run rather than show; their sub-types (shell, Python and Perl
// scripts, shared libraries) are caught through inheritance.
const QStringList kProgramTypes{QStringLiteral("application/x-executable"),
                                QStringLiteral("application/x-pie-executable"),
                                QStringLiteral("application/x-sharedlib"),
                                QStringLiteral("application/x-shellscript"),
                                QStringLiteral("application/x-desktop"),
                                QStringLiteral("application/x-ms-dos-executable"),
                                QStringLiteral("application/x-msdownload"),
                                QStringLiteral("application/vnd.microsoft.portable-executable"),
                                QStringLiteral("application/x-msi"),
                                QStringLiteral("application/x-ms-shortcut"),
                                QStringLiteral("application/x-bat"),
                                QStringLiteral("application/x-csh"),
                                QStringLiteral("application/x-perl"),
                                QStringLiteral("text/x-python"),
                                QStringLiteral("text/x-python3"),
                                QStringLiteral("application/x-ruby"),
                                QStringLiteral("application/x-php"),
                                QStringLiteral("application/x-java-archive"),
                                QStringLiteral("application/x-java-jnlp-file"),
                                QStringLiteral("application/x-appimage"),
                                QStringLiteral("application/vnd.appimage")};

// Kept inside a function, so it is built on first use, whatever the order in which static objects
// are set up.
LinkOpener::Handler &handler()
{
    static LinkOpener::Handler current;
    return current;
}

// Free functions have no tr() of their own; the context named here is the one translations are
// looked up under.
QString tr(const char *text)
{
    return QCoreApplication::translate("LinkOpener", text);
}

bool isProgramType(const QMimeType &type)
{
    for (const QString &name : kProgramTypes) {
        // inherits() is also true for the type itself, so one call covers both exact and derived
        // types.
        if (type.inherits(name))
            return true;
    }
    return false;
}

bool hasProgramTraits(const QFileInfo &info)
{
    // Judged by name alone and before the check for a regular file, so even a folder with this
    // ending counts.
    if (info.suffix().compare(kLauncherSuffix, Qt::CaseInsensitive) == 0)
        return true;
    // On a folder the execute bit only means that it may be entered, so the bit counts for regular
    // files only. One such bit is enough: a PDF with mode 0755 is refused too.
    if (info.isFile()
        && (info.permissions()
            & (QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther)))
        return true;
    if (!info.isFile())
        return false;
    const QMimeDatabase database;
    if (isProgramType(database.mimeTypeForFile(info.absoluteFilePath())))
        return true;
    // The lookup above settles on one type, but a name may match several; a single program type
    // among them is enough.
    const QList<QMimeType> byName = database.mimeTypesForFileName(info.fileName());
    for (const QMimeType &type : byName) {
        if (isProgramType(type))
            return true;
    }
    return false;
}

// The local path a link names; empty for a link that is not a local file.
QString localPathOf(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    // A bare absolute path such as /home/notes.pdf parses as a URL without a scheme; a relative
    // one gives an empty result.
    if (url.scheme().isEmpty() && url.path().startsWith(QLatin1Char('/')))
        return url.path();
    return QString();
}
} // namespace

bool LinkOpener::isProgram(const QString &path)
{
    const QFileInfo info(path);
    if (hasProgramTraits(info))
        return true;
    // A link is judged by what it points to as well as by its own name.
    if (info.isSymLink()) {
        // canonicalFilePath() follows the whole chain of links and is empty when the end does not
        // exist; such a link counts as a program, as its target cannot be judged.
        const QString target = info.canonicalFilePath();
        return target.isEmpty() || hasProgramTraits(QFileInfo(target));
    }
    return false;
}

QString LinkOpener::refusal(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return tr("The link is not valid.");
    const QString scheme = url.scheme().toLower();
    if (kWebSchemes.contains(scheme))
        return QString();
    const QString path = localPathOf(url);
    if (path.isEmpty()) {
        if (scheme == kFileScheme)
            return tr("The link names no file on this computer.");
        return tr("Links of the kind \"%1:\" are not opened.").arg(scheme);
    }
    const QFileInfo info(path);
    // QFileInfo::exists() follows symbolic links, so a dangling one is reported here as not found,
    // before isProgram() is asked.
    if (!info.exists())
        return tr("The file \"%1\" cannot be found.").arg(info.fileName());
    if (isProgram(path))
        return tr("This link would start a program and was not opened:") + QLatin1Char(' ')
               + info.fileName();
    return QString();
}

bool LinkOpener::open(const QUrl &url, QString *message)
{
    QString reason = refusal(url);
    if (reason.isEmpty()) {
        const QString path = localPathOf(url);
        // The desktop gets the file that was checked, not a name it might resolve anew.
        const QUrl target
                = path.isEmpty() ? url : QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath());
        // A handler replaces the desktop entirely: when it returns false, the desktop is not tried
        // and the link is reported as not opened.
        const bool opened = handler() ? handler()(target) : QDesktopServices::openUrl(target);
        if (opened)
            return true;
        // The user name and password are cut out, as this text goes to the caller's message.
        reason = tr("No program is set up to open \"%1\".")
                         .arg(url.toDisplayString(QUrl::RemoveUserInfo));
    } else {
        qWarning().noquote() << "Link not opened:" << url.toDisplayString(QUrl::RemoveUserInfo)
                             << "-" << reason;
    }
    // Written only on failure; after a successful open the caller's string keeps what it held.
    if (message)
        *message = reason;
    return false;
}

QString LinkOpener::withoutUserInfo(const QString &link)
{
    const QUrl url(link, QUrl::TolerantMode);
    // Text without user info, or that does not parse, comes back exactly as given, not rewritten
    // by QUrl.
    if (!url.isValid() || url.userInfo().isEmpty())
        return link;
    return url.toString(QUrl::RemoveUserInfo);
}

// An empty handler gives links back to the desktop's service, since open() tests it before each
// call.
void LinkOpener::setHandler(Handler handler)
{
    ::handler() = std::move(handler);
}
