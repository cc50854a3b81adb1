#ifndef STARTUPDIALOG_H
#define STARTUPDIALOG_H

#include <QMessageBox>
#include <QString>

#include <functional>

// The modal boxes of start-up, shown before any window exists. Runs without a person
// (installers, scripts, tests) set TAVRIN_AUTO_ANSWER_DIALOGS: the box is then written to
// standard output and answered with OK at once.
class StartupDialog
{
public:
    static void show(QMessageBox::Icon icon, const QString &title, const QString &text);
    static bool autoAnswer();
    // Run once, before the first box: what a box needs that the start-up puts off until
    // after the splash (the interface font). An empty function clears it.
    static void setPreparation(std::function<void()> prepare);
};

#endif // STARTUPDIALOG_H
