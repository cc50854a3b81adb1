#ifndef ORVIXADMISSIONPROMPT_H
#define ORVIXADMISSIONPROMPT_H

#include <QFrame>

class QPushButton;

// The question over the board whether a viewer from another computer may steer it. It does
// not block the board: the lesson goes on while it waits.
class OrvixAdmissionPrompt : public QFrame
{
    Q_OBJECT
public:
    OrvixAdmissionPrompt(const QString &address, QWidget *parent);

    QPushButton *allowButton() const { return m_allow; }
    QPushButton *denyButton() const { return m_deny; }

signals:
    void answered(bool allowed);

private:
    QPushButton *m_allow = nullptr;
    QPushButton *m_deny = nullptr;
};

#endif // ORVIXADMISSIONPROMPT_H
