#include "common/testenvironment.h"
#include "core/appupdate.h"
#include "core/settings.h"
#include "settings_ui/updatewidget.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

namespace {
// The parts of the main window that installing at once uses: its save dialog, the signal
// that a save ended, and whether the document still has unsaved changes.
class FakeDocuments
{
public:
    bool isDocumentModified() const { return modified; }
    bool modified = true;
};

class FakeMainWindow : public QWidget
{
    Q_OBJECT
public:
    FakeDocuments *documents() { return &m_documents; }
    void saveFileDialog() { ++dialogsShown; }
    int dialogsShown = 0;

signals:
    void documentSaved();

private:
    FakeDocuments m_documents;
};
} // namespace

class TestUpdatePanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void freshPanelShowsLatestVersion();
    void statusesShowTextButtonsAndDetails_data();
    void statusesShowTextButtonsAndDetails();
    void progressIsShownOnlyWhileDownloading();
    void detailsPageOpensAndCloses();
    void readyUpdateOffersInstallNowOrLater();
    void discardWithoutReadyUpdateInstallsNothing();
    void saveInstallsOnlyOnceTheDocumentIsSaved();

private:
    template<typename T>
    T *part(const char *name) const
    {
        return m_panel->findChild<T *>(QLatin1String(name));
    }
    void click(const char *name);
    void emitStatus(AppUpdate::Status status, const QString &text = QString());
    // A ready update whose installer leaves a file behind when it runs.
    QString prepareReadyUpdate();

    std::unique_ptr<UpdateWidget> m_panel;
    std::unique_ptr<QTemporaryDir> m_outside;
};

void TestUpdatePanel::init()
{
    Settings::instance()->readyToUpdate = false;
    QDir(AppUpdate::updateFolder()).removeRecursively();
    m_outside = std::make_unique<QTemporaryDir>();
    m_panel = std::make_unique<UpdateWidget>();
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get(), kConditionDeadlineMs));
}

void TestUpdatePanel::cleanup()
{
    m_panel.reset();
}

void TestUpdatePanel::click(const char *name)
{
    auto *button = part<CustomWidget>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void TestUpdatePanel::emitStatus(AppUpdate::Status status, const QString &text)
{
    emit AppUpdate::instance()->statusChanged(status, text);
}

QString TestUpdatePanel::prepareReadyUpdate()
{
    const QString marker = m_outside->filePath(QStringLiteral("installer-ran"));
    QDir().mkpath(AppUpdate::updateFolder());
    QFile installer(AppUpdate::updateFolder() + QStringLiteral("update_Tavrin_2.2.0.run"));
    if (installer.open(QIODevice::WriteOnly))
        installer.write("#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n");
    installer.close();
    Settings::instance()->readyToUpdate = true;
    return marker;
}

void TestUpdatePanel::freshPanelShowsLatestVersion()
{
    QCOMPARE(part<QLabel>("description")->text(), QStringLiteral("You have the latest version"));
    QVERIFY(!part<CustomWidget>("buttonUpdate")->isEnabled());
    QVERIFY(!part<QProgressBar>("progressBar")->isVisible());
    QVERIFY(!part<QLabel>("labelProgress")->isVisible());
    QVERIFY(!part<CustomWidget>("buttonShowDetails")->isVisible());
    QVERIFY(!part<CustomWidget>("icon")->icon().isNull()
            || part<CustomWidget>("icon")->iconPath().endsWith("Success.png"));
    QVERIFY(part<QWidget>("frameUpdate")->isVisible());
    QVERIFY(!part<QWidget>("frameInstall")->isVisible());
    QVERIFY(!part<QWidget>("frameSave")->isVisible());
}

void TestUpdatePanel::statusesShowTextButtonsAndDetails_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("updateEnabled");
    QTest::addColumn<bool>("detailsShown");
    QTest::addColumn<bool>("broughtForward");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("icon");

    QTest::newRow("no connection") << int(AppUpdate::ST_NO_CONNECTION) << QString()
                                   << QStringLiteral("No internet connection") << false << false
                                   << false << QString() << QStringLiteral("Warning.png");
    QTest::newRow("searching") << int(AppUpdate::ST_SEARCHING) << QString()
                               << QStringLiteral("Searching for update") << false << false << false
                               << QString() << QStringLiteral("Success.png");
    QTest::newRow("available") << int(AppUpdate::ST_UPDATE_AVAILABLE)
                               << QStringLiteral("2.2.0\nBetter pens")
                               << QStringLiteral("Update available\nPlease start update\n") << true
                               << true << true << QStringLiteral("2.2.0 Better pens")
                               << QStringLiteral("Warning.png");
    QTest::newRow("failed with text")
            << int(AppUpdate::ST_FAILED) << QStringLiteral("Connection refused")
            << QStringLiteral("Server problem") << false << true << false
            << QStringLiteral("Connection refused") << QStringLiteral("Failed.png");
    QTest::newRow("failed without text")
            << int(AppUpdate::ST_FAILED) << QString() << QStringLiteral("URL problem.") << false
            << true << false << QString() << QStringLiteral("Failed.png");
    QTest::newRow("ready") << int(AppUpdate::ST_READY_TO_INSTALL) << QString()
                           << QStringLiteral("Ready to install\nPlease restart the application")
                           << false << true << true << QString() << QStringLiteral("Success.png");
}

