/*
 * Opens the formula pad on the current screen and turns its Insert into a result signal.
 * onInsert() chooses the form: the text line if that is set, otherwise the MathML, or a picture
 * drawn by MmlDocument when rendering is on. m_pad is a QPointer that turns null when the main
 * window deletes the pad, so the methods test it and show() can create a new one.
 */
#include "mathformulainputpad.h"

#include "core/settings.h"
#include "formulapad.h"
#include "mmldocument.h"

#include <QDebug>
#include <QPainter>
#include <QRect>

namespace {
constexpr int kPadSide = 800;
// The namespace prefix of prefixed MathML ("<m:mi>"), which the renderer does not know. Only
// element names lose it: text such as "Sum:" keeps its letters.
const QString kPrefixedOpen = QStringLiteral("<m:");
const QString kPrefixedClose = QStringLiteral("</m:");
} // namespace

MathFormulaInputPad::MathFormulaInputPad(QObject *parent)
    : QObject(parent)
{
}

MathFormulaInputPad::~MathFormulaInputPad()
{
    // The pad belongs to the main window, which may stay; it is of no use without its owner.
    if (m_pad)
        m_pad->deleteLater();
}

void MathFormulaInputPad::init()
{
    if (m_pad)
        return;
    m_pad = new FormulaPad(Settings::instance()->mainWindow);
    connect(m_pad, &FormulaPad::insertRequested, this, &MathFormulaInputPad::onInsert);
    connect(m_pad, &FormulaPad::closeRequested, this, &MathFormulaInputPad::hide);
}

void MathFormulaInputPad::show()
{
    if (!m_pad)
        init();
    if (!m_pad) {
        qDebug() << "Unable to initialise instance";
        return;
    }
    const QRect screen = Settings::instance()->currentScreenGeometry();
    // The pad is 800 pixels a side but no larger than the screen: on 1366 by 768 it becomes 800 by
    // 768.
    QRect placed(0, 0, qMin(kPadSide, screen.width()), qMin(kPadSide, screen.height()));
    if (screen.isValid())
        placed.moveCenter(screen.center());
    m_pad->setGeometry(placed);
    m_pad->show();
    m_pad->raise();
    m_pad->activateWindow();
    if (!m_pad->isVisible())
        qDebug() << "Unable to show";
}

void MathFormulaInputPad::hide()
{
    if (m_pad)
        m_pad->hide();
}

bool MathFormulaInputPad::isShown() const
{
    return m_pad && m_pad->isVisible();
}

void MathFormulaInputPad::onInsert(const QString &mathMl)
{
    if (m_deliverTextLine) {
        // The text must be copied first, because clear() empties the line it comes from.
        const QString text = m_pad ? m_pad->formulaText() : QString();
        if (m_pad) {
            m_pad->hide();
            m_pad->clear();
        }
        emit detectedFormula(text);
        return;
    }
    if (!m_renderAsImage) {
        emit detectedFormula(mathMl);
        return;
    }
    QString text = mathMl;
    text.replace(kPrefixedOpen, QStringLiteral("<"));
    text.replace(kPrefixedClose, QStringLiteral("</"));
    if (!m_mathDocument) {
        m_mathDocument = std::make_unique<MmlDocument>();
        m_mathDocument->setBaseFontPointSize(m_baseFontPointSize);
    }
    QString error;
    int line = 0;
    int column = 0;
    if (!m_mathDocument->setContent(text, &error, &line, &column)) {
        qDebug().noquote() << QStringLiteral("Parse error: line ") + QString::number(line)
                                      + QStringLiteral(", col ") + QString::number(column)
                                      + QStringLiteral(": ") + error;
        // The pad is neither hidden nor cleared here, so the user keeps the formula that could not
        // be drawn.
        return;
    }
    QImage image(m_mathDocument->size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be filled before the formula is painted over
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    m_mathDocument->paint(&painter, QPoint(0, 0));
    // Painting has to end before the image is copied into the signal's list.
    painter.end();
    emit detectedImges({image});
    if (m_pad) {
        m_pad->hide();
        m_pad->clear();
    }
}

#include "moc_mathformulainputpad.cpp"
