#ifndef THEMEWIDGET_H
#define THEMEWIDGET_H

#include "widgets/base/customwidget.h"

#include <functional>

class CustomDialogHeader;
class QLabel;

// The "Theme" page: loads a theme file where it lies or goes back to the built-in theme.
class ThemeWidget : public CustomWidget
{
    Q_OBJECT
public:
    // Asks the user for a theme file; an empty text when none was chosen.
    using FileChooser = std::function<QString(QWidget *parent)>;

    explicit ThemeWidget(QWidget *parent = nullptr);

    QString description() const;
    // Replaces the file dialog (tests); an empty function restores it.
    void setFileChooser(FileChooser chooser);
    // Uses the theme file at path; false, with the theme and settings as they were, when
    // it cannot be read.
    bool loadThemeFrom(const QString &path);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void loadTheme();
    void resetTheme();
    void updateScale();

private:
    void retranslate();

    CustomDialogHeader *m_header = nullptr;
    QLabel *m_description = nullptr;
    CustomWidget *m_buttonLoad = nullptr;
    CustomWidget *m_buttonReset = nullptr;
    FileChooser m_fileChooser;
};

#endif // THEMEWIDGET_H
