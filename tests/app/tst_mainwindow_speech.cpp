// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/btext.h"
#include "ocr_speech/platform/speechkit.h"
#include "ocr_speech/sttwidget.h"
#include "ocr_speech/texttospeech.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "ui/touch/moderndialogtext.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <memory>

// Reading a text aloud and opening the speech-to-text window, as a teacher reaches them on the
// real main window in both interfaces, spoken by the flite engine.
class TestMainWindowSpeech : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void touchReadsTheSelectedTextAloud();
    void touchTextToolOpensSpeechToText();
    void classicRightClickReadsAloud();
    void classicTextRowOpensSpeechToText();

private:
    void open(bool classic);
    BText *selectedText(const QString &words);
    void expectSpoken(const QString &words);
    void expectOneReadyWindow();

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowSpeech::initTestCase()
{
    Settings::instance()->speechEngine = QStringLiteral("flite");
}

void TestMainWindowSpeech::open(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowSpeech::cleanup()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_window.reset();
    Settings::instance()->classicMode = false;
}

BText *TestMainWindowSpeech::selectedText(const QString &words)
{
    ViewController *controller = ViewController::getInstance();
    auto *text = new BText(QRectF(300, 200, 300, 60), QString());
    text->setPlainText(words);
    controller->addToCurrentPage(text, false);
    // On the first words, where the text shows ink.
    MainWindowRig::pressOnBoard(m_window.get(),
                                text->mapToScene(text->boundingRect().topLeft() + QPointF(12, 12)));
    if (!QTest::qWaitFor([&]() { return controller->selection()->selectedObjects().size() == 1; }))
        return nullptr;
    return text;
}

void TestMainWindowSpeech::expectSpoken(const QString &words)
{
    ViewController *controller = ViewController::getInstance();
    auto *speech = controller->findChild<TextToSpeech *>();
    QVERIFY(speech);
    SpeechKit *speaker = nullptr;
    QTRY_VERIFY((speaker = speech->findChild<SpeechKit *>()));
    QCOMPARE(speaker->toldText(), words);
    // The engine finishes the text (or reports that it cannot play it) and the backend hears it.
    QTRY_VERIFY_WITH_TIMEOUT(!speaker->isTelling(), 30000);
}

void TestMainWindowSpeech::expectOneReadyWindow()
{
    QList<STTWidget *> windows;
    QTRY_VERIFY((windows = m_window->findChildren<STTWidget *>()).size() == 1
                && windows.first()->isVisible());
    auto *status = windows.first()->findChild<QLabel *>(QStringLiteral("labelSttStatus"));
    QVERIFY(status);
    QTRY_COMPARE(status->text(), QStringLiteral("Ready"));
    auto *header = windows.first()->findChild<CustomDialogHeader *>();
    QVERIFY(header);
    QCOMPARE(header->title(), QStringLiteral("Speech To Text"));
}

void TestMainWindowSpeech::touchReadsTheSelectedTextAloud()
{
    // No override: what the set-up scripts install gives the program its voices.
    TextToSpeech::askEngineAgain();
    open(false);
    ModernMenuButton *select = nullptr;
    for (auto *button : m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QStringLiteral("Select"))
            select = button;
    }
    MainWindowRig::click(select);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);
    QVERIFY(selectedText(QStringLiteral("Good morning class")));

    SelectionMenu *menu = ViewController::getInstance()->selectionMenu();
    QTRY_VERIFY(menu && menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    EditMenuEntry *readAloud = nullptr;
    for (EditMenuEntry *entry : edit->entries()) {
        if (entry->caption() == QStringLiteral("Read Alound") && entry->isVisible())
            readAloud = entry;
    }
    QVERIFY(readAloud);
    MainWindowRig::click(readAloud);
    expectSpoken(QStringLiteral("Good morning class"));
}

void TestMainWindowSpeech::touchTextToolOpensSpeechToText()
{
    open(false);
    ModernMenuButton *textTools = nullptr;
    for (auto *button : m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Text"))
            textTools = button;
    }
    MainWindowRig::click(textTools);
    ModernDialogText *tools = m_window->findChild<ModernDialogText *>();
    QVERIFY(tools);
    QTRY_VERIFY(tools->isVisible());
    MainWindowRig::click(tools->toolButton(ToolSelection::T_TEXT_STT));
    expectOneReadyWindow();
}

void TestMainWindowSpeech::classicRightClickReadsAloud()
{
    open(true);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    BText *text = selectedText(QStringLiteral("Open your books"));
    QVERIFY(text);

    bool chosen = false;
    // The menu runs modally; the entry is picked from inside its loop once it is up.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<ClassicAppMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || chosen)
            return;
        chosen = true;
        poll.stop();
        QAction *readAloud = menu->action(QStringLiteral("Read Aloud"));
        QVERIFY(readAloud && readAloud->isVisible() && readAloud->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(readAloud).center());
    });
    poll.start();
    MainWindowRig::pressOnBoard(m_window.get(),
                                text->mapToScene(text->boundingRect().topLeft() + QPointF(12, 12)),
                                Qt::RightButton);
    QTRY_VERIFY(chosen);
    expectSpoken(QStringLiteral("Open your books"));
}

void TestMainWindowSpeech::classicTextRowOpensSpeechToText()
{
    open(true);
    ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Text"),
                                ClassicMenu::TextPanel, QStringLiteral("SpeechToText"));
    expectOneReadyWindow();
}

TAVRIN_TEST_MAIN(TestMainWindowSpeech)
#include "tst_mainwindow_speech.moc"
