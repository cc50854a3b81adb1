// The on-screen keyboard: made here first, so that it and its icon live under this window.
#include "mainwindow.h"

#include "records/toolselection.h"
#include "textinput/keyboard.h"
#include "ui/touch/messagehubform.h"

void MainWindow::buildKeyboard()
{
    Keyboard *keyboard = Keyboard::instance(this);
    // A save puts the teacher back at the board: the keyboard of the save dialog goes.
    connect(this, &MainWindow::documentSaved, keyboard, &Keyboard::hideKeyboard,
            Qt::UniqueConnection);
    // The bars' "On-Screen Keyboard" items.
    connect(ToolSelection::instance(), &ToolSelection::showKeyboard, keyboard,
            &Keyboard::showKeyboard, Qt::UniqueConnection);
    connect(keyboard, &Keyboard::userMessage, this,
            [](const QString &text) { MessageHubForm::instance()->addMessage(text, false); });
}

void MainWindow::offerKeyboardTo(QWidget *dialog)
{
    Keyboard::instance()->monitorWidget(dialog, true);
}

void MainWindow::withdrawKeyboardFrom(QWidget *dialog)
{
    Keyboard::instance()->unmonitorWidget(dialog);
}
