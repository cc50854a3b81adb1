#ifndef PULLOUTPANEL_H
#define PULLOUTPANEL_H

class QWidget;

// A panel that has its own say over the side handle sliding it (the resource bank): the
// handle introduces itself once, and asks before it drags, toggles or closes the panel.
class PullOutPanel
{
public:
    virtual ~PullOutPanel() = default;

    // The handle that slides this panel in and out; null forgets it.
    virtual void setPullOutWidget(QWidget *handle) = 0;
    // While true the panel stays as it is: its handle neither drags, toggles nor closes it.
    virtual bool isKeptOpen() const = 0;
    // Escape closes the panel whatever kept it open: it lets go of that first.
    virtual void stopKeepingOpen() = 0;
};

#endif // PULLOUTPANEL_H
