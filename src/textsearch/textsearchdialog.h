#ifndef TEXTSEARCHDIALOG_H
#define TEXTSEARCHDIALOG_H

#include "widgets/base/customwidget.h"

#include <QString>

class CustomCheckBox;
class CustomComboBoxList;
class CustomDialogHeader;
class CustomLineEdit;

// The small "Text Search" window: it lists the text objects of the current document that
// hold the typed text, each with its page and place, and moves the board to the one picked.
// The search runs half a second after the last change of the search text.
class TextSearchDialog : public CustomWidget
{
    Q_OBJECT
public:
    explicit TextSearchDialog(QWidget *parent = nullptr);

    // Lets the board's controller open this window, which lives above the board.
    static void registerWithBoard();
    // Hands the window to another main window, keeping its window flags.
    void setParentWidget(QWidget *parent);

    CustomComboBoxList *results() const { return m_results; }
    // True from a change of the search text until the search for it has run.
    bool isSearchPending() const { return m_searchTimerId >= 0; }
    CustomLineEdit *searchField() const { return m_search; }
    CustomCheckBox *caseSensitivity() const { return m_caseSensitivity; }

protected:
    void timerEvent(QTimerEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private slots:
    void updateScale();
    void textChanged();
    void search();
    void resultClicked(int row);
    void onClosed();

private:
    void buildForm();
    // Makes the page that holds the object current and glides the view to centre it.
    void moveBoardTo(const QString &objectId);

    CustomDialogHeader *m_header = nullptr;
    CustomComboBoxList *m_results = nullptr;
    CustomLineEdit *m_search = nullptr;
    CustomCheckBox *m_caseSensitivity = nullptr;
    int m_searchTimerId = -1;
};

#endif // TEXTSEARCHDIALOG_H
