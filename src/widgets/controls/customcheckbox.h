#ifndef CUSTOMCHECKBOX_H
#define CUSTOMCHECKBOX_H

#include "widgets/base/customwidget.h"

#include <QColor>
#include <QSize>
#include <QString>

class QLabel;

// The kit's check box: a picture box that shows one picture when off and another when on,
// with a caption beside it. The whole widget toggles on a click. Unless eliding is on, it
// takes exactly the width that the box and the caption need; with eliding it keeps the
// width of its layout and shortens the caption.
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
    void setElideText(bool elide);
    // The width at which the box shows its caption whole, at its present height.
    int wholeTextWidth() const;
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
    // Shortens the caption (with eliding) or fixes the width to fit it (without).
    void fitText();
    void fixWidthToText();
    void layoutChildren();

    CustomWidget *m_box = nullptr;
    QLabel *m_label = nullptr;
    bool m_iconOnLeft = true;
    QColor m_textColor;
    int m_textPointSize = -1;
    bool m_adjusting = false;
    QString m_text;
    QString m_iconCheckedPath;
};

#endif // CUSTOMCHECKBOX_H
