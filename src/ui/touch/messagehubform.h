#ifndef MESSAGEHUBFORM_H
#define MESSAGEHUBFORM_H

#include "widgets/base/customwidget.h"

#include <QDialogButtonBox>
#include <QList>

#include <memory>

class CustomDialogHeader;
class MessageHubEntry;

namespace Ui {
class MessageHubForm;
}

// The program's in-app inbox: a small frameless panel titled "Messages" that lists messages
// and questions, newest on top, each with its time and its own buttons. A modal entry makes
// the panel application-modal, so the rest of the program waits for the answer.
class MessageHubForm : public CustomWidget
{
    Q_OBJECT
public:
    // The main window makes the first call with itself as parent.
    static MessageHubForm *instance(QWidget *parent);
    static MessageHubForm *instance();
    ~MessageHubForm() override;

    CustomDialogHeader *header() const;
    // The waiting entries, the newest first.
    QList<MessageHubEntry *> entries() const;
    // Moves the panel, as little as it takes, into the board area of the window it belongs
    // to, so that it covers no bar of that window.
    void keepOnTheBoard();

public slots:
    // The caller's slot is a slot signature in the form the SLOT macro gives
    // ("1onAnswer(bool)"). With "bool" in it, the slot receives whether the answer was
    // accepted; otherwise it receives the role of the button.
    void addMessage(const QString &message, bool isModal = false,
                    QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Close,
                    QObject *caller = nullptr, const char *slot = nullptr);
    // A message with Ok and Cancel.
    void addQuestion(const QString &message, bool isModal = true);
    void addQuestion(const QString &message, QObject *caller, const char *slot,
                     bool isModal = true);
    void updateScale();

signals:
    void newMessageAvailable(bool available);
    void messageFinished(bool result);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onFinished(bool result);

private:
    explicit MessageHubForm(QWidget *parent);
    // Takes an entry away unanswered, its asker gone.
    void dropEntry(MessageHubEntry *entry);
    // Hidden when nothing waits, modal while a modal entry waits.
    void settleAfter(const QObject *gone);
    void setModalHub(bool modal);
    void scaleOwnWidgets(double factor);
    void retranslate();

    std::unique_ptr<Ui::MessageHubForm> ui;
};

#endif // MESSAGEHUBFORM_H
