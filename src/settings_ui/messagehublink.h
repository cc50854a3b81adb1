#ifndef MESSAGEHUBLINK_H
#define MESSAGEHUBLINK_H

#include <QString>

class QWidget;

// The classic interface and the settings windows lie beside or below the touch interface,
// which owns the message hub, and may not include it; they find the one hub the main window
// made by its class name and reach it through its public slots.
class MessageHubLink
{
public:
    static QWidget *hub();
    // Adds a non-modal message; false when there is no hub (the text is then only logged).
    static bool post(const QString &message);
    // Shows the hub on the current screen and raises it; false when there is none.
    static bool show();
};

#endif // MESSAGEHUBLINK_H