void TestUpdatePanel::statusesShowTextButtonsAndDetails()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QString, description);
    QFETCH(bool, updateEnabled);
    QFETCH(bool, detailsShown);
    QFETCH(bool, broughtForward);
    QFETCH(QString, details);
    QFETCH(QString, icon);

    QSignalSpy forward(m_panel.get(), &UpdateWidget::showUpdateWidgetRequest);
    emitStatus(AppUpdate::Status(status), text);
    QCOMPARE(part<QLabel>("description")->text(), description);
    QCOMPARE(part<CustomWidget>("buttonUpdate")->isEnabled(), updateEnabled);
    QCOMPARE(part<CustomWidget>("buttonShowDetails")->isVisible(), detailsShown);
    QCOMPARE(forward.count(), broughtForward ? 1 : 0);
    // Searching keeps the icon that was there (the fresh panel's success icon).
    QCOMPARE(part<CustomWidget>("icon")->iconPath(),
             QStringLiteral(":/icons/icons/Settings/") + icon);
    if (status != AppUpdate::ST_READY_TO_INSTALL)
        QCOMPARE(part<QTextEdit>("textEditDescription")->toPlainText(), details);
}

void TestUpdatePanel::progressIsShownOnlyWhileDownloading()
{
    emitStatus(AppUpdate::ST_DOWNLOADING);
    QCOMPARE(part<QLabel>("description")->text(), QStringLiteral("Downloading update"));
    QVERIFY(part<QProgressBar>("progressBar")->isVisible());
    QVERIFY(part<QLabel>("labelProgress")->isVisible());

    emit AppUpdate::instance()->progressChanged(50, 200);
    QCOMPARE(part<QProgressBar>("progressBar")->maximum(), 200);
    QCOMPARE(part<QLabel>("labelProgress")->text(), QStringLiteral("Progress...25%"));

    emitStatus(AppUpdate::ST_READY_TO_INSTALL);
    QVERIFY(!part<QProgressBar>("progressBar")->isVisible());
    QVERIFY(!part<QLabel>("labelProgress")->isVisible());
}

void TestUpdatePanel::detailsPageOpensAndCloses()
{
    emitStatus(AppUpdate::ST_UPDATE_AVAILABLE, QStringLiteral("2.2.0\n<b>Better pens</b>"));
    auto *pages = part<QStackedWidget>("stackedWidget");
    QCOMPARE(pages->currentIndex(), 0);
    click("buttonShowDetails");
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(part<QTextEdit>("textEditDescription")
                    ->toPlainText()
                    .contains(QStringLiteral("Better pens")));
    click("buttonHideDetails");
    QCOMPARE(pages->currentIndex(), 0);
}

void TestUpdatePanel::readyUpdateOffersInstallNowOrLater()
{
    emitStatus(AppUpdate::ST_READY_TO_INSTALL);
    QVERIFY(!part<QWidget>("frameUpdate")->isVisible());
    QVERIFY(part<QWidget>("frameInstall")->isVisible());

    QSignalSpy closeRequest(m_panel.get(), &UpdateWidget::closeUpdateWidgetRequest);
    click("buttonInstallLater");
    QCOMPARE(closeRequest.count(), 1);

    click("buttonInstallNow");
    QVERIFY(!part<QWidget>("frameInstall")->isVisible());
    QVERIFY(part<QWidget>("frameSave")->isVisible());
    QCOMPARE(part<QStackedWidget>("stackedWidget")->currentIndex(), 2);
    QCOMPARE(part<QLabel>("label")->text(),
             QStringLiteral("The application will be closed.\nDo you want save the changes?"));
}

void TestUpdatePanel::discardWithoutReadyUpdateInstallsNothing()
{
    QVERIFY(QDir().mkpath(AppUpdate::updateFolder()));
    emitStatus(AppUpdate::ST_READY_TO_INSTALL);
    click("buttonInstallNow");
    click("buttonDiscard");
    // Nothing was marked ready: the leftover folder goes and nothing runs.
    QVERIFY(!QFileInfo::exists(AppUpdate::updateFolder()));
}

void TestUpdatePanel::saveInstallsOnlyOnceTheDocumentIsSaved()
{
    FakeMainWindow window;
    m_panel->setMainWindow(&window);
    const QString marker = prepareReadyUpdate();
    emitStatus(AppUpdate::ST_READY_TO_INSTALL);
    click("buttonInstallNow");
    click("buttonSave");
    QCOMPARE(window.dialogsShown, 1);

    // A cancelled dialog also reports the end of the save: the changes are still there,
    // so the program must not close for the installer.
    emit window.documentSaved();
    QVERIFY(Settings::instance()->readyToUpdate);

    click("buttonSave");
    window.documents()->modified = false;
    emit window.documentSaved();
    QVERIFY(!Settings::instance()->readyToUpdate);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), kConditionDeadlineMs);
}

TAVRIN_TEST_MAIN(TestUpdatePanel)
#include "tst_updatepanel.moc"
