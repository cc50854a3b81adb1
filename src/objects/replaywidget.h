#ifndef REPLAYWIDGET_H
#define REPLAYWIDGET_H

#include "widgets/base/customwidget.h"

#include <QPointer>

class BObjectAnimation;

// The floating bar that plays, pauses, stops, speeds up, loops and closes a page replay.
// It owns the replay, and reports every action so that classroom peers can follow.
class ReplayWidget : public CustomWidget
{
    Q_OBJECT
public:
    ReplayWidget(BObjectAnimation *replay, QWidget *parent);
    ~ReplayWidget() override;

    BObjectAnimation *replay() const { return m_replay; }
    CustomWidget *playButton() const { return m_play; }
    CustomWidget *stopButton() const { return m_stop; }
    CustomWidget *speedButton() const { return m_speed; }
    CustomWidget *loopButton() const { return m_loop; }
    CustomWidget *closeButton() const { return m_close; }
    CustomWidget *cameraButton() const { return m_camera; }
    int speedIndex() const { return m_speedIndex; }

signals:
    void aboutToClose();
    void animationAction(QString action, QString additionalInfo);
    void animationAction(QString action);

public slots:
    void playClicked();
    void stopClicked();
    void loopClicked();
    void closeClicked();
    void speedClicked();
    void updateScale();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomWidget *makeButton(const QString &icon);
    void stopReplay(bool announce);

    CustomWidget *m_close = nullptr;
    CustomWidget *m_camera = nullptr;
    CustomWidget *m_play = nullptr;
    CustomWidget *m_stop = nullptr;
    CustomWidget *m_speed = nullptr;
    CustomWidget *m_loop = nullptr;
    QPointer<BObjectAnimation> m_replay;
    int m_speedIndex = 2;
};

#endif // REPLAYWIDGET_H
