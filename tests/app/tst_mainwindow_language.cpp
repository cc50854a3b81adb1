// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "objects/chartconfig.h"
#include "objects/tableconfig.h"
#include "settings_ui/applicationsettingswidget.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/floatingmenu.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/base/barfit.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customcomboboxlist.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <climits>
#include <functional>

#include <memory>

namespace {
// Where a text is looked for on the screen.
enum Place { TouchBar, PensBand, HomeMenu, SaveQuestion, MessageHub, ClassicBar };

struct Expected
{
    Place place;
    QString text;
};

// The texts a person can read in a widget and the visible widgets inside it: their captions,
// labels and buttons, and with everything also tool tips, titles, group and column heads.
QStringList shownTexts(QWidget *root, bool everything = false)
{
    QStringList texts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        if (auto *button = qobject_cast<ModernMenuButton *>(widget))
            texts << button->captionText();
        else if (auto *custom = qobject_cast<CustomWidget *>(widget))
            texts << custom->text();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (!everything)
            continue;
        texts << widget->toolTip();
        if (widget->isWindow())
            texts << widget->windowTitle();
        if (auto *header = qobject_cast<CustomDialogHeader *>(widget))
            texts << header->title();
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            texts << group->title();
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->placeholderText();
        if (auto *heads = qobject_cast<QHeaderView *>(widget); heads && heads->model()) {
            for (int i = 0; i < heads->count(); ++i)
                texts << heads->model()->headerData(i, heads->orientation()).toString();
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The texts shown cut (elided, or wider than their room) in a widget and the visible widgets
// inside it.
QStringList cutTexts(QWidget *root)
{
    const QChar ellipsis(0x2026);
    QStringList cut;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        if (auto *button = qobject_cast<ModernMenuButton *>(widget)) {
            auto *caption = button->findChild<QLabel *>();
            if (caption && caption->isVisible() && caption->text() != button->captionText())
                cut << button->captionText();
        } else if (auto *box = qobject_cast<CustomCheckBox *>(widget)) {
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (!box->text().isEmpty() && label->text().contains(ellipsis))
                    cut << box->text();
            }
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString text = label->text();
            // A slider's value stands over its knob, whatever the language.
            if (text.isEmpty() || Qt::mightBeRichText(text)
                || qobject_cast<CustomSliderWidget *>(label->parentWidget())
                || qobject_cast<ModernMenuButton *>(label->parentWidget())
                || qobject_cast<CustomCheckBox *>(label->parentWidget()))
                continue;
            const int room = label->contentsRect().width();
            const bool wide = label->wordWrap()
                                      ? label->heightForWidth(room) > label->contentsRect().height()
                                      : label->fontMetrics().horizontalAdvance(text) > room;
            if (text.contains(ellipsis) || wide)
                cut << text;
        }
    }
    return cut;
}

// The texts drawn smaller than the reading size (BarFit) in a widget and the visible widgets
// inside it, with their cap height.
QStringList smallTexts(QWidget *root)
{
    QStringList small;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        QString text;
        QFont font;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            font = label->font();
        } else if (auto *custom = qobject_cast<CustomWidget *>(widget);
                   custom && !qobject_cast<ModernMenuButton *>(widget)) {
            text = custom->text();
            font = custom->getTextFont();
        }
        // A slider's value stands over its knob in the knob's size.
        if (text.isEmpty() || Qt::mightBeRichText(text)
            || qobject_cast<CustomSliderWidget *>(widget->parentWidget()))
            continue;
        // Measured against the reading size in the text's own face; a rounding step under it
        // still reads.
        QFont reading = font;
        reading.setPixelSize(BarFit::readingPixelSize());
        const qreal cap = QFontMetricsF(font).capHeight();
        if (cap < QFontMetricsF(reading).capHeight() - 0.75)
            small << QStringLiteral("%1 (%2 px)").arg(text).arg(cap, 0, 'f', 1);
    }
    return small;
}

// A text as it is compared across languages: plain, without accelerator marks, closing colons,
// full stops or ellipses.
QString comparable(QString text)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    while (!text.isEmpty()
           && (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.'))
               || text.endsWith(QChar(0x2026))))
        text = text.chopped(1).trimmed();
    return text;
}

// Every text a person reads or points at in a window and the visible widgets inside it:
// captions, labels, buttons, tool tips, titles, column heads. Paths, numbers and signs are left
// out; they read the same in every language.
QStringList readableTexts(QWidget *root)
{
    const QStringList texts = shownTexts(root, true);
    const QRegularExpression word(QStringLiteral("[^\\W\\d_]{2,}"));
    QStringList readable;
    for (const QString &text : qAsConst(texts)) {
        const QString shown = comparable(text);
        if (shown.contains(word) && !shown.startsWith(QLatin1Char('/')))
            readable << shown;
    }
    readable.removeDuplicates();
    return readable;
}

ModernMenuButton *firstVisible(const QList<ModernMenuButton *> &buttons)
{
    for (ModernMenuButton *button : buttons) {
        if (button->isVisible())
            return button;
    }
    return nullptr;
}
} // namespace

Q_DECLARE_METATYPE(QList<Expected>)

// The interface language chosen in the settings window: the settings window, the touch bar,
// its bands and the Home menu follow at once, and every bar shows it from the next start too;
// Arabic lays the window out right to left.
class TestMainWindowLanguage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void chosenLanguageReachesEveryBar_data();
    void chosenLanguageReachesEveryBar();
    void captionsShowWhole_data();
    void captionsShowWhole();
    void classicInterfaceFollowsAtOnce_data();
    void classicInterfaceFollowsAtOnce();
    void liveSwitchLeavesNoEnglish_data();
    void liveSwitchLeavesNoEnglish();

