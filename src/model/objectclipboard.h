#ifndef OBJECTCLIPBOARD_H
#define OBJECTCLIPBOARD_H

#include "bobject.h"

#include <QObject>
#include <QPointF>

class BPage;

// Holds page objects between a copy or cut and a paste, takes pictures and text that other
// programs copy from the system clipboard, offers one copied text or picture to them, and
// carries objects from the desktop annotations to the board document. It owns every object
// it holds; they belong to no page. It records no undo and publishes nothing itself.
class ObjectClipboard : public QObject
{
    Q_OBJECT
public:
    explicit ObjectClipboard(QObject *parent = nullptr);
    ~ObjectClipboard() override;

    // The buffer becomes clones of the objects; one object also goes to the system clipboard
    // when toSystem is set.
    void copyObjects(BObjectList objects, bool toSystem);
    // The buffer becomes the objects themselves, already taken off their page.
    void cutObjects(BObjectList objects);
    // Clones of the buffer on the page. Cut objects come back where they were, once. Copies
    // of board objects land a step down and right of their originals, one step further with
    // each paste, so that no copy hides another; things copied in other programs land at the
    // offset (the corner of the board's view), stepped alike.
    BObjectList paste(BPage *page, QPointF offset);
    // Collects clones for the board document until the next pasteFromDesktop.
    void copyToDocument(BObjectList objects);
    BObjectList pasteFromDesktop(BPage *page, QPointF offset);
    void clear();
    bool hasObjects() const { return !copiedObjects.isEmpty(); }
    bool holdsCut() const { return isCut; }
    // Whether the buffer holds what another program copied rather than the board's objects.
    bool isFromOtherProgram() const { return m_fromOtherProgram; }
    int documentObjectCount() const { return documentObjects.size(); }
    void setOsClipboard(BObject *object);

signals:
    void pasteAvailable();
    void pasteNotAvailable();

public slots:
    void osClipboardChanged();

private:
    BObject *cloneWithPosition(const BObject *source) const;
    // A single object on the system clipboard, without importing that write back.
    void offerToSystem(BObject *object);
    void importForeignObject(BObject *object);

    bool isCut = false;
    // The buffer holds what another program copied; it has no place on the board.
    bool m_fromOtherProgram = false;
    // Pastes of the buffer so far: each one lands a step further on.
    int m_pastes = 0;
    BObjectList documentObjects;
    BObjectList copiedObjects;
};

#endif // OBJECTCLIPBOARD_H
