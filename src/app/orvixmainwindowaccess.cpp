#include "orvixmainwindowaccess.h"

#include "app/mainwindow.h"
#include "base/documentbudget.h"
#include "core/settings.h"
#include "formats/flipchart/prometheanfile.h"
#include "formats/iwb/iwbfile.h"
#include "formats/smart/smartfile.h"
#include "model/bdocument.h"
#include "orvix/orvixcontroller.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/savefiledialog.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipreader.h"
#include "ui/touch/messagehubform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QVector>

#include <memory>

namespace {
const QString kBackupFolder = QStringLiteral("backup/");
const QString kBackupStamp = QStringLiteral("dd_MM_yyyy-hh_mm_ss");
const QString kNativeSuffix = QStringLiteral(".tavrin");

// A reader of the format of its own, apart from the one that loads the board's document.
std::unique_ptr<IOPages> readerFor(BDocumentManager::SupportedFormats format)
{
    switch (format) {
    case BDocumentManager::TavrinFormat:
        return std::make_unique<TavrinFile>();
    case BDocumentManager::IwbFormat:
        return std::make_unique<IwbFile>();
    case BDocumentManager::SmartFormat:
        return std::make_unique<SmartFile>();
    case BDocumentManager::PrometheanFormat:
        return std::make_unique<PrometheanFile>();
    default:
        return nullptr;
    }
}
} // namespace

OrvixMainWindowAccess::OrvixMainWindowAccess(MainWindow *window)
    : m_window(window)
{
}

OrvixMainWindowAccess::~OrvixMainWindowAccess() = default;

bool OrvixMainWindowAccess::startViewingMode(bool newDocument)
{
    return m_window->startViewingMode(newDocument);
}

void OrvixMainWindowAccess::stopViewingMode(bool newDocument)
{
    m_window->stopViewingMode(newDocument);
}

QString OrvixMainWindowAccess::checkDocument(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return QCoreApplication::translate("OrvixMainWindowAccess", "The file cannot be read.");
    const BDocumentManager::SupportedFormats format = BDocumentManager::formatForFile(path);
    if (format == BDocumentManager::NotSupported)
        return QCoreApplication::translate("OrvixMainWindowAccess",
                                           "The file is not a document the board can open.");
    if (info.size() == 0)
        return QCoreApplication::translate("OrvixMainWindowAccess", "The file is empty.");
    const QString damaged = QCoreApplication::translate("OrvixMainWindowAccess",
                                                        "The file is damaged or not a document.");
    if (isPasswordProtected(path))
        return passwordReason();
    if (format == BDocumentManager::TavrinFormat) {
        // The program's own documents begin with their header; protected ones are encrypted
        // after it, so nothing more can be read before the password.
        QFile file(path);
        const QByteArray magic = TavrinFile::headerMagic();
        if (!file.open(QIODevice::ReadOnly) || file.read(magic.size()) != magic || file.atEnd())
            return damaged;
    } else if (format != BDocumentManager::PrometheanFormat) {
        // The other formats but the flipchart's own container are zip packages.
        const BZipReader package(path);
        if (!package.isReadable() || package.entryCount() == 0
            || package.status() != BZipReader::NoError)
            return damaged;
    }
    return loadAside(path, format);
}

QString OrvixMainWindowAccess::loadAside(const QString &path, int format) const
{
    // Read whole into a document of its own, as the open will read it: a file that begins like
    // a document and holds nothing more is found here, before the board or its lesson change.
    const auto kind = BDocumentManager::SupportedFormats(format);
    const IOPages *boardReader = m_window->documents()->handler(kind);
    std::unique_ptr<IOPages> reader = readerFor(kind);
    if (!boardReader || !reader)
        return QCoreApplication::translate("OrvixMainWindowAccess",
                                           "The file is not a document the board can open.");
    reader->setExternalReferencesAllowed(boardReader->externalReferencesAllowed());
    BDocument aside(BDocument::BoardDocument);
    reader->setDocument(&aside);
    QString error;
    bool needsPassword = false;
    QObject::connect(reader.get(), &IOPages::loadError,
                     [&error](const QString &text) { error = text; });
    // No viewer can give a password: a document that asks for one does not open.
    QObject::connect(reader.get(), &IOPages::passwordNeeded,
                     [&needsPassword] { needsPassword = true; });
    // A budget of its own, even when a viewer asks while the board reads another document.
    const DocumentBudget::Scope ownBudget(nullptr);
    const bool read = reader->load(path, QString(), true);
    if (needsPassword)
        return passwordReason();
    if (read)
        return QString();
    return error.isEmpty() ? QCoreApplication::translate("OrvixMainWindowAccess",
                                                         "The file is damaged or not a document.")
                           : error;
}