private:
    void open(bool classic);
    ApplicationSettingsWidget *openSettingsFromHome(const QString &homeCaption);
    ModernMenuButton *barButton(const QString &caption) const;
    QStringList touchBarTexts();
    QStringList pensBandTexts(const QString &pensCaption);
    QStringList homeMenuTexts(const QString &homeCaption);
    QStringList saveQuestionTexts();
    // What the main window, its session tools panel, the Messages window, every page of the
    // settings window, the Open dialog and the question about unsaved work show.
    QStringList everyWindowsTexts();
    // The texts of a tool window opened by its tile on the session tools panel's Presentation
    // page, read once it shows; the window is closed again.
    QStringList toolWindowTexts(const char *tileCaption, const std::function<QWidget *()> &find);
    ApplicationSettingsWidget *openSettings();

    std::unique_ptr<MainWindow> m_window;
    // What the Home menu showed wrong: a picture over the words of its line.
    QStringList m_homeFaults;
};

void TestMainWindowLanguage::cleanup()
{
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings *settings = Settings::instance();
    settings->Language = 0;
    settings->installTranslator();
    settings->classicMode = false;
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    settings->saveSettings();
}

void TestMainWindowLanguage::open(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

ModernMenuButton *TestMainWindowLanguage::barButton(const QString &caption) const
{
    for (ModernMenuButton *button : m_window->touchMenu()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == caption && button->isVisible())
            return button;
    }
    return nullptr;
}

