// A viewer's request as it arrives on the remote control's servers, read and answered with
// the main window replaced by a recorder.
#include "fuzzsupport.h"

#include "orvix/orvixboardaccess.h"
#include "orvix/orvixcontroller.h"
#include "orvix/orvixmessageparser.h"

#include <QCoreApplication>

namespace {
class BoardRecorder : public OrvixBoardAccess
{
public:
    bool startViewingMode(bool) override { return true; }
    void stopViewingMode(bool) override { }
    // Every other request name is a document, so the opening path runs on as far as it goes.
    QString checkDocument(const QString &path) const override
    {
        return path.endsWith(QLatin1String(".txt")) ? QStringLiteral("not a document") : QString();
    }
    void openFile(const QString &path) override { opened = path; }
    bool hasUnsavedChanges() const override { return unsaved; }
    QString keepUnsavedDocument() override
    {
        unsaved = !unsaved;
        return unsaved ? QString() : QStringLiteral("/backup/copy.tavrin");
    }
    int pageCount() const override { return 3; }
    int currentPage() const override { return 0; }
    void setCurrentPage(int) override { }
    void notifyTeacher(const QString &) override { }
    QWidget *boardWidget() const override { return nullptr; }

    QString opened;
    bool unsaved = true;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    static BoardRecorder board;
    OrvixBoardAccess::setInstance(&board);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static OrvixMessageParser parser;
    parser.parseMessage(FuzzSupport::bytes(data, size));
    const QByteArray reply = parser.reply();
    if (reply.isEmpty() || reply.front() != '{' || reply.back() != '}')
        __builtin_trap();
    // An opened document is looked up on the next pass of the event loop.
    QCoreApplication::processEvents();
    return 0;
}
