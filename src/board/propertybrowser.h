#ifndef PROPERTYBROWSER_H
#define PROPERTYBROWSER_H

#include "bobjectpropertymanager.h"
#include "model/bobject.h"
#include "widgets/base/customwidget.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>

class BDocument;
class CustomDialogHeader;
class QGraphicsScene;
class QGridLayout;
class QScrollArea;
class QVBoxLayout;

// The floating "Property Editor": position, size and rotation of the one selected page
// object as numbers the user can type. Without an object the editors are disabled.
class PropertyBrowser : public CustomWidget
{
    Q_OBJECT
public:
    PropertyBrowser(BObject *object, QWidget *parent);
    ~PropertyBrowser() override;

    void setObject(BObject *object);
    BObject *object() const { return m_object; }
    // The editor of a key ("x", "y", "width", "height", "rotation"), or null.
    QWidget *editor(const QString &key) const { return m_editors.value(key); }

public slots:
    // Shows the editor beside its object, within the window, not over the object.
    void showBesideObject();
    void refresh();
    void editBObject();
    void invalidatePropertyBrowserObject(BObject *object);
    void invalidatePropertyBrowser();
    void onInvalidateAndHidePropertyBrowser();
    void onObjectDeleted(BObjectList objects);
    void onObjectSceneDestroyed();
    void onUndoRequsted();
    void onAboutToQuit();

private:
    void buildForm();
    void addRow(const QString &key, const QString &label, QWidget *editor,
                BObjectPropertyManager::Getter getter, BObjectPropertyManager::Setter setter,
                BObjectPropertyManager::Storer storer);
    void connectObject();
    void loadValues();
    void forgetObject();

    QVBoxLayout *m_verticalLayout = nullptr;
    CustomDialogHeader *m_header = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollAreaWidgetContents = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    BObject *m_object = nullptr;
    std::unique_ptr<BObjectPropertyManager> m_manager;
    QString m_objectId;
    QPointer<QGraphicsScene> m_scene;
    QPointer<BDocument> m_document;
    QHash<QString, QWidget *> m_editors;
    QHash<QString, BObjectPropertyManager::Getter> m_getters;
    QHash<QString, BObjectPropertyManager::Setter> m_setters;
    QHash<QString, BObjectPropertyManager::Storer> m_storers;
};

#endif // PROPERTYBROWSER_H
