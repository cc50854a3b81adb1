#ifndef EDITHYPERLINK_H
#define EDITHYPERLINK_H

#include "model/bobject.h"
#include "widgets/base/customwidget.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class BDocumentManager;
class CustomCheckBox;
class CustomComboBox;
class CustomDialogHeader;
class CustomLineEdit;
class QLabel;
class QStackedWidget;

// The "Hyperlink" window: gives the objects it is handed one link of six kinds (file, web
// address, message, page, audio file, named location), and reads the first object's link
// back into its form. It writes the link to every object and then reports them through
// updatedHyperlinks(), so that the owner can record the change for undo.
class EditHyperLink : public CustomWidget
{
    Q_OBJECT
public:
    enum Kind { FileKind, UrlKind, MessageKind, PageKind, AudioKind, AnchorKind };
    Q_ENUM(Kind)

    explicit EditHyperLink(QWidget *parent = nullptr);

    void setDocumentManager(BDocumentManager *manager);
    // Takes the objects, reads the first one's link into the form and shows the window.
    void setObjects(const BObjectList &items);
    // Re-parents the window; the window flags are set again, since re-parenting drops them.
    void setParentWidget(QWidget *parent);

    Kind currentKind() const;
    // Checks the kind's box and sets the form up for it, as a click on its picture does.
    void selectKind(Kind kind);

    CustomLineEdit *linkEdit() const { return m_linkEdit; }
    CustomLineEdit *locationNameEdit() const { return m_locationName; }
    CustomComboBox *targetLocations() const { return m_targets; }
    CustomCheckBox *animatedBox() const { return m_animated; }
    CustomCheckBox *kindBox(Kind kind) const { return m_kindBoxes.value(kind); }
    CustomWidget *kindIcon(Kind kind) const { return m_kindIcons.value(kind); }
    // The kind's name in the teacher's language, as its picture's tool tip gives it.
    static QString kindName(int kind);
    CustomWidget *acceptButton() const { return m_accept; }
    CustomWidget *searchButton() const { return m_search; }
    CustomDialogHeader *header() const { return m_header; }

public slots:
    void checkHyperLink();
    void removeHyperLink();
    void selecFileBrowser();
    void closeWidget();
    void updateScale();
    // Objects about to be deleted leave the list of objects the link is written to.
    void forgetObjects(const BObjectList &gone);

signals:
    void updatedHyperlinks(BObjectList items);

private:
    void buildForm();
    void applyStyle();
    void rbToggled(CustomCheckBox *box);
    void toggleChecked(CustomWidget *icon);
    void applyHyperlink(const QString &link);
    void loadHyperlink();
    void fillTargetLocations();
    void applyScale(double factor);
    int pageCount() const;
    BObjectList objectsStillThere() const;

    QString fileFilter;
    QPointer<BDocumentManager> documentManager;
    BObjectList objects;
    // The id of each object, taken when it was handed over: pointers of deleted objects are
    // never read.
    QStringList objectIds;
    QStringList objectPages;
    CustomCheckBox *currentKindBox = nullptr;

    CustomDialogHeader *m_header = nullptr;
    QList<CustomWidget *> m_kindIcons;
    QList<CustomCheckBox *> m_kindBoxes;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_pageFiles = nullptr;
    QWidget *m_pageAnchor = nullptr;
    QLabel *m_description = nullptr;
    CustomLineEdit *m_linkEdit = nullptr;
    CustomWidget *m_search = nullptr;
    QLabel *m_locationLabel = nullptr;
    CustomLineEdit *m_locationName = nullptr;
    QLabel *m_targetLabel = nullptr;
    CustomComboBox *m_targets = nullptr;
    CustomCheckBox *m_animated = nullptr;
    CustomWidget *m_accept = nullptr;
};

#endif // EDITHYPERLINK_H
