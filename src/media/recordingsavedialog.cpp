#include "recordingsavedialog.h"

#include "core/settings.h"
#include "textinput/keyboard.h"
#include "widgets/base/customwidget.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>

namespace {
QPointer<CustomWidget> &floatingPalette()
{
    static QPointer<CustomWidget> palette;
    return palette;
}
} // namespace

void RecordingSaveDialog::setFloatingPalette(CustomWidget *palette)
{
    floatingPalette() = palette;
}

QString RecordingSaveDialog::ask(QWidget *parent, const QString &title, const QString &directory,
                                 const QString &filter, const QString &suffix)
{
    QPointer<CustomWidget> palette = floatingPalette();
    const bool paletteShown = palette && palette->isVisible();
    if (paletteShown) {
        palette->hide();
        QCoreApplication::processEvents();
    }
    Keyboard *keyboard = Keyboard::instance();
    if (Settings::instance()->keyboardMode != Settings::NEVER_SHOW)
        keyboard->keyboardIconClicked();

    QFileDialog dialog(parent, title, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    // Qt's own dialog adds the ending before it asks about replacing a file; a desktop's
    // dialog would ask about the name as typed.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QString path;
    if (dialog.exec() == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        if (!chosen.isEmpty())
            path = chosen.first();
    }

    if (keyboard->isTouchKeyboardVisible())
        keyboard->hideKeyboard();
    if (paletteShown && palette)
        palette->showWidgetOnScreen();
    return path;
}