ApplicationSettingsWidget *TestMainWindowLanguage::openSettingsFromHome(const QString &homeCaption)
{
    ModernMenuButton *home = barButton(homeCaption);
    if (!home)
        return nullptr;
    MainWindowRig::clickThroughWindow(home);
    ModernDialogHome *menu = m_window->touchMenu()->navigationPanel()->homeDialog();
    if (!QTest::qWaitFor([menu] { return menu && menu->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    MainWindowRig::clickThroughWindow(
            menu->findChild<CustomWidget *>(QStringLiteral("buttonSettings")));
    ApplicationSettingsWidget *window = m_window->settingsWindow();
    if (!window || !QTest::qWaitForWindowExposed(window, kConditionDeadlineMs))
        return nullptr;
    return window;
}

QStringList TestMainWindowLanguage::touchBarTexts()
{
    QStringList texts;
    // A button the bar has no room for shows its caption in the bar's More panel.
    for (ModernMenuButton *button : m_window->touchMenu()->findChildren<ModernMenuButton *>()) {
        if (button->isVisible() || (button->isWanted() && button->isOverflowed()))
            texts << button->captionText();
    }
    return texts;
}

QStringList TestMainWindowLanguage::pensBandTexts(const QString &pensCaption)
{
    ModernMenuButton *pens = barButton(pensCaption);
    if (!pens)
        return {};
    MainWindowRig::clickThroughWindow(pens);
    ModernMenuTools *tools = m_window->touchMenu()->toolsPanel();
    CustomToolDialog *band = nullptr;
    QTest::qWaitFor([&] { return (band = tools->firstVisibleToolDialog()) != nullptr; },
                    kConditionDeadlineMs);
    return band ? shownTexts(band) : QStringList();
}

QStringList TestMainWindowLanguage::homeMenuTexts(const QString &homeCaption)
{
    ModernMenuButton *home = barButton(homeCaption);
    if (!home)
        return {};
    MainWindowRig::clickThroughWindow(home);
    ModernDialogHome *menu = m_window->touchMenu()->navigationPanel()->homeDialog();
    if (!QTest::qWaitFor([menu] { return menu && menu->isVisible(); }, kConditionDeadlineMs))
        return {};
    const QStringList texts = shownTexts(menu);
    // A picture on an item's line stands clear of the words, as the reading direction puts
    // them.
    for (CustomWidget *item : menu->findChildren<CustomWidget *>()) {
        auto *label = item->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        if (!item->isVisible() || !label || label->text().isEmpty())
            continue;
        const QSize textSize = QFontMetrics(label->font()).size(0, label->text());
        const QRect words = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                textSize, label->geometry());
        for (CustomWidget *picture :
             item->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (picture->isVisible() && picture->geometry().intersects(words))
                m_homeFaults << label->text();
        }
    }
    menu->hide();
    return texts;
}

// Closing the window with a changed lesson asks in the message hub; the answer Cancel keeps
// the window open.
QStringList TestMainWindowLanguage::saveQuestionTexts()
{
    m_window->documents()->setDocumentModified(true);
    if (m_window->close())
        return {};
    MessageHubForm *hub = MessageHubForm::instance();
    if (!QTest::qWaitFor([hub] { return !hub->entries().isEmpty(); }, kConditionDeadlineMs))
        return {};
    QStringList texts;
    for (MessageHubEntry *entry : hub->entries())
        texts << entry->text();
    MessageHubEntry *question = hub->entries().constFirst();
    for (QAbstractButton *button : question->findChild<QDialogButtonBox *>()->buttons())
        texts << button->text();
    question->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    m_window->documents()->setDocumentModified(false);
    return texts;
}

void TestMainWindowLanguage::chosenLanguageReachesEveryBar_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("languageLabel");
    QTest::addColumn<QList<Expected>>("expected");
    const auto table = [](const QStringList &t) {
        const Place places[] = {TouchBar,   TouchBar,   TouchBar,   TouchBar,     TouchBar,
                                TouchBar,   PensBand,   PensBand,   PensBand,     HomeMenu,
                                HomeMenu,   HomeMenu,   HomeMenu,   SaveQuestion, MessageHub,
                                ClassicBar, ClassicBar, ClassicBar, ClassicBar,   ClassicBar};
        QList<Expected> list;
        for (int i = 0; i < t.size(); ++i)
            list.append({places[i], t.at(i)});
        return list;
    };
    // Home, Save, Pens, Draw, Eraser, Undo | Hard Pen, Highlighter, Dotted Pen | New, Open,
    // Save As, Settings | the save question | Messages | File, Pens, Eraser, Insert, Math Tools
    QTest::newRow("pl") << 1 << "Język:"
                        << table({"Start",
                                  "Zapisz",
                                  "Pióra",
                                  "Rysuj",
                                  "Gumka",
                                  "Cofnij",
                                  "Twarde pióro",
                                  "Zakreślacz",
                                  "Pióro kropkowane",
                                  "Nowy",
                                  "Otwórz",
                                  "Zapisz jako",
                                  "Ustawienia",
                                  "Dokument został zmieniony. Czy chcesz zapisać zmiany?",
                                  "Wiadomości",
                                  "Plik",
                                  "Pióra",
                                  "Gumka",
                                  "Wstaw",
                                  "Matematyka"});
    QTest::newRow("fr") << 2 << "Langue\u00a0:"
                        << table({"Accueil",
                                  "Enregistrer",
                                  "Stylos",
                                  "Dessiner",
                                  "Gomme",
                                  "Annuler",
                                  "Stylo dur",
                                  "Surligneur",
                                  "Stylo pointillé",
                                  "Nouveau",
                                  "Ouvrir",
                                  "Enregistrer sous",
                                  "Paramètres",
                                  "Le document a été modifié. Voulez-vous enregistrer vos "
                                  "modifications\u00a0?",
                                  "Messages",
                                  "Fichier",
                                  "Stylos",
                                  "Gomme",
                                  "Insérer",
                                  "Outils maths"});
    QTest::newRow("de") << 3 << "Sprache:"
                        << table({"Start",
                                  "Speichern",
                                  "Stifte",
                                  "Zeichnen",
                                  "Radierer",
                                  "Rückgängig",
                                  "Harter Stift",
                                  "Textmarker",
                                  "Punktstift",
                                  "Neu",
                                  "Öffnen",
                                  "Speichern unter",
                                  "Einstellungen",
                                  "Das Dokument wurde geändert. Möchten Sie die Änderungen "
                                  "speichern?",
                                  "Nachrichten",
                                  "Datei",
                                  "Stifte",
                                  "Radierer",
                                  "Einfügen",
                                  "Mathematik"});
    QTest::newRow("nl")
            << 4 << "Taal:"
            << table({"Start",        "Opslaan",
                      "Pennen",       "Tekenen",
                      "Gum",          "Ongedaan maken",
                      "Harde pen",    "Markeerstift",
                      "Stippelpen",   "Nieuw",
                      "Openen",       "Opslaan als",
                      "Instellingen", "Het document is gewijzigd. Wilt u de wijzigingen opslaan?",
                      "Berichten",    "Bestand",
                      "Pennen",       "Gum",
                      "Invoegen",     "Wiskunde"});
    QTest::newRow("ar") << 7
                        << "اللغة:" << table({"الرئيسية",  "حفظ",
                                              "الأقلام",   "رسم",
                                              "ممحاة",     "تراجع",
                                              "قلم صلب",   "قلم تمييز",
                                              "قلم منقط",  "جديد",
                                              "فتح",       "حفظ باسم",
                                              "الإعدادات", "عُدّل المستند. هل تريد حفظ التغييرات؟",
                                              "الرسائل",   "ملف",
                                              "الأقلام",   "ممحاة",
                                              "إدراج",     "أدوات الرياضيات"});
}

void TestMainWindowLanguage::chosenLanguageReachesEveryBar()
{
    QFETCH(int, language);
    QFETCH(QString, languageLabel);
    QFETCH(QList<Expected>, expected);
    QCOMPARE(expected.size(), 20);
    const bool rightToLeft = language == 7;

    // The teacher picks the language in the settings window opened from the Home menu.
    open(false);
    QCOMPARE(m_window->layoutDirection(), Qt::LeftToRight);
    const QPoint pageCorner = m_window->boardView()->mapFromScene(QPointF(0, 0));
    ApplicationSettingsWidget *settings = openSettingsFromHome(QStringLiteral("Home"));
    QVERIFY(settings);
    QCOMPARE(settings->findChild<CustomComboBox *>(QStringLiteral("cbLanguage"))->itemText(3),
             QStringLiteral("Deutsch"));
    settings->findChild<CustomComboBox *>(QStringLiteral("cbLanguage"))->setCurrentIndex(language);
    QCOMPARE(Settings::instance()->Language, language);
    // The settings window follows at once.
    QTRY_COMPARE(settings->findChild<QLabel *>(QStringLiteral("labelLanguage"))->text(),
                 languageLabel);
    // The whole window, its lists, options, pens and buttons included, not only its labels.
    const QString englishSources[]
            = {QStringLiteral("Cancel"), QStringLiteral("Polish"),
               QStringLiteral("Single Instance Mode"), QStringLiteral("Hard Pen")};
    const QStringList shown
            = {settings->findChild<CustomWidget *>(QStringLiteral("cancelButton"))->text(),
               settings->findChild<CustomComboBox *>(QStringLiteral("cbLanguage"))->itemText(1),
               settings->findChild<CustomCheckBox *>(QStringLiteral("checkSingleInstance"))->text(),
               settings->findChild<CustomWidget *>(QStringLiteral("buttonPen"))->text()};
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2(!shown.at(i).isEmpty() && shown.at(i) != englishSources[i],
                 qPrintable(shown.at(i)));
    QCOMPARE(settings->windowTitle(), settings->findChild<CustomDialogHeader *>()->title());
    QTRY_COMPARE(m_window->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    {
        // An option's tick box stands where its caption begins: at the right in Arabic.
        auto *option = settings->findChild<CustomCheckBox *>(QStringLiteral("checkSingleInstance"));
        const QLabel *caption = option->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        const CustomWidget *mark
                = option->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(caption && mark);
        QTRY_COMPARE(mark->x() > caption->x(), rightToLeft);
    }
    {
        // The window's header reads from the same side: its close button at the other end.
        auto *header = settings->findChild<CustomDialogHeader *>();
        QVERIFY(header);
        QTRY_COMPARE(header->closeButton()->x() < header->titleLabel()->x(), rightToLeft);
    }
    MainWindowRig::clickThroughWindow(
            settings->findChild<CustomWidget *>(QStringLiteral("okButton")));
    QTRY_VERIFY(!settings->isVisible());

    // So does the main window, without a restart: the bar, the Home menu and the Pens band
    // read in the new language, and the bar's captions still show whole.
    QTRY_VERIFY2(touchBarTexts().contains(expected.at(0).text),
                 qPrintable(touchBarTexts().join(QStringLiteral(" | "))));
    QTRY_VERIFY2(cutTexts(m_window->touchMenu()).isEmpty(),
                 qPrintable(cutTexts(m_window->touchMenu()).join(QStringLiteral(" | "))));
    {
        QMap<Place, QStringList> live;
        live[TouchBar] = touchBarTexts();
        live[HomeMenu] = homeMenuTexts(expected.at(0).text);
        live[PensBand] = pensBandTexts(expected.at(2).text);
        for (const Expected &text : expected) {
            if (live.contains(text.place))
                QVERIFY2(live.value(text.place).contains(text.text),
                         qPrintable(QStringLiteral("%1 not in %2")
                                            .arg(text.text, live.value(text.place).join(" | "))));
        }
    }

    // The next start of the touch interface.
    m_window.reset();
    open(false);
    QCOMPARE(m_window->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The page keeps its place and its left-to-right geometry.
    QCOMPARE(m_window->boardView()->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(m_window->boardView()->mapFromScene(QPointF(0, 0)), pageCorner);
    QMap<Place, QStringList> found;
    found[TouchBar] = touchBarTexts();
    {
        // The tools follow the navigation buttons where lines read on; the room the bar has
        // left over comes after them, not between.
        const auto inWindow = [this](QWidget *widget) {
            return QRect(widget->mapTo(m_window.get(), QPoint()), widget->size());
        };
        QRect navigation;
        for (ModernMenuButton *button :
             m_window->touchMenu()->navigationPanel()->findChildren<ModernMenuButton *>()) {
            if (button->isVisible())
                navigation |= inWindow(button);
        }
        int gap = INT_MAX;
        for (ModernMenuButton *button :
             m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
            if (!button->isVisible())
                continue;
            const QRect tool = inWindow(button);
            gap = qMin(gap, rightToLeft ? navigation.left() - tool.right() - 1
                                        : tool.left() - navigation.right() - 1);
        }
        QVERIFY2(gap >= 0 && gap <= 12, qPrintable(QString::number(gap)));
    }
    if (rightToLeft) {
        // The bar reads from the right: its first button stands at the right end.
        const QList<ModernMenuButton *> buttons
                = m_window->touchMenu()->findChildren<ModernMenuButton *>();
        ModernMenuButton *first = firstVisible(
                m_window->touchMenu()->navigationPanel()->findChildren<ModernMenuButton *>());
        QVERIFY(first);
        QCOMPARE(first->captionText(), expected.at(0).text);
        const int firstX = first->mapTo(m_window.get(), QPoint()).x();
        for (ModernMenuButton *button : buttons) {
            if (button != first && button->isVisible())
                QVERIFY2(button->mapTo(m_window.get(), QPoint()).x() < firstX,
                         qPrintable(button->captionText()));
        }
    }
    if (rightToLeft) {
        // Undo turns back towards the right: it shows the arrow that points there.
        ModernMenuButton *undo = barButton(expected.at(5).text);
        QVERIFY(undo);
        bool rightArrow = false;
        for (CustomWidget *icon : undo->findChildren<CustomWidget *>())
            rightArrow = rightArrow || icon->iconPath().endsWith(QLatin1String("/Redo.png"));
        QVERIFY(rightArrow);
    }
    m_homeFaults.clear();
    found[HomeMenu] = homeMenuTexts(expected.at(0).text);
    QVERIFY2(m_homeFaults.isEmpty(), qPrintable(m_homeFaults.join(QStringLiteral(" | "))));
    found[PensBand] = pensBandTexts(expected.at(2).text);
    found[SaveQuestion] = saveQuestionTexts();
    MessageHubForm *hub = MessageHubForm::instance();
    found[MessageHub] << hub->windowTitle() << hub->findChild<CustomDialogHeader *>()->title();

    // The side handles stand at the edge where lines start reading, their pictures turned to
    // face the board; a tap on the session tools handle slides its panel in from that edge.
    const QList<PullOutWidget *> handles = m_window->handles();
    QCOMPARE(handles.size(), 3);
    for (PullOutWidget *handle : handles) {
        QVERIFY(handle->isVisible());
        QCOMPARE(handle->x(), rightToLeft ? m_window->width() - handle->width() : 0);
        QCOMPARE(handle->isPictureMirrored(), rightToLeft);
    }
    PullOutWidget *toolsHandle = handles.at(1);
    SessionToolsDialog *tools = m_window->touchMenu()->sessionToolsDialog();
    QVERIFY(tools && !tools->isVisible());
    MainWindowRig::clickThroughWindow(toolsHandle);
    QTRY_VERIFY_WITH_TIMEOUT(tools->isVisible() && !tools->isAnimationRunning(),
                             kConditionDeadlineMs);
    const QRect toolsRect(tools->mapTo(m_window.get(), QPoint()), tools->size());
    if (rightToLeft) {
        QCOMPARE(toolsRect.right(), m_window->width() - 1);
        QTRY_COMPARE(toolsHandle->x() + toolsHandle->width(), toolsRect.left());
    } else {
        QCOMPARE(toolsRect.left(), 0);
        QTRY_COMPARE(toolsHandle->x(), toolsRect.right());
    }

    // The next starts of the classic interface, at scale 1 and 1.5: every item of the bar and
    // of its rows shows its whole name under its icon.
    for (double scale : {1.0, 1.5}) {
        m_window.reset();
        MainWindowRig::prepareSettings(true);
        Settings::instance()->uiScale = scale;
        Settings::instance()->scaleChangeFactor = scale;
        QVERIFY(MainWindowRig::open(m_window));
        QVERIFY(m_window->classicBar());
        QStringList cut;
        for (CustomWidget *item : m_window->findChildren<CustomWidget *>()) {
            auto *caption = item->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
            if (!caption || item->toolTip().isEmpty() || !item->property("name").isValid())
                continue;
            found[ClassicBar] << item->toolTip();
            if (caption->text() != item->toolTip())
                cut << caption->text();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }

    // The question's Save button says what the bar's Save button says.
    QVERIFY2(found.value(SaveQuestion).contains(expected.at(1).text),
             qPrintable(found.value(SaveQuestion).join(QStringLiteral(" | "))));
    for (const Expected &text : expected)
        QVERIFY2(found.value(text.place).contains(text.text),
                 qPrintable(QStringLiteral("%1 not in %2")
                                    .arg(text.text, found.value(text.place).join(" | "))));
}

void TestMainWindowLanguage::captionsShowWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("pens");
    QTest::addColumn<QString>("home");
    struct Shipped
    {
        const char *tag;
        int language;
        const char *pens;
        const char *home;
    };
    // Every language the program ships a translation for.
    const Shipped shipped[] = {{"en", 0, "Pens", "Home"},      {"pl", 1, "Pióra", "Start"},
                               {"fr", 2, "Stylos", "Accueil"}, {"de", 3, "Stifte", "Start"},
                               {"nl", 4, "Pennen", "Start"},   {"ar", 7, "الأقلام", "الرئيسية"}};
    for (double scale : {1.0, 1.5}) {
        const QByteArray at = scale == 1.0 ? " at 1" : " at 1.5";
        for (const Shipped &language : shipped)
            QTest::newRow(QByteArray(language.tag + at).constData())
                    << language.language << scale << QString::fromUtf8(language.pens)
                    << QString::fromUtf8(language.home);
    }
}

namespace {
// The settings window's option boxes whose caption does not show whole: shortened, wider or
// taller than the room beside the box, or standing outside the page. With sideways, the page
// must also fit the visible width, so that nothing needs scrolling sideways.
QStringList cutOptionCaptions(ApplicationSettingsWidget *window, bool sideways)
{
    QStringList cut;
    auto *scroll = window->findChild<QScrollArea *>();
    if (!scroll)
        return {QStringLiteral("no page")};
    const QWidget *page = scroll->widget();
    if (sideways && page->width() > scroll->viewport()->width()) {
        cut << QStringLiteral("page %1 wider than %2")
                        .arg(page->width())
                        .arg(scroll->viewport()->width());
        // What reaches past the visible width: the right column the teacher cannot see.
        for (QWidget *widget : page->findChildren<QWidget *>()) {
            const int right = widget->mapTo(page, QPoint(widget->width(), 0)).x();
            if (widget->isVisible() && !widget->objectName().isEmpty()
                && right > scroll->viewport()->width())
                cut << QStringLiteral("%1 to %2").arg(widget->objectName()).arg(right);
        }
    }
    // A caption and the control beside it side by side, not one over the other.
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty()
            || qobject_cast<CustomCheckBox *>(label->parentWidget()))
            continue;
        const auto siblings = label->parentWidget()->findChildren<QWidget *>(
                QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *sibling : siblings) {
            if (sibling != label && sibling->isVisible()
                && sibling->geometry().intersects(label->geometry()))
                cut << QStringLiteral("%1 over %2").arg(sibling->objectName(), label->text());
        }
    }
    for (CustomCheckBox *box : window->findChildren<CustomCheckBox *>()) {
        if (!box->isVisible() || box->text().isEmpty())
            continue;
        auto *caption = box->findChild<QLabel *>();
        if (!caption || !caption->isVisible()) {
            cut << box->text();
            continue;
        }
        const QRect room = caption->contentsRect();
        const QFontMetrics metrics(caption->font());
        const QRect onPage(box->mapTo(page, QPoint()), box->size());
        if (caption->text() != box->text() || metrics.horizontalAdvance(box->text()) > room.width()
            || metrics.height() > room.height() || !page->rect().contains(onPage))
            cut << box->text();
    }
    return cut;
}
} // namespace

// In every shipped language at both scales the touch bar, its Pens band, the Home menu, the
// question about unsaved work and the settings window show every caption whole, the option
// boxes' captions included, and the bar, the menu, the question and the settings window none
// under the reading size; the settings window's page fits its width at scale 1.
void TestMainWindowLanguage::captionsShowWhole()
{
    QFETCH(int, language);
    QFETCH(double, scale);
    QFETCH(QString, pens);
    QFETCH(QString, home);
    Settings *settings = Settings::instance();
    settings->Language = language;
    settings->installTranslator();
    MainWindowRig::prepareSettings(false);
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    QVERIFY(MainWindowRig::open(m_window));

    QStringList cut = cutTexts(m_window->touchMenu());
    QStringList small = smallTexts(m_window->touchMenu());
    ModernMenuButton *pensButton = barButton(pens);
    QVERIFY(pensButton);
    MainWindowRig::clickThroughWindow(pensButton);
    CustomToolDialog *band = nullptr;
    QTRY_VERIFY((band = m_window->touchMenu()->toolsPanel()->firstVisibleToolDialog()));
    cut << cutTexts(band);

    // The Home menu.
    MainWindowRig::clickThroughWindow(barButton(home));
    ModernDialogHome *menu = m_window->touchMenu()->navigationPanel()->homeDialog();
    QTRY_VERIFY(menu && menu->isVisible());
    cut << cutTexts(menu);
    small << smallTexts(menu);
    menu->hide();

    // The question closing a changed lesson asks; Cancel keeps the window open.
    m_window->documents()->setDocumentModified(true);
    QVERIFY(!m_window->close());
    MessageHubForm *hub = MessageHubForm::instance();
    QTRY_VERIFY(!hub->entries().isEmpty() && hub->entries().constFirst()->isVisible());
    MessageHubEntry *question = hub->entries().constFirst();
    const auto questionCut = [question]() {
        QStringList cut = cutTexts(question);
        for (QAbstractButton *button : question->findChild<QDialogButtonBox *>()->buttons()) {
            if (button->fontMetrics().horizontalAdvance(button->text())
                > button->contentsRect().width())
                cut << button->text();
        }
        return cut;
    };
    // The entry settles in the hub's list after it shows.
    QTRY_VERIFY2(questionCut().isEmpty(), qPrintable(questionCut().join(QStringLiteral(" | "))));
    small << smallTexts(question);
    question->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    m_window->documents()->setDocumentModified(false);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(" | "))));

    ApplicationSettingsWidget *window = openSettingsFromHome(home);
    QVERIFY(window);
    // The window fills a small test screen at 1.5, so only at 1 must the page fit its width.
    // Its rows settle after it shows.
    const auto settingsCut
            = [&] { return cutTexts(window) + cutOptionCaptions(window, scale == 1.0); };
    QTRY_VERIFY2_WITH_TIMEOUT(settingsCut().isEmpty(),
                              qPrintable(settingsCut().join(QStringLiteral(" | "))),
                              kConditionDeadlineMs);
    QVERIFY(window->findChildren<CustomCheckBox *>().size() >= 14);
    QVERIFY2(smallTexts(window).isEmpty(),
             qPrintable(smallTexts(window).join(QStringLiteral(" | "))));
}

