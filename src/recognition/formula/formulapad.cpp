/*
 * Runs handwriting through text to MathML and a live preview. The end of a stroke starts a pause
 * timer; when it runs out, readWriting() sends the strokes to the recognizer, and onRecognized()
 * puts the answer into the text line. Typed and recognized text then take the same path: the
 * line's textChanged signal leads to onTextChanged(), which renews m_mathMl, the preview and the
 * Insert button.
 */
#include "formulapad.h"

#include "formulainkcanvas.h"
#include "formulatextconverter.h"
#include "mmlwidget.h"
#include "recognition/handwriting/strokesrecognizer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Writing pauses shorter than this belong to the same formula.
constexpr int kPauseMs = 700;
constexpr int kPreviewPoints = 24;
} // namespace

FormulaPad::FormulaPad(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("formulaPad"));
    setWindowTitle(tr("Math formula recognition"));
    resize(800, 800);

    m_canvas = new FormulaInkCanvas(this);
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("formulaText"));
    m_text->setPlaceholderText(tr("Write the formula above, or type it: x^2+1, (a+b)/2, sqrt(x)"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->hide();
    m_preview = new MmlWidget(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setBaseFontPointSize(kPreviewPoints);
    m_preview->setMinimumHeight(120);

    auto *clear = new QPushButton(tr("Clear"), this);
    clear->setObjectName(QStringLiteral("clear"));
    m_insert = new QPushButton(tr("Insert"), this);
    m_insert->setObjectName(QStringLiteral("insert"));
    m_insert->setEnabled(false);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));

    auto *buttons = new QHBoxLayout();
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(m_insert);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_canvas, 3);
    layout->addWidget(m_text);
    layout->addWidget(m_status);
    layout->addWidget(m_preview, 1);
    layout->addLayout(buttons);

    m_reader = new StrokesRecognizer(this);
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);

    // start() on a running timer begins the interval anew, so strokes less than 700 ms apart are
    // read together.
    connect(m_canvas, &FormulaInkCanvas::strokeFinished, &m_pause,
            static_cast<void (QTimer::*)()>(&QTimer::start));
    connect(&m_pause, &QTimer::timeout, this, &FormulaPad::readWriting);
    connect(m_reader, &StrokesRecognizer::recognized, this, &FormulaPad::onRecognized);
    connect(m_text, &QLineEdit::textChanged, this, &FormulaPad::onTextChanged);
    connect(clear, &QPushButton::clicked, this, &FormulaPad::clear);
    // m_mathMl is read at the click, so the signal carries the formula as last edited.
    connect(m_insert, &QPushButton::clicked, this, [this] { emit insertRequested(m_mathMl); });
    connect(close, &QPushButton::clicked, this, &FormulaPad::closeRequested);
}

QString FormulaPad::formulaText() const
{
    return m_text->text();
}

void FormulaPad::setFormulaText(const QString &text)
{
    m_text->setText(text);
}

void FormulaPad::clear()
{
    m_pause.stop();
    // Marks the requests sent so far as stale. With three sent and two answered, the third answer
    // has number 3, is not above m_staleUpTo, and cannot refill the emptied line.
    m_staleUpTo = m_requests;
    m_canvas->clear();
    m_text->clear();
    m_status->hide();
}

void FormulaPad::readWriting()
{
    if (m_canvas->isEmpty())
        return;
    ++m_requests;
    m_reader->recognize(m_canvas->strokes());
}

void FormulaPad::onRecognized(const QString &text)
{
    // Answers carry no number of their own and are matched by counting, which needs one recognized
    // signal per request, in the order of the requests.
    ++m_answers;
    // Only the answer to the newest writing counts; an earlier one is already outdated.
    if (m_answers <= m_staleUpTo || m_answers != m_requests)
        return;
    const QString error = m_reader->errorString();
    m_status->setText(error);
    m_status->setVisible(!error.isEmpty());
    // A null text leaves the line as it was; an empty but non-null one goes on and replaces it.
    if (text.isNull())
        return;
    // The characters' places tell powers and indices, which the text alone does not.
    const QList<TesseractReader::Symbol> symbols = m_reader->symbols();
    m_text->setText(symbols.isEmpty() ? text.simplified()
                                      : FormulaTextConverter::textFromSymbols(symbols));
}

void FormulaPad::onTextChanged(const QString &text)
{
    m_mathMl = FormulaTextConverter::toMathMl(text);
    const bool shown = m_preview->setContent(m_mathMl);
    // Insert is enabled only while the preview accepts the current MathML.
    m_insert->setEnabled(shown);
}

#include "moc_formulapad.cpp"
