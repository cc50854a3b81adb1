#ifndef MESSAGEBOXANSWER_H
#define MESSAGEBOXANSWER_H

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers the modal message boxes that open while it lives, in order, by clicking the given
// buttons as a teacher would, and keeps the questions it saw ("text / informative text").
// A box that comes when no answer is left is answered No.
class MessageBoxAnswers : public QObject
{
public:
    explicit MessageBoxAnswers(const QList<QMessageBox::StandardButton> &answers,
                               QObject *parent = nullptr)
        : QObject(parent)
        , m_answers(answers)
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswers::look);
        m_timer.start(20);
    }

    QStringList questions;
    // Called as each box shows, before it is answered.
    std::function<void()> onQuestion;

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_answered)
            return;
        m_answered = box;
        questions << box->text() + QStringLiteral(" / ") + box->informativeText();
        if (onQuestion)
            onQuestion();
        const QMessageBox::StandardButton answer
                = m_answers.isEmpty() ? QMessageBox::No : m_answers.takeFirst();
        QAbstractButton *button = box->button(answer);
        if (!button) {
            box->reject();
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
};

#endif // MESSAGEBOXANSWER_H