void TestMainWindowLanguage::classicInterfaceFollowsAtOnce_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QStringList>("panel");
    // The two languages with the longest names of the bar's items.
    for (double scale : {1.0, 1.5, 2.0}) {
        const QByteArray at = " at " + QByteArray::number(scale);
        QTest::newRow(QByteArray("de" + at).constData())
                << scale << 3 << QStringLiteral("Datei") << QStringLiteral("Kopieren")
                << QStringLiteral("One-Touch-Elemente")
                << QStringList{QStringLiteral("Farbe"), QStringLiteral("Größe")};
        QTest::newRow(QByteArray("pl" + at).constData())
                << scale << 1 << QStringLiteral("Plik") << QStringLiteral("Kopiuj")
                << QStringLiteral("Elementy One Touch")
                << QStringList{QStringLiteral("Kolor"), QStringLiteral("Rozmiar")};
    }
}

// The classic bar and the board's right-click menu take a language chosen in the settings
// window, opened from the bar's system menu, without a restart; at every scale each item of
// the bar, on it or in its More row, shows its whole name at least at the reading size.
void TestMainWindowLanguage::classicInterfaceFollowsAtOnce()
{
    QFETCH(double, scale);
    QFETCH(int, language);
    QFETCH(QString, file);
    QFETCH(QString, copy);
    QFETCH(QString, palette);
    QFETCH(QStringList, panel);
    MainWindowRig::prepareSettings(true);
    Settings::instance()->uiScale = scale;
    Settings::instance()->scaleChangeFactor = scale;
    QVERIFY(MainWindowRig::open(m_window));
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar);
    ClassicAppMenu *menu = ClassicAppMenu::instance();
    QVERIFY(menu->action(QStringLiteral("Copy")));
    FloatingMenu *floating = FloatingMenu::instance();
    QVERIFY(floating->findChild<CustomDialogHeader *>());
    QVERIFY(ClassicBarRig::chooseSystemMenuItem(bar, QStringLiteral("System Settings")));
    ApplicationSettingsWidget *settings = nullptr;
    QTRY_VERIFY((settings = m_window->settingsWindow()) && settings->isVisible());
    settings->findChild<CustomComboBox *>(QStringLiteral("cbLanguage"))->setCurrentIndex(language);
    MainWindowRig::clickThroughWindow(
            settings->findChild<CustomWidget *>(QStringLiteral("okButton")));
    QTRY_VERIFY(!settings->isVisible());

    CustomWidget *fileItem = bar->findChild<CustomWidget *>(QStringLiteral("File"));
    QVERIFY(fileItem);
    QTRY_COMPARE(fileItem->toolTip(), file);
    QStringList cut;
    for (CustomWidget *item : bar->findChildren<CustomWidget *>()) {
        auto *caption = item->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        if (caption && item->property("name").isValid() && caption->text() != item->toolTip())
            cut << caption->text();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));

    // Every item, the ones waiting in the More row too: the reading size at this scale, the
    // name whole inside the caption, and a place on the bar or in the row behind "More...".
    QList<CustomWidget *> items = bar->items();
    const QStringList fixed
            = {QStringLiteral("More..."), QStringLiteral("Quellmark"), QStringLiteral("Switch")};
    for (const QString &name : fixed)
        items << bar->item(name);
    const int reading = BarFit::readingPixelSize(scale);
    QStringList faults;
    for (int i = 0; i < items.size(); ++i) {
        CustomWidget *item = items.at(i);
        auto *caption = item->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(caption);
        const QString name = item->toolTip();
        const QFontMetrics metrics(caption->font());
        const QRect drawn = metrics.boundingRect(caption->contentsRect(),
                                                 Qt::TextWordWrap | caption->alignment(), name);
        if (QFontInfo(caption->font()).pixelSize() < reading)
            faults << QStringLiteral("%1 at %2 px").arg(name).arg(caption->font().pixelSize());
        if (caption->text() != name || caption->text().contains(QChar(0x2026))
            || !caption->contentsRect().contains(drawn))
            faults << QStringLiteral("%1 cut as %2").arg(name, caption->text());
        const bool onBar = item->isVisible() && item->parentWidget() == bar
                           && bar->rect().contains(item->geometry());
        const bool inMore = i < bar->items().size() && i >= bar->shownItemCount()
                            && bar->item(QStringLiteral("More..."))->isVisible();
        if (!onBar && !inMore
            && !(item == bar->item(QStringLiteral("More...")) && item->isHidden()))
            faults << QStringLiteral("%1 out of reach").arg(name);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
    QVERIFY(menu->action(copy));
    QVERIFY(!menu->action(QStringLiteral("Copy")));
    QCOMPARE(floating->findChild<CustomDialogHeader *>()->title(), palette);
    // The pen's property panel beside the bar.
    QStringList panelTexts;
    for (QLabel *label : m_window->findChildren<QLabel *>()) {
        if (label->property("textSource").isValid())
            panelTexts << label->text();
    }
    QVERIFY2(panelTexts.contains(panel.at(0)) && panelTexts.contains(panel.at(1)),
             qPrintable(panelTexts.join(QStringLiteral(" | "))));
}

