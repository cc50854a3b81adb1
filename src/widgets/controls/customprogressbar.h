#ifndef CUSTOMPROGRESSBAR_H
#define CUSTOMPROGRESSBAR_H

#include <QProgressBar>

// The widget kit's progress bar, drawn entirely by a style sheet. Its percentage text is
// hidden, but text() still gives it.
class CustomProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    enum ProgressStyle { FramedStyle = 0, BlockStyle = 1 };
    Q_ENUM(ProgressStyle)

    explicit CustomProgressBar(QWidget *parent = nullptr);

public slots:
    // The block size of BlockStyle follows the bar's height at this call; a later resize
    // keeps it.
    void setProgressStyle(CustomProgressBar::ProgressStyle style);
};

#endif // CUSTOMPROGRESSBAR_H
