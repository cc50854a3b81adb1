#ifndef RECORDINGSAVEDIALOG_H
#define RECORDINGSAVEDIALOG_H

#include <QString>

class QWidget;

// The save dialog of the recording windows. The ending is settled in the dialog itself (the
// format's extension is its default suffix), so its question before replacing a file covers
// the very name that is written. The on-screen keyboard is offered for it and the floating
// tool palette steps out of its way while it is open.
class RecordingSaveDialog
{
public:
    struct Answer
    {
        // Empty when the teacher cancelled.
        QString path;
        // The file exists and the teacher agreed to replace it.
        bool replaces = false;
    };

    // The chosen file, ending included; empty when the dialog was cancelled. The dialog is a
    // picker of the "recordings" kind: it opens in the folder last saved to.
    static QString ask(QWidget *parent, const QString &title, const QString &filter,
                       const QString &suffix);
    // The screen recorder's question: "Save File" with the format's files and all files.
    static Answer ask(QWidget *parent, const QString &extension);
};

#endif // RECORDINGSAVEDIALOG_H