ApplicationSettingsWidget *TestMainWindowLanguage::openSettings()
{
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    return openSettingsFromHome(navigation->homeButton()->captionText());
}

QStringList TestMainWindowLanguage::everyWindowsTexts()
{
    QStringList texts = readableTexts(m_window.get());

    // The session tools panel, each of its pages.
    PullOutWidget *toolsHandle = nullptr;
    for (PullOutWidget *handle : m_window->handles()) {
        if (handle->kind() == PullOutWidget::SessionTools)
            toolsHandle = handle;
    }
    if (!toolsHandle)
        return {QStringLiteral("no session tools handle")};
    MainWindowRig::clickThroughWindow(toolsHandle);
    SessionToolsDialog *tools = m_window->touchMenu()->sessionToolsDialog();
    if (!QTest::qWaitFor([tools] { return tools->isVisible() && !tools->isAnimationRunning(); },
                         kConditionDeadlineMs))
        return {QStringLiteral("no session tools panel")};
    for (const char *page : {"menuThemes", "menuSubjects", "menuPresentation", "menuCustomTools"}) {
        MainWindowRig::clickThroughWindow(tools->findChild<CustomWidget *>(QLatin1String(page)));
        QTest::qWaitFor([tools] { return !tools->isAnimationRunning(); }, kConditionDeadlineMs);
        texts << readableTexts(tools);
    }
    tools->hideWidget();
    QTest::qWaitFor([tools] { return !tools->isVisible(); }, kConditionDeadlineMs);

    // Tool windows made once and kept: they must take the new language too.
    texts << toolWindowTexts("Table", [] { return ViewController::getInstance()->tableConfig(); });
    texts << toolWindowTexts("Chart", [] { return ViewController::getInstance()->chartConfig(); });

    MessageHubForm *hub = MessageHubForm::instance();
    texts << comparable(hub->windowTitle())
          << comparable(hub->findChild<CustomDialogHeader *>()->title());

    ApplicationSettingsWidget *settings = openSettings();
    if (!settings)
        return {QStringLiteral("no settings window")};
    for (const char *page :
         {"buttonPageSettings", "buttonPageUpdate", "buttonPageLibrary", "buttonPageTheme"}) {
        auto *button = settings->findChild<CustomWidget *>(QLatin1String(page));
        if (!button->isVisible())
            continue;
        MainWindowRig::clickThroughWindow(button);
        texts << readableTexts(settings);
    }
    MainWindowRig::clickThroughWindow(
            settings->findChild<CustomWidget *>(QStringLiteral("cancelButton")));
    if (!QTest::qWaitFor([settings] { return !settings->isVisible(); }, kConditionDeadlineMs))
        return {QStringLiteral("settings window left open")};

    // The Open dialog, read once it shows and then closed.
    QStringList dialogTexts;
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [timer, &dialogTexts] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        dialogTexts = readableTexts(dialog);
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    timer->start();
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    ModernDialogHome *menu = navigation->homeDialog();
    // The menu that opened the settings window has closed (a touch on Home would not reopen
    // it while it fades).
    QTest::qWaitFor(
            [menu, navigation] {
                return !menu->isVisible() && !navigation->homeButton()->isChecked();
            },
            kConditionDeadlineMs);
    MainWindowRig::clickThroughWindow(navigation->homeButton());
    if (!QTest::qWaitFor([menu] { return menu && menu->isVisible(); }, kConditionDeadlineMs))
        return {QStringLiteral("no Home menu")};
    MainWindowRig::clickThroughWindow(
            menu->findChild<CustomWidget *>(QStringLiteral("buttonOpen")));
    if (!QTest::qWaitFor([&dialogTexts] { return !dialogTexts.isEmpty(); }, kConditionDeadlineMs)
        || !QTest::qWaitFor([] { return !QApplication::activeModalWidget(); },
                            kConditionDeadlineMs))
        return {QStringLiteral("no Open dialog")};
    texts << dialogTexts;

    for (const QString &text : saveQuestionTexts())
        texts << comparable(text);
    texts.removeDuplicates();
    return texts;
}

