#ifndef CUSTOMLINEEDIT_H
#define CUSTOMLINEEDIT_H

#include <QLineEdit>

class CustomWidget;

// The kit's flat text field. It reports focus changes for the on-screen keyboard and the
// dialogs, and can show a clear or a search picture button inside its right end; the
// buttons are made on first use.
class CustomLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomLineEdit(QWidget *parent = nullptr);

    void setClearButtonVisible(bool show);
    void setClearButtonIcon(const QString &path);
    void setSearchButtonVisible(bool show);

    // Whether the pointer lies over the field, wherever the focus is.
    virtual bool isPointerInside() const;

signals:
    void focusChanged(bool focused);
    void focusOut();
    void focusIn();
    void searchButtonClicked();

public slots:
    void setSearchButtonEnabled(bool enabled);
    // Without a clear button this does nothing (it hides QLineEdit's own clear button
    // setting, which the kit does not use).
    void setClearButtonEnabled(bool enabled);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomWidget *makeButton(bool pointingHand);
    void ensureClearButton(bool withDefaultIcon);

    CustomWidget *m_searchButton = nullptr;
    CustomWidget *m_clearButton = nullptr;
};

#endif // CUSTOMLINEEDIT_H
