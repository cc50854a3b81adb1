#ifndef MODERNMENUBUTTON_H
#define MODERNMENUBUTTON_H

#include "widgets/base/customwidget.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

class QLabel;

// The button of the touch menu's bars and pages: a square icon with an optional caption
// under it. With captions on (the setting modernButtonsDescription) a regular button gets
// narrower, so that the caption fits under the icon (a tall one, along a side bar, names
// itself in a tool tip instead); the caption's
// font shrinks step by step until the text fits, and a caption too long at the smallest size
// widens the button.
class ModernMenuButton : public CustomWidget
{
    Q_OBJECT
public:
    explicit ModernMenuButton(QWidget *parent = nullptr);

    void setIcon(int size, const QString &iconPath, const QString &text);
    // A new caption (another language) under the same icon, fitted by the size rule in force.
    void setCaption(const QString &text);
    // size is the height; with captions the width is a bit more than three quarters of it.
    void setButtonSize(int size);
    // The width setButtonSize gives for a height: wider than usual for a caption that would
    // not fit at the smallest size it shrinks to.
    int widthFor(int size) const;
    // A square of side size along a side bar: the caption goes to the tool tip.
    void setButtonSizeTall(int size);
    // Sizes a bar panel's buttons: by the panel's height along a horizontal bar, by its width
    // along a vertical one.
    static void fitToPanel(const QList<ModernMenuButton *> &buttons, bool horizontal,
                           const QSize &panel);

    // A word instead of a picture.
    void setText(const QString &text);
    void setTextColor(const QColor &color);
    void setTextFont(const QFont &font);
    void setIconPaths(const QString &path, const QString &checkedPath, Qt::AspectRatioMode mode);

    QString captionText() const { return m_captionText; }
    // The theme name of the button's picture, as setIcon was given it.
    QString iconName() const { return m_iconName; }

    // Shown or hidden as the panel that owns the button asks (show(), hide()), kept apart
    // from whether the bar has room for it: an overflowed button stays hidden however often
    // its panel shows it, and comes back as its panel last asked once there is room.
    void setVisible(bool visible) override;
    bool isWanted() const { return m_wanted; }
    // standIn is the control that holds an overflowed button: what opens for the button
    // opens beside it.
    void setOverflowed(bool overflowed, QWidget *standIn = nullptr);
    bool isOverflowed() const { return m_overflowed; }
    // Where the button shows to a person: itself, or its stand-in while overflowed.
    QWidget *shownAt();

    // A button can be clicked only while its click reaches a command (its panel has not
    // switched it off) and that command has something to act on (an undo step, say): a
    // button that would do nothing shows so.
    void setAnswering(bool answering);
    void setUsable(bool usable);
    bool isAnswering() const { return m_answering; }

public slots:
    void setChecked(bool checked);

signals:
    void buttonClicked();
    // The owning panel showed or hid the button.
    void wantedChanged(bool wanted);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitCaption(int base, int width);
    void fitPendingCaption();
    void placeCaption(int shift);

    CustomWidget *m_iconWidget = nullptr;
    QLabel *m_captionLabel = nullptr;
    QString m_captionText;
    QString m_iconName;
    bool m_wanted = true;
    bool m_overflowed = false;
    bool m_answering = true;
    bool m_usable = true;
    QPointer<QWidget> m_standIn;
    bool m_resizing = false;
    // Which size rule the button follows, so that a later resize keeps it.
    bool m_tall = false;
    // The caption's width and the button's height still to fit the caption to; empty when
    // the caption is fitted.
    QSize m_captionFit;
};

#endif // MODERNMENUBUTTON_H