QStringList TestMainWindowLanguage::toolWindowTexts(const char *tileCaption,
                                                    const std::function<QWidget *()> &find)
{
    const QString failed = QStringLiteral("no %1 window").arg(QLatin1String(tileCaption));
    PullOutWidget *toolsHandle = nullptr;
    for (PullOutWidget *handle : m_window->handles()) {
        if (handle->kind() == PullOutWidget::SessionTools)
            toolsHandle = handle;
    }
    SessionToolsDialog *tools = m_window->touchMenu()->sessionToolsDialog();
    if (!toolsHandle)
        return {failed};
    MainWindowRig::clickThroughWindow(toolsHandle);
    if (!QTest::qWaitFor([tools] { return tools->isVisible() && !tools->isAnimationRunning(); },
                         kConditionDeadlineMs))
        return {failed};
    MainWindowRig::clickThroughWindow(tools->findChild<CustomWidget *>("menuPresentation"));
    QTest::qWaitFor([tools] { return !tools->isAnimationRunning(); }, kConditionDeadlineMs);
    const QString caption = QCoreApplication::translate("SessionPresentationTools", tileCaption);
    SessionItemTile *tile = SessionToolsRig::tile(tools->currentPage(), caption);
    if (!tile)
        return {failed};
    MainWindowRig::clickThroughWindow(tile);
    QWidget *window = nullptr;
    if (!QTest::qWaitFor([&] { return (window = find()) && window->isVisible(); },
                         kConditionDeadlineMs))
        return {failed};
    const QStringList texts = readableTexts(window);
    window->hide();
    if (tools->isVisible())
        tools->hideWidget();
    QTest::qWaitFor([tools] { return !tools->isVisible(); }, kConditionDeadlineMs);
    return texts;
}

