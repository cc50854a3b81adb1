#ifndef CUSTOMCHECKBOX_H
#define CUSTOMCHECKBOX_H

#include "widgets/base/customwidget.h"

#include <QColor>
#include <QSize>
#include <QString>

class QLabel;

// The kit's check box: a picture box that shows one picture when off and another when on,
// with a caption beside it. The whole widget toggles on a click. Unless wrapping is on, it
// takes exactly the width that the box and the caption need; with wrapping it keeps the
// width of its layout and, where that is too narrow, wraps the caption onto more lines and
// grows taller. The caption's size follows the height of one line.
class CustomCheckBox : public CustomWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(bool iconOnLeft READ iconOnLeft WRITE setIconOnLeft)
    Q_PROPERTY(QSize sizeHint READ sizeHint)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(QString icon READ icon WRITE setIcon)
    Q_PROPERTY(QString iconChecked READ iconChecked WRITE setIconChecked)

public:
    explicit CustomCheckBox(QWidget *parent = nullptr);

    bool isChecked() const;

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    void setTextPointSize(int size);
    void setWrapText(bool wrap);
    bool wrapsText() const { return m_wrapText; }
    // The width at which the box shows its caption whole on one line.
    int wholeTextWidth() const;
    // The height of one line: the box's side, which the caption's size follows.
    int lineHeight() const;
    bool iconOnLeft() const { return m_iconOnLeft; }
    void setIconOnLeft(bool onLeft);

    QString icon() const;
    void setIcon(const QString &path);
    QString iconChecked() const { return m_iconCheckedPath; }
    void setIconChecked(const QString &path);
    void setCheckIcons(const QString &path, const QString &checkedPath);

public slots:
    // Mirrors the state onto the box; emits nothing.
    void setChecked(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyLabelFont();
    // Wraps the caption to the width (with wrapping) or fixes the width to fit it (without).
    void fitText();
    void wrapToWidth();
    void fixWidthToText();
    void layoutChildren();

    CustomWidget *m_box = nullptr;
    QLabel *m_label = nullptr;
    bool m_iconOnLeft = true;
    QColor m_textColor;
    int m_textPointSize = -1;
    bool m_adjusting = false;
    bool m_wrapText = false;
    // The height of one line, and the height the box last took for a wrapped caption (0 while
    // it is on one line): a height given from outside is a new line height.
    int m_lineHeight = 0;
    int m_wrappedHeight = 0;
    QString m_text;
    QString m_iconCheckedPath;
};

#endif // CUSTOMCHECKBOX_H
