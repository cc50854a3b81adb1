#ifndef SAVEIMAGEDIALOG_H
#define SAVEIMAGEDIALOG_H

#include "widgets/base/customwidget.h"

#include <QPoint>
#include <QSize>
#include <QString>

class CustomDialogHeader;
class CustomLineEdit;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QStackedWidget;

// The "Save as image" dialog: all pages into a folder, or the current page into one file,
// at a chosen picture size. It writes nothing itself; it hands the paths on by signal and
// its owner reads the size back.
class SaveImageDialog : public CustomWidget
{
    Q_OBJECT
public:
    explicit SaveImageDialog(QWidget *parent = nullptr);

    void setSinglePageMode(bool single);
    bool isSinglePageMode() const { return singlePageMode; }
    // The folder of the path (or the path itself when it is a folder) becomes the start folder.
    void setOutputPath(const QString &path);
    // The page's file as the program would name it; it stands in the name field unless the
    // teacher typed a name of their own there.
    void suggestFile(const QString &path);
    QSize imageSize() const { return chosenSize; }
    QString suffix() const { return formatSuffix; }
    // The start of the pictures' names when the teacher gives none, in the interface's
    // language.
    static QString defaultPrefix();

    QLineEdit *outputPathEdit() const { return m_savePath; }
    QLineEdit *prefixEdit() const { return m_prefix; }
    CustomLineEdit *outputFileEdit() const { return m_savePathFile; }
    QComboBox *resolutionBox() const { return m_resolutions; }
    QComboBox *formatBox() const { return m_formats; }
    QSpinBox *widthBox() const { return m_width; }
    QSpinBox *heightBox() const { return m_height; }

public slots:
    void setScale(double scale);
    void applySave();
    void closeWidget();
    void dirFileDialog();
    void fileFileDialog();
    void resolutionChanged(int index);

signals:
    void saveFilesDir(QString dir, QString suffix, QString prefix);
    void exportPageAsImage(QString path);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void fillPresets();

    QPoint pressPosition;
    QSize chosenSize;
    QString formatSuffix;
    QString lastDirectory;
    // The start of the names the prefix field was last given, while the teacher kept it.
    QString m_defaultPrefix;
    // The page's file last suggested, while the teacher kept it.
    QString m_suggestedFile;
    bool singlePageMode = false;

    CustomDialogHeader *m_header = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLineEdit *m_savePath = nullptr;
    CustomWidget *m_pathSearch = nullptr;
    QLineEdit *m_prefix = nullptr;
    CustomLineEdit *m_savePathFile = nullptr;
    CustomWidget *m_filePath = nullptr;
    QComboBox *m_resolutions = nullptr;
    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
    QWidget *m_imageFormat = nullptr;
    QComboBox *m_formats = nullptr;
    CustomWidget *m_apply = nullptr;
    CustomWidget *m_cancel = nullptr;
};

#endif // SAVEIMAGEDIALOG_H
