// The on-screen keyboard: made here first, so that it and its icon live under this window.
#include "mainwindow.h"

#include "board/graphicsview.h"
#include "records/toolselection.h"
#include "textinput/keyboard.h"
#include "ui/touch/messagehubform.h"
#include "widgets/dialogs/filepicker.h"

#include <QApplication>
#include <QPointer>

void MainWindow::buildKeyboard()
{
    Keyboard *keyboard = Keyboard::instance(this);
    // A save puts the teacher back at the board: the keyboard of the save dialog goes.
    connect(this, &MainWindow::documentSaved, keyboard, &Keyboard::hideKeyboard,
            Qt::UniqueConnection);
    // The bars' "On-Screen Keyboard" items. A click on a bar leaves the focus with this
    // window itself; the keyboard is offered for the board of the mode shown.
    connect(ToolSelection::instance(), &ToolSelection::showKeyboard, this, [this]() {
        if (QApplication::focusWidget() == this) {
            QWidget *board = desktopBoardView() && desktopBoardView()->isVisible()
                                     ? desktopBoardView()
                                     : boardView();
            if (board)
                board->setFocus(Qt::OtherFocusReason);
        }
        Keyboard::instance()->showKeyboard();
    });
    connect(keyboard, &Keyboard::userMessage, this,
            [](const QString &text) { MessageHubForm::instance()->addMessage(text, false); });
    // Every file picker (an object's export, a picture to insert, ...) offers the keyboard
    // as the Open and Save As dialogs do.
    const QPointer<MainWindow> window(this);
    setFilePickerKeyboard([window](QWidget *dialog, bool offered) {
        if (!window)
            return;
        if (offered)
            offerKeyboardTo(dialog);
        else
            withdrawKeyboardFrom(dialog);
    });
}

void MainWindow::offerKeyboardTo(QWidget *dialog)
{
    Keyboard::instance()->monitorWidget(dialog, true);
}

void MainWindow::withdrawKeyboardFrom(QWidget *dialog)
{
    Keyboard::instance()->unmonitorWidget(dialog);
}