void TestMainWindowLanguage::liveSwitchLeavesNoEnglish_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("pl") << 1;
    QTest::newRow("fr") << 2;
    QTest::newRow("de") << 3;
    QTest::newRow("nl") << 4;
    QTest::newRow("ar") << 7;
}

// A language chosen in the open settings window's list reaches, without a restart, every text
// of the main window, its panel, the settings window, the file dialog (Qt's own texts) and the
// question about unsaved work; the window lays its rows out anew and the first press on OK
// closes it.
void TestMainWindowLanguage::liveSwitchLeavesNoEnglish()
{
    QFETCH(int, language);
    Settings::instance()->systemSaveDialog = false;
    open(false);
    const QStringList english = everyWindowsTexts();
    // The Open dialog's own texts were read.
    QVERIFY2(english.contains(QStringLiteral("Look in"))
                     && english.contains(QStringLiteral("Cancel")),
             qPrintable(english.join(QStringLiteral(" | "))));

    ApplicationSettingsWidget *settings = openSettings();
    QVERIFY(settings);
    MainWindowRig::clickThroughWindow(
            settings->findChild<CustomWidget *>(QStringLiteral("buttonPageSettings")));
    // The language is chosen in the box's list as a person does: a press and a release on it.
    auto *box = settings->findChild<CustomComboBox *>(QStringLiteral("cbLanguage"));
    MainWindowRig::clickThroughWindow(box);
    auto *list = box->findChild<CustomComboBoxList *>();
    QTRY_VERIFY(list && list->isVisible());
    auto *view = list->findChild<QListWidget *>();
    view->scrollToItem(view->item(language));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualItemRect(view->item(language)).center());
    QCOMPARE(Settings::instance()->Language, language);
    QTRY_VERIFY(!list->isVisible());
    // The open window lays its rows out for the new captions.
    const auto settingsCut = [&] { return cutTexts(settings) + cutOptionCaptions(settings, true); };
    QTRY_VERIFY2_WITH_TIMEOUT(settingsCut().isEmpty(),
                              qPrintable(settingsCut().join(QStringLiteral(" | "))),
                              kConditionDeadlineMs);
    // One press on OK closes it.
    MainWindowRig::clickThroughWindow(
            settings->findChild<CustomWidget *>(QStringLiteral("okButton")));
    QTRY_VERIFY(!settings->isVisible());

    // Names of the product, its tools, a font and a voice, and words the language shares with
    // English; the window's title names the lesson's file.
    QStringList same = {
            QStringLiteral("Tavrin"),   QStringLiteral("One Touch"), QStringLiteral("Inkform"),
            QStringLiteral("Mandala"),  QStringLiteral("Spotlight"), QStringLiteral("Timer"),
            QStringLiteral("OK"),       QStringLiteral("Normal"),    QStringLiteral("Type"),
            QStringLiteral("Zoom"),     QStringLiteral("Page"),      QStringLiteral("Messages"),
            QStringLiteral("Minutes"),  QStringLiteral("Text"),      QStringLiteral("Name"),
            QStringLiteral("Interval"),
    };
    // The system's voices and fonts keep their own names.
    for (const char *list : {"cbSpeechVoices", "cbDefaultFont"}) {
        auto *box = settings->findChild<CustomComboBox *>(QLatin1String(list));
        for (int i = 0; box && i < box->count(); ++i)
            same << comparable(box->itemText(i));
    }
    QStringList leftInEnglish;
    for (const QString &text : everyWindowsTexts()) {
        if (english.contains(text) && !same.contains(text)
            && text != comparable(m_window->windowTitle()))
            leftInEnglish << text;
    }
    QVERIFY2(leftInEnglish.isEmpty(), qPrintable(leftInEnglish.join(QStringLiteral(" | "))));
}

TAVRIN_TEST_MAIN(TestMainWindowLanguage)
#include "tst_mainwindow_language.moc"