bool OrvixMainWindowAccess::isPasswordProtected(const QString &path) const
{
    if (BDocumentManager::formatForFile(path) != BDocumentManager::TavrinFormat)
        return false;
    // The header's flag byte follows its magic and version; any value but 0 protects.
    const QByteArray magic = TavrinFile::headerMagic();
    const int flagAt = magic.size() + TavrinFile::headerVersion().size();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(flagAt + 1);
    return head.size() == flagAt + 1 && head.startsWith(magic) && head.at(flagAt) != '\0';
}

void OrvixMainWindowAccess::openFile(const QString &path)
{
    OrvixController *controller = OrvixController::instance();
    // Looked at again just before the load: a file made protected since its check would have
    // the teacher asked for a password in the middle of a viewing.
    if (isPasswordProtected(path)) {
        notifyTeacher(QCoreApplication::translate(
                              "OrvixMainWindowAccess",
                              "A document asked for by a remote viewer could not be opened: "
                              "%1\n%2")
                              .arg(QFileInfo(path).fileName(), passwordReason()));
        controller->openEnded(false);
        return;
    }
    // The load ends in one of the two, perhaps before openFile() returns.
    BDocumentManager *documents = m_window->documents();
    auto ends = std::make_shared<QVector<QMetaObject::Connection>>();
    const auto ended = [ends, controller](bool opened) {
        for (const QMetaObject::Connection &connection : qAsConst(*ends))
            QObject::disconnect(connection);
        controller->openEnded(opened);
    };
    ends->append(QObject::connect(documents, &BDocumentManager::fileLoaded, controller,
                                  [ended] { ended(true); }));
    ends->append(QObject::connect(documents, &BDocumentManager::loadError, controller,
                                  [ended] { ended(false); }));
    m_window->openFile(path, true, false);
}

QString OrvixMainWindowAccess::passwordReason()
{
    return QCoreApplication::translate("OrvixMainWindowAccess",
                                       "It is protected by a password: open it on the board to "
                                       "give its password.");
}

bool OrvixMainWindowAccess::hasUnsavedChanges() const
{
    BDocumentManager *documents = m_window->documents();
    return documents && documents->isDocumentModified();
}

QString OrvixMainWindowAccess::keepUnsavedDocument()
{
    BDocumentManager *documents = m_window->documents();
    if (!documents)
        return QString();
    Settings *settings = Settings::instance();
    const QString folder = QDir(settings->settingsPath()).filePath(kBackupFolder);
    if (!QDir().mkpath(folder))
        return QString();
    // Backups hold the user's documents, protected ones among them: only the owner may read them.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QFileInfo current(settings->_lastSavePath);
    // The teacher reads the copy's name in the message about it: an untitled lesson's is in
    // the interface's language. Nothing looks the copy up by its name later.
    const QString name = current.isFile() ? current.completeBaseName() : untitledBaseName();
    const QString path
            = folder + name + QDateTime::currentDateTime().toString(kBackupStamp) + kNativeSuffix;

    documents->waitForCopy();
    bool reported = false;
    bool saved = false;
    const QMetaObject::Connection report
            = QObject::connect(documents, &BDocumentManager::copySaved, m_window,
                               [&reported, &saved](const QString &, bool ok) {
                                   reported = true;
                                   saved = ok;
                               });
    const QString password = settings->saveParameters.value(QStringLiteral("filePassword"));
    if (documents->saveCopy(path, BDocumentManager::formatForFile(path), password)) {
        documents->waitForCopy();
        // A format written in one go reports through the event queue.
        if (!reported)
            QCoreApplication::sendPostedEvents(documents, QEvent::MetaCall);
    }
    QObject::disconnect(report);
    if (!saved)
        return QString();
    // The document stays marked as changed: the open that follows replaces it, and one that
    // fails leaves it on the board, where its changes are still not in any file of the teacher's.
    return path;
}

int OrvixMainWindowAccess::pageCount() const
{
    BDocument *document = m_window->documents() ? m_window->documents()->document() : nullptr;
    return document ? document->pageCount() : 0;
}

int OrvixMainWindowAccess::currentPage() const
{
    BDocument *document = m_window->documents() ? m_window->documents()->document() : nullptr;
    return document ? document->currentPageIndex() : 0;
}

void OrvixMainWindowAccess::setCurrentPage(int index)
{
    BDocument *document = m_window->documents() ? m_window->documents()->document() : nullptr;
    if (document && index >= 0 && index < document->pageCount())
        document->setCurrentPage(index);
}

void OrvixMainWindowAccess::notifyTeacher(const QString &text)
{
    if (MessageHubForm *hub = MessageHubForm::instance())
        hub->addMessage(text, false);
}

QWidget *OrvixMainWindowAccess::boardWidget() const
{
    return m_window;
}
