#ifndef RECORDINGSAVEDIALOG_H
#define RECORDINGSAVEDIALOG_H

#include <QString>

class CustomWidget;
class QWidget;

// The save dialog of the recording windows. The floating palette steps aside and the
// on-screen keyboard serves the dialog meanwhile. The recording's ending is part of the
// answer, so the dialog's question before replacing a file covers the name that is written.
class RecordingSaveDialog
{
public:
    // The chosen file, ending included; empty when the dialog was cancelled.
    static QString ask(QWidget *parent, const QString &title, const QString &directory,
                       const QString &filter, const QString &suffix);
    // The classic interface's floating palette lies in a library above this one; its owner
    // hands it over when it is made.
    static void setFloatingPalette(CustomWidget *palette);
};

#endif // RECORDINGSAVEDIALOG_H
