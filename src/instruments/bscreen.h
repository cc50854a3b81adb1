#ifndef BSCREEN_H
#define BSCREEN_H

#include <QColor>
#include <QWidget>

class QLabel;

// The black cover over a whole screen with a message in large letters in its middle; a
// press anywhere takes it away.
class BScreen : public QWidget
{
    Q_OBJECT
public:
    explicit BScreen(QWidget *parent = nullptr);

    // The text is shown as typed, in the given colour.
    void setMessage(const QString &text, const QColor &color);
    void setMessageFont(const QFont &font);
    QString message() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_label = nullptr;
};

#endif // BSCREEN_H
