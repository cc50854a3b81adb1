#ifndef FULLSCREENWIDGET_H
#define FULLSCREENWIDGET_H

#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class BDocument;
class CustomWidget;
class QHBoxLayout;
class QLabel;

// The window of the classic full-screen mode: it lends the board view a whole screen and
// floats a small bar over its bottom centre for page navigation and for going back.
class FullScreenWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FullScreenWidget(QWidget *parent = nullptr);

    void setView(QWidget *view);
    void removeView();
    void setDocument(BDocument *document);
    // Covers the current screen and shows the window as a normal (not full-screen state) one.
    void showOverScreen();

    // Where the bar stands, in the window's coordinates, on a screen of that size.
    static QRect barGeometry(const QSize &screenSize);

    QWidget *boardView() const { return m_view; }
    CustomWidget *pageBar() const { return m_bar; }
    QLabel *pageNumberLabel() const { return m_pageLabel; }
    CustomWidget *pagesMenuButton() const { return m_pagesButton; }
    CustomWidget *previousButton() const { return m_prevButton; }
    CustomWidget *nextPageButton() const { return m_nextButton; }
    CustomWidget *backButton() const { return m_closeButton; }
    QMenu *pageMenu() { return &m_pagesMenu; }

public slots:
    void prevPage();
    void nextPage();
    void showPagesMenu();

signals:
    void appModeRequest();

private:
    void placeBar(const QSize &screenSize);
    void readCurrentIndex();
    void refreshLabel();

    QHBoxLayout *m_mainLayout = nullptr;
    QWidget *m_view = nullptr;
    QPointer<BDocument> m_document;
    CustomWidget *m_bar = nullptr;
    QHBoxLayout *m_barLayout = nullptr;
    QLabel *m_pageLabel = nullptr;
    CustomWidget *m_pagesButton = nullptr;
    CustomWidget *m_prevButton = nullptr;
    CustomWidget *m_nextButton = nullptr;
    CustomWidget *m_closeButton = nullptr;
    QMenu m_pagesMenu;
    int m_pageCount = 0;
    int m_currentIndex = 0;
};

#endif // FULLSCREENWIDGET_H
