#include "recordingsavedialog.h"

#include "core/settings.h"
#include "textinput/keyboard.h"
#include "widgets/base/customwidget.h"
#include "widgets/base/floatingpaletteregistry.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

RecordingSaveDialog::Answer RecordingSaveDialog::ask(QWidget *parent, const QString &folder,
                                                     const QString &extension)
{
    if (Settings::instance()->keyboardMode != Settings::NEVER_SHOW)
        Keyboard::instance()->keyboardIconClicked();
    const QPointer<CustomWidget> palette = FloatingPaletteRegistry::palette();
    const bool paletteShown = palette && palette->isVisible();
    if (paletteShown) {
        palette->hide();
        // Gone from the screen before the dialog opens over it.
        QCoreApplication::processEvents();
    }

    const QString filter = QStringLiteral("%1 (*.%2);;").arg(extension.toUpper(), extension)
                           + QCoreApplication::translate("ScreenCamera", "All files (*.*)");
    QFileDialog dialog(parent, QCoreApplication::translate("ScreenCamera", "Save File"), folder,
                       filter);
    // The toolkit's own dialog adds the default suffix before it asks about replacing; a
    // desktop's dialog may ask about the name as typed and let the ending slip past.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(extension);
    Answer answer;
    if (dialog.exec() == QDialog::Accepted) {
        answer.path = dialog.selectedFiles().value(0);
        // The dialog accepts an existing name only after the teacher said to replace it.
        answer.replaces = !answer.path.isEmpty() && QFileInfo::exists(answer.path);
    }

    Keyboard *keyboard = Keyboard::instance();
    if (keyboard->isTouchKeyboardVisible())
        keyboard->hideKeyboard();
    if (paletteShown && palette)
        palette->showWidgetOnScreen();
    return answer;
}
