#ifndef PROGRESSLINEEDIT_H
#define PROGRESSLINEEDIT_H

#include <QColor>
#include <QLineEdit>

// The browser's address field: while a page loads, a dark band runs behind the text from
// left to right with the load progress; at 100 % the field is plain again.
class ProgressLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(double progress READ progress)
public:
    explicit ProgressLineEdit(QWidget *parent = nullptr);

    double progress() const { return m_progress; }

public slots:
    void setProgress(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_progress = 1.0;
    QColor m_colorBefore = QColor(0, 0, 0, 0);
    QColor m_colorAt = QColor(38, 41, 47);
    QColor m_colorAfter = QColor(0, 0, 0, 0);
};

#endif // PROGRESSLINEEDIT_H
