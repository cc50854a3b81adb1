/*
 * Shows a start-up message and returns once it is answered, after running a one-time preparation
 * if one was set. The text goes to a modal box, or as plain text to standard output when
 * autoAnswer() says so.
 */
#include "startupdialog.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

#include <cstdio>

namespace {
std::function<void()> &preparation()
{
    static std::function<void()> prepare;
    return prepare;
}
} // namespace

void StartupDialog::setPreparation(std::function<void()> prepare)
{
    preparation() = std::move(prepare);
}

bool StartupDialog::autoAnswer()
{
    return qEnvironmentVariableIntValue("TAVRIN_AUTO_ANSWER_DIALOGS") != 0;
}

void StartupDialog::show(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    if (preparation()) {
        // Taken out and cleared before it runs, so a box shown from within the preparation does
        // not start it again.
        const std::function<void()> prepare = std::move(preparation());
        preparation() = nullptr;
        prepare();
    }
    if (autoAnswer()) {
        const QString plain = Qt::mightBeRichText(text)
                                      ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                      : text;
        const QByteArray out = (title + QStringLiteral(": ") + plain + QLatin1Char('\n')).toUtf8();
        std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
        std::fflush(stdout);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}
