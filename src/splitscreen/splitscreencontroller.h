#ifndef SPLITSCREENCONTROLLER_H
#define SPLITSCREENCONTROLLER_H

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVector>

class BDocumentManager;
class SplitView;

// Opens the split screen: two split windows side by side over the screen that shows the main
// window, made on the first start and kept; closing one hides both.
class SplitScreenController : public QObject
{
    Q_OBJECT
public:
    explicit SplitScreenController(QObject *parent);
    ~SplitScreenController() override;

    // Hands the board's window factory the maker of this controller.
    static void registerWithBoard();

    QVector<SplitView *> views() const;

public slots:
    // Makes the windows on first use, then places and shows them by the current settings.
    // The board's document manager is not used: each split view has a document of its own.
    void start(BDocumentManager *manager);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The area the windows divide: the available or the full geometry of the screen that
    // shows the main window, as the windowed start asks.
    virtual QRect screenArea() const;

private:
    void closeAll();

    QVector<QPointer<SplitView>> m_views;
    bool m_closing = false;
};

#endif // SPLITSCREENCONTROLLER_H
