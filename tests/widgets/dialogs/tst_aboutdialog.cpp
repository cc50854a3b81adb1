// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "base/linkopener.h"
#include "core/settings.h"
#include "widgets/dialogs/aboutdialog.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>

#include <memory>

// Catches what would go to the web browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by its name, so it must stay a slot called open that takes
    // a single QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// The tests share one parent window, shown once by initTestCase(), and reach the box only through
// AboutDialog::instance(), which hands back the existing box or makes one. cleanup() deletes that
// box after each test, so the next test starts with a new one.
class TestAboutDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void layoutAtScaleOne();
    void scaleIsTakenFromThePicture();
    void showsBelowTheCentreOfItsParent();
    void linkAreaOpensTheHelpPage();
    void closingDestroysTheBox();

private:
    // The click is sent to the native window at the target's centre, not to the target itself.
    // Which widget receives it is therefore settled by hit testing, and a label transparent for
    // the mouse lets it through.
    void click(QWidget *target)
    {
        QWidget *box = target->window();
        QVERIFY(QTest::qWaitForWindowExposed(box, kConditionDeadlineMs));
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(box, target->rect().center()));
    }

    std::unique_ptr<QWidget> m_window;
    QSize m_picture;
};

void TestAboutDialog::initTestCase()
{
    // Expected sizes are worked out from the picture itself. A picture that fails to load gives a
    // 0 x 0 size, and the run stops here.
    m_picture = QPixmap(QStringLiteral(":/splash/icons/appSplash/SplashUlvek.png")).size();
    QVERIFY(!m_picture.isEmpty());
    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(40, 30, 760, 560);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    Settings::instance()->mainWindow = m_window.get();
}

void TestAboutDialog::cleanup()
{
    // Without this reset, the 2.0 left by scaleIsTakenFromThePicture() would carry over into the
    // next test.
    setInterfaceScale(1.0);
    delete AboutDialog::instance(m_window.get());
}

void TestAboutDialog::layoutAtScaleOne()
{
    AboutDialog *box = AboutDialog::instance(m_window.get());
    // Once a box exists the parent argument makes no difference: even a null parent gets the same
    // box.
    QCOMPARE(AboutDialog::instance(nullptr), box);
    QCOMPARE(box->size(), m_picture);
    const int w = m_picture.width();
    const int h = m_picture.height();
    QCOMPARE(box->closeButton()->geometry(), QRect(w - 60, 20, 38, 38));
    // The int casts cut fractions off and do not round. With a width of 801, 0.7 * w is 560.7 and
    // the expected width is 560.
    QCOMPARE(box->linkArea()->geometry(),
             QRect(int(0.15 * w), int(0.55 * h), int(0.7 * w), int(0.3 * h)));
    QCOMPARE(box->versionLabel()->pos(), QPoint(50, 80));
    QCOMPARE(box->versionLabel()->font().pixelSize(), 18);
    QCOMPARE(box->versionLabel()->text(),
             QStringLiteral("v") + Settings::instance()->installedVersion() + QStringLiteral(" (")
                     + Settings::buildDate() + QLatin1Char(')'));
    QVERIFY(box->versionLabel()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestAboutDialog::scaleIsTakenFromThePicture()
{
    AboutDialog *box = AboutDialog::instance(m_window.get());
    setInterfaceScale(1.5);
    QCOMPARE(box->size(), QSize(int(m_picture.width() * 1.5), int(m_picture.height() * 1.5)));
    QCOMPARE(box->closeButton()->size(), QSize(57, 57));
    QCOMPARE(box->versionLabel()->font().pixelSize(), 27);
    // Going straight from 1.5 to 2.0 shows that sizes do not build on each other: the result is
    // twice the picture, not three times.
    setInterfaceScale(2.0);
    QCOMPARE(box->size(), m_picture * 2);
    // 24 + 76 + 20 is 120, twice the 60 used for the left edge at scale one.
    QCOMPARE(box->closeButton()->geometry(),
             QRect(2 * m_picture.width() - 24 - 76 - 20, 40, 76, 76));
    QCOMPARE(box->versionLabel()->pos(), QPoint(100, 160));
}

void TestAboutDialog::showsBelowTheCentreOfItsParent()
{
    AboutDialog *box = AboutDialog::instance(m_window.get());
    box->showWidget(false);
    QVERIFY(box->isVisible());
    const QPoint parentCentre = m_window->mapToGlobal(m_window->rect().center());
    // QRect::center() of a width w lies at (w - 1) / 2, hence the - 1. A box 400 wide starts 199
    // pixels left of the parent's centre, and its own centre ends up 10 pixels below that point.
    QCOMPARE(box->pos(), QPoint(parentCentre.x() - (box->width() - 1) / 2,
                                parentCentre.y() + 10 - (box->height() - 1) / 2));
}

void TestAboutDialog::linkAreaOpensTheHelpPage()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QStringList reported;
    AboutDialog::setMessageReporter([&reported](const QString &text) { reported << text; });
    AboutDialog *box = AboutDialog::instance(m_window.get());
    box->showWidget();

    click(box->versionLabel());
    QVERIFY(catcher.urls.isEmpty());
    click(box->linkArea());
    QCOMPARE(catcher.urls.size(), 1);
    const QString opened = catcher.urls.first().toLocalFile();
    // Canonical paths resolve symbolic links, so two spellings of the same file compare equal.
    QCOMPARE(QFileInfo(opened).canonicalFilePath(),
             QFileInfo(AboutDialog::helpPage().toLocalFile()).canonicalFilePath());
    QCOMPARE(QFileInfo(opened).fileName(), QStringLiteral("help.html"));

    // A page changed since it was written is written again before it opens.
    QFile page(opened);
    QVERIFY(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    page.write("<p>changed</p>");
    // The text has to be on disk before the next click, or the dialog could not notice the change.
    page.close();
    click(box->linkArea());
    QCOMPARE(catcher.urls.size(), 2);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("<title>Tavrin"));
    QVERIFY(reported.isEmpty());

    // No program to open it: the opener's reason reaches the teacher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    LinkOpener::setHandler([](const QUrl &) { return false; });
    click(box->linkArea());
    LinkOpener::setHandler({});
    // The reporter holds a reference to the local list, so it is removed before the list goes out
    // of scope.
    AboutDialog::setMessageReporter({});
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains(QLatin1String("help.html")), qPrintable(reported.first()));
}

void TestAboutDialog::closingDestroysTheBox()
{
    // QPointer turns null when the box is destroyed, where a plain pointer would dangle.
    QPointer<AboutDialog> box = AboutDialog::instance(m_window.get());
    box->showWidget();
    click(box->closeButton());
    QVERIFY(!box || !box->isVisible());
    // Delivers pending deleteLater() requests now, without waiting for an event loop to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());

    AboutDialog *again = AboutDialog::instance(m_window.get());
    QVERIFY(again);
    QCOMPARE(again->size(), m_picture);
}

TAVRIN_TEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
