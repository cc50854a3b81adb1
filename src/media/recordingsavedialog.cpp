#include "recordingsavedialog.h"

#include "core/settings.h"
#include "textinput/keyboard.h"
#include "widgets/base/customwidget.h"
#include "widgets/base/floatingpaletteregistry.h"
#include "widgets/dialogs/filepicker.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>

namespace {
const QString kRecordingsPicker = QStringLiteral("recordings");
}

QString RecordingSaveDialog::ask(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &suffix)
{
    const QPointer<CustomWidget> palette = FloatingPaletteRegistry::palette();
    const bool paletteShown = palette && palette->isVisible();
    if (paletteShown) {
        palette->hide();
        // Gone from the screen before the dialog opens over it.
        QCoreApplication::processEvents();
    }

    QFileDialog dialog(parent ? parent->window() : nullptr, title,
                       pickerStartFolder(kRecordingsPicker), filter);
    // The toolkit's own dialog adds the default suffix before it asks about replacing; a
    // desktop's dialog may ask about the name as typed and let the ending slip past.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    // Once the dialog stands where it shows: the keyboard goes where it covers neither the
    // name field nor the type list and the buttons.
    const QString path = runFilePicker(&dialog, parent, kRecordingsPicker, [](QFileDialog *shown) {
        if (Settings::instance()->keyboardMode == Settings::NEVER_SHOW)
            return;
        auto *name = shown->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (name)
            Keyboard::instance()->openFor(name);
        else
            Keyboard::instance()->keyboardIconClicked();
    });

    Keyboard *keyboard = Keyboard::instance();
    if (keyboard->isTouchKeyboardVisible())
        keyboard->hideKeyboard();
    if (paletteShown && palette)
        palette->showWidgetOnScreen();
    return path;
}

RecordingSaveDialog::Answer RecordingSaveDialog::ask(QWidget *parent, const QString &extension)
{
    const QString filter = QStringLiteral("%1 (*.%2);;").arg(extension.toUpper(), extension)
                           + QCoreApplication::translate("ScreenCamera", "All files (*.*)");
    Answer answer;
    answer.path = ask(parent, QCoreApplication::translate("ScreenCamera", "Save File"), filter,
                      extension);
    // The dialog accepts an existing name only after the teacher said to replace it.
    answer.replaces = !answer.path.isEmpty() && QFileInfo::exists(answer.path);
    return answer;
}
