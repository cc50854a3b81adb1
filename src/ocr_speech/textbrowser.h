#ifndef TEXTBROWSER_H
#define TEXTBROWSER_H

#include <QTextBrowser>

// The result text of the OCR window. Recognised words carry their place in the picture as
// tool tips; resting the pointer on a word reports that place instead of showing the tip.
class TextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TextBrowser(QWidget *parent = nullptr);

    void setEmitCoords(bool emitCoords) { m_emitCoords = emitCoords; }
    void setShowToolTips(bool show) { m_showToolTips = show; }

signals:
    void textCoords(QString coords);

protected:
    bool event(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_emitCoords = true;
    bool m_showToolTips = false;
};

#endif // TEXTBROWSER_H
