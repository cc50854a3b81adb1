#ifndef MESSAGEHUBENTRY_H
#define MESSAGEHUBENTRY_H

#include <QDialogButtonBox>
#include <QFrame>

#include <memory>

class QAbstractButton;
class QLabel;

namespace Ui {
class MessageHubEntry;
}

// One message or question of the message hub: its text, its time of arrival and its
// buttons. Answering it reports the choice and removes the entry.
class MessageHubEntry : public QFrame
{
    Q_OBJECT
public:
    explicit MessageHubEntry(QWidget *parent = nullptr);
    ~MessageHubEntry() override;

    QString text() const;
    void setText(const QString &text);
    // Ok and Cancel for a question, Close for a message.
    void setQuestion(bool question);
    void setButtons(QDialogButtonBox::StandardButtons buttons);
    bool isModalMessage() const { return m_modal; }
    void setModalMessage(bool modal) { m_modal = modal; }
    QLabel *textLabel() const;

public slots:
    void updateScale();

signals:
    // Accepted: the accept role, or the Close button of a message.
    void finished(bool accepted);
    void finished(QDialogButtonBox::ButtonRole role);

private slots:
    void onButtonBoxClicked(QAbstractButton *button);

private:
    std::unique_ptr<Ui::MessageHubEntry> ui;
    bool m_modal = false;
    bool m_scaled = false;
};

#endif // MESSAGEHUBENTRY_H
