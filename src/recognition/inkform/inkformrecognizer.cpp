/*
 * Reads handwriting inside a sketch and keeps the caller waiting until the text is there.
 * readText() starts a short timer and enters a local event loop; runTextRecognition() then gathers
 * the strokes and gives them to the replacement reader, if one is set, or to the engine. Both
 * routes end in textRecognized(), which stores the text and emits textIsReady() to stop the loop.
 * The text-edit mode in ToolSelection decides both which strokes are read and whether a letter is
 * turned into a digit.
 */
#include "inkformrecognizer.h"

#include "core/notification.h"
#include "model/bpath.h"
#include "recognition/handwriting/handrecognitiontext.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QEventLoop>
#include <QHash>
#include <QList>
#include <QTimer>

namespace {
const QString kErrorTitle = QStringLiteral("Inkform");
constexpr int kTextReadDelayMs = 100;

// One reader shared by all recognisers, created on first use. While it is empty, reads go to the
// engine.
InkformRecognizer::TextReader &chosenReader()
{
    static InkformRecognizer::TextReader reader;
    return reader;
}

// Handwritten digits that the reader takes for letters.
QString numeralFor(const QString &text)
{
    // The whole text is looked up, not its characters: "S" becomes "5", but "So" has no entry and
    // comes back unchanged.
    static const QHash<QString, QString> digits = {
            {QStringLiteral("o"), QStringLiteral("0")}, {QStringLiteral("O"), QStringLiteral("0")},
            {QStringLiteral("I"), QStringLiteral("1")}, {QStringLiteral("^"), QStringLiteral("1")},
            {QStringLiteral("z"), QStringLiteral("2")}, {QStringLiteral("Z"), QStringLiteral("2")},
            {QStringLiteral("}"), QStringLiteral("3")}, {QStringLiteral("y"), QStringLiteral("4")},
            {QStringLiteral("Y"), QStringLiteral("4")}, {QStringLiteral("s"), QStringLiteral("5")},
            {QStringLiteral("S"), QStringLiteral("5")}, {QStringLiteral("G"), QStringLiteral("6")},
            {QStringLiteral("g"), QStringLiteral("9")}};
    return digits.value(text, text);
}

// The pen strokes of a path, one for each of its subpaths, so that the reader sees no line
// joining the end of one stroke to the start of the next. An empty path stays one empty path.
QList<QPainterPath> penStrokesOf(const QPainterPath &path)
{
    QList<QPainterPath> strokes;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // Elements of move, line, line, move, line give two strokes, of three points and two.
        // Every element other than a move becomes a line end, so the path has to be flattened
        // beforehand.
        if (element.isMoveTo() || strokes.isEmpty())
            strokes.append(QPainterPath(QPointF(element)));
        else
            strokes.last().lineTo(QPointF(element));
    }
    if (strokes.isEmpty())
        strokes.append(path);
    return strokes;
}
} // namespace

InkformRecognizer::InkformRecognizer(QObject *parent)
    : QObject(parent)
{
    m_textRecognizer = new HandRecognitionText(this);
    connect(m_textRecognizer, &HandRecognitionText::recognized, this,
            &InkformRecognizer::textRecognized);
}

InkformRecognizer::~InkformRecognizer() = default;

int InkformRecognizer::s_readDepth = 0;

void InkformRecognizer::setTextReader(TextReader reader)
{
    chosenReader() = std::move(reader);
}

QString InkformRecognizer::readGroup(const BObjectList &group)
{
    if (group.isEmpty())
        return QString();
    // readText() takes its input from this member, and only in the text-edit mode; with the mode
    // off it would read m_textPath instead of the group.
    m_textObjects.clear();
    for (BObject *stroke : group)
        m_textObjects.append(stroke);
    const QString text = readText();
    m_textObjects.clear();
    return text;
}

QString InkformRecognizer::readText()
{
    m_recognizedText.clear();
    m_readFailure.clear();
    QEventLoop loop;
    // Connected before the timer starts, and the reading runs from the timer rather than directly:
    // a replacement reader answers at once, and a quit sent before exec() would be lost, leaving
    // the loop waiting.
    connect(this, &InkformRecognizer::textIsReady, &loop, &QEventLoop::quit);
    QTimer::singleShot(kTextReadDelayMs, this, &InkformRecognizer::runTextRecognition);
    // A counter, not a flag, because the loop can deliver an event that starts another read: the
    // depth goes 1, 2, 1, 0 and isReadingText() stays true until the outermost read is over.
    ++s_readDepth;
    loop.exec();
    --s_readDepth;
    // Copied before the signal, since a slot on textReadEnded() may start a new read, which clears
    // the member.
    const QString text = m_recognizedText;
    emit textReadEnded();
    return text;
}

void InkformRecognizer::showError(const QString &message)
{
    qDebug().noquote() << "Inkform message:" << message;
    Notification::instance()->errorNotification(kErrorTitle, message);
}

QString InkformRecognizer::failedMessage() const
{
    const QString failed = tr("Failed to recognize drawn object");
    return m_readFailure.isEmpty() ? failed : failed + QLatin1Char('\n') + m_readFailure;
}

void InkformRecognizer::runTextRecognition()
{
    QList<QPainterPath> paths;
    if (ToolSelection::instance()->isInkformTextEditActive()) {
        for (BObject *object : GuardedObject::living(m_textObjects)) {
            // Read together, strokes must share one coordinate system, moved or not.
            if (auto *stroke = dynamic_cast<BPath *>(object))
                paths.append(stroke->sceneTransform().map(stroke->path()));
        }
    } else {
        paths = penStrokesOf(m_textPath);
    }
    if (chosenReader()) {
        textRecognized(chosenReader()(paths));
        return;
    }
    // The reason is taken once the engine has answered; see textRecognized().
    m_readingWithEngine = true;
    // The flag is already set here, so an answer that comes before recognize() returns is still
    // handled as the engine's.
    m_textRecognizer->recognize(paths);
}

void InkformRecognizer::textRecognized(QString text)
{
    // Only an answer of the engine may take its error: after a replacement reader has answered,
    // the engine's state says nothing about this read.
    if (m_readingWithEngine) {
        m_readingWithEngine = false;
        if (text.isEmpty() && m_textRecognizer->cannotStart())
            m_readFailure = m_textRecognizer->errorString();
    }
    // A lone "O" stays "O" in the text-edit mode and becomes "0" outside it.
    m_recognizedText
            = ToolSelection::instance()->isInkformTextEditActive() ? text : numeralFor(text);
    emit textIsReady();
}

#include "moc_inkformrecognizer.cpp"
