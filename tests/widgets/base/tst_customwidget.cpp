// Pointer events go through the window system, as a user's would: enter and leave events,
// implicit grabs and the pressed buttons of moves all come out as on a desktop.
#define QTEST_QPA_MOUSE_HANDLING

#include "base/widgetscaling.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "core/theme.h"
#include "widgets/base/cachedpixmap.h"
#include "widgets/base/customwidget.h"

#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QSignalSpy>

namespace {
// The widget is painted anew at each call, so a state change shows without waiting for a paint
// event, and a widget that was never shown can be read too.
QColor pixelAt(QWidget *widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y);
}

// Paints over a known background: black, whatever the platform style says.
void blackBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    // Setting the role without a colour group covers the active, inactive and disabled groups
    // alike. disabledLook() needs the last of these, since it reads the background of a disabled
    // widget.
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
}

// Neighbouring channels may differ by up to 24, so red and blue can lie up to 48 apart. That
// leaves room for antialiased edges but still rejects a clear red.
bool isGrayish(const QColor &color)
{
    return qAbs(color.red() - color.green()) < 25 && qAbs(color.green() - color.blue()) < 25;
}

// Makes the named fixture the current theme.
bool useTheme(const QByteArray &xml)
{
    // Every call overwrites the same file. A test can therefore switch themes simply by calling
    // this again, and the earlier fixture is gone.
    const QString path = TestEnvironment::current()->tempBase() + QStringLiteral("/theme.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(xml) != xml.size())
        return false;
    // Closing flushes the buffered text to disk. Without it the theme could read a file that is
    // still empty or cut short.
    file.close();
    // loadThemeFile() takes no path, so the setting has to be in place before the call. init()
    // sets it back before the next test.
    Settings::instance()->themeXml = path;
    return Theme::instance()->loadThemeFile();
}

// Writes a picture of one colour to the temporary folder and returns its path, or an empty string
// if saving fails. The same name overwrites the earlier picture.
QString writePicture(const QString &name, const QColor &color, const QSize &size = QSize(8, 8))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = TestEnvironment::current()->tempBase() + QLatin1Char('/') + name;
    return image.save(path, "PNG") ? path : QString();
}

// The signals a user's pointer makes a widget send, in order.
class SignalLog : public QObject
{
public:
    // The log is the context object of each connection, so the lambdas are disconnected when it
    // goes. Signals sent in the same thread arrive directly, which makes the order of the entries
    // the order of sending.
    explicit SignalLog(CustomWidget *widget)
    {
        connect(widget, &CustomWidget::pressed, this, [this] { entries << "pressed"; });
        connect(widget, &CustomWidget::released, this, [this] { entries << "released"; });
        connect(widget, &CustomWidget::clicked, this, [this] { entries << "clicked"; });
        connect(widget, &CustomWidget::longPress, this, [this] { entries << "longPress"; });
        connect(widget, &CustomWidget::toggled, this, [this](bool checked) {
            // The new state is part of the entry, so one string comparison checks both that the
            // signal came and what it carried.
            entries << (checked ? "toggled(true)" : "toggled(false)");
        });
        connect(widget, &CustomWidget::colorClicked, this, [this] { entries << "colorClicked"; });
        connect(widget, &CustomWidget::moveFinished, this, [this] { entries << "moveFinished"; });
    }
    QStringList entries;
};

// A shown window holding one themed widget at (50, 50).
struct Scene
{
    // The widget is created before the window is shown, so it appears together with it. The 50
    // pixel margin at the left and top leaves room for pointer positions that are outside the
    // widget but still inside the window.
    Scene(const QSize &widgetSize = QSize(100, 60))
    {
        window.resize(400, 300);
        widget = new CustomWidget(&window);
        widget->setGeometry(QRect(QPoint(50, 50), widgetSize));
        window.show();
    }
    // Showing a window only asks for it. Tests wait here first, because pointer events go through
    // the window system and need a window that is really there.
    bool exposed() { return QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs); }

    QWidget window;
    // The window owns the widget as its child and deletes it, so the pointer is valid as long as
    // the scene is.
    CustomWidget *widget = nullptr;
};
} // namespace

// pointerSignals_data() keeps a button in a test column, and test columns store their values
// through the meta-type system.
Q_DECLARE_METATYPE(Qt::MouseButton)

class TestCustomWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // Colours and painting.
    void themeColor_data();
    void themeColor();
    void backgroundStates();
    void givenPictureReplacesThePath();
    void hoverColour();
    void disabledLook();
    void borders();
    void grayIconKeepsColours();
    void flippedWidgetMirrorsItsIcon();

    // Theme and pictures.
    void themeSectionColoursWidget();
    void themeChangeRepaints();
    void replaceIconColor();
    void builtInToolbarIconRecoloured();
    void recolouringStartsFromLoadedPicture();
    void themeIconPair();
    void cachedPixmapReadsOnce();

    // Text and size.
    void textGrowsAndShrinks();
    void scaling();

    // Input.
    void pointerSignals_data();
    void pointerSignals();
    void dragMoving();
    void centreOnPointerStaysInParent();
    void dragAndDrop_data();
    void dragAndDrop();
    void closeOnCtrlW();
    void autoHide();

    // Showing.
    void fadeIn();
    void fadeTurnsRound_data();
    void fadeTurnsRound();
    void hiddenDuringTheFadeShowsAgain();
    void keysStayWherePressedDuringTheFade_data();
    void keysStayWherePressedDuringTheFade();
    void slideAndHide();
    void hidingAHiddenPanelKeepsItsPlacedSize();
    void plainShowAndHide();
};

// Runs before each test function and each data row, so a theme loaded by one test doesn't reach
// the next. It leaves the interface scale alone, which is why scaling() puts that back itself.
void TestCustomWidget::init()
{
    Settings::instance()->themeXml = Theme::builtInThemePath();
    QVERIFY(Theme::instance()->loadThemeFile());
}

void TestCustomWidget::themeColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    // True where the text must bring exactly one warning. An invalid colour alone doesn't decide
    // this: the last two rows are invalid and silent.
    QTest::addColumn<bool>("logged");

    QTest::newRow("three numbers") << "255,0,0" << QColor(255, 0, 0) << false;
    // The comma form has the alpha value last, while the hash form two rows below has it first: 80
    // is hexadecimal for 128, followed by 00, ff and 00.
    QTest::newRow("four numbers") << "255,0,0,128" << QColor(255, 0, 0, 128) << false;
    QTest::newRow("hash") << "#00ff00" << QColor(0, 255, 0) << false;
    QTest::newRow("hash with alpha") << "#8000ff00" << QColor(0, 255, 0, 128) << false;
    QTest::newRow("name") << "red" << QColor(Qt::red) << false;
    QTest::newRow("transparent") << "transparent" << QColor(Qt::transparent) << false;
    QTest::newRow("two numbers") << "255,0" << QColor() << true;
    QTest::newRow("five numbers") << "1,2,3,4,5" << QColor() << true;
    QTest::newRow("out of range") << "256,0,0" << QColor() << true;
    QTest::newRow("not numbers") << "a,b,c" << QColor() << true;
    QTest::newRow("unknown name") << "reddish" << QColor() << true;
    // An empty text and a picture path are ordinary values where a colour might stand, so they
    // give an invalid colour without a warning.
    QTest::newRow("empty") << "" << QColor() << false;
    QTest::newRow("resource path") << ":/icons/icons/modernMenu/Home.png" << QColor() << false;
}

namespace {
// A message handler is a plain function and can't carry state, so the messages it collects live
// outside the test class.
QStringList g_messages;
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // The message is kept and not passed on, so expected warnings don't appear in the test's
    // output.
    g_messages << message;
}
} // namespace

void TestCustomWidget::themeColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(bool, logged);

    CustomWidget widget;
    // The name needs no section in the theme. It is set only so that the warning can be checked
    // for naming the widget's theme object.
    widget.setThemeObject(QStringLiteral("Nowhere"));
    // The rows share this list, so messages from the row before have to go first.
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    const QColor result = widget.themeColor(text);
    // The handler goes back before the first check. A failed check returns from the function at
    // once and would otherwise leave the collecting handler installed for later tests.
    qInstallMessageHandler(previous);

    QCOMPARE(result.isValid(), color.isValid());
    if (color.isValid())
        QCOMPARE(result.rgba(), color.rgba());
    // The count is exact: a valid colour brings no message at all, and a bad one is not reported
    // twice.
    QCOMPARE(g_messages.size(), logged ? 1 : 0);
    if (logged) {
        QVERIFY(g_messages.first().startsWith(QStringLiteral("*Invalid color:")));
        QVERIFY(g_messages.first().contains(QStringLiteral("in theme object \"Nowhere\"")));
    }
}

void TestCustomWidget::backgroundStates()
{
    Scene scene;
    QVERIFY(scene.exposed());
    CustomWidget *widget = scene.widget;
    widget->setBackgroundColor(Qt::red);
    QCOMPARE(pixelAt(widget, 0, 0), QColor(Qt::red));
    // The last pixel of a 100 by 60 widget. Together with the first one it shows that the fill
    // reaches both corners.
    QCOMPARE(pixelAt(widget, 99, 59), QColor(Qt::red));

    widget->setBackgroundColorChecked(Qt::blue);
    // Setting the checked colour changes nothing by itself. It shows only while the widget is
    // pressed or checked.
    QCOMPARE(pixelAt(widget, 50, 30), QColor(Qt::red));
    QTest::mousePress(widget, Qt::LeftButton);
    QCOMPARE(pixelAt(widget, 50, 30), QColor(Qt::blue));
    QTest::mouseRelease(widget, Qt::LeftButton);
    // The widget was not made checkable, so the release brings the normal colour back instead of
    // leaving it checked.
    QCOMPARE(pixelAt(widget, 50, 30), QColor(Qt::red));

    // Checking from code works without setCheckable(), and the state can also be read as a
    // property.
    widget->setChecked(true);
    QCOMPARE(pixelAt(widget, 50, 30), QColor(Qt::blue));
    QCOMPARE(widget->property("isChecked").toBool(), true);
}

void TestCustomWidget::givenPictureReplacesThePath()
{
    Scene scene;
    QVERIFY(scene.exposed());
    CustomWidget *widget = scene.widget;
    // The path comes first so that there is an earlier picture which the given one has to replace
    // for good.
    widget->setBackgroundImagePath(QStringLiteral(":/icons/icons/modernMenu/CheckBox.png"));
    QPixmap green(10, 10);
    green.fill(Qt::green);
    widget->setBackgroundImage(green, QPixmap(), Qt::IgnoreAspectRatio);
    QCOMPARE(pixelAt(widget, 50, 30), QColor(Qt::green));
    // A resize scales the given picture; it never loads the earlier path again.
    widget->resize(widget->width() + 40, widget->height() + 20);
    QCOMPARE(pixelAt(widget, 50, 30), QColor(Qt::green));
    // The widget is now 140 by 80 and the picture 10 by 10. Green in the last corner shows that it
    // is stretched over the whole area, with its proportions ignored.
    QCOMPARE(pixelAt(widget, widget->width() - 1, widget->height() - 1), QColor(Qt::green));
}

void TestCustomWidget::hoverColour()
{
    Scene scene;
    QVERIFY(scene.exposed());
    CustomWidget *widget = scene.widget;
    // The first colour is the normal one and the second the checked one, as the pixels read below
    // show.
    widget->setBackgroundColors(Qt::red, Qt::blue);
    widget->setBackgroundColorHover(Qt::green);
    QSignalSpy entered(widget, &CustomWidget::mouseEnter);
    QSignalSpy left(widget, &CustomWidget::mouseLeft);

    QCOMPARE(pixelAt(widget, 50, 30), QColor(Qt::red));
    QCursor::setPos(widget->mapToGlobal(QPoint(50, 30)));
    // Moving the cursor only reaches the widget as an enter event once the event loop has run, so
    // the signal is waited for before the colour is read.
    QTRY_COMPARE(entered.count(), 1);
    QCOMPARE(pixelAt(widget, 50, 30), QColor(Qt::green));

    // During a press the checked colour wins over the hover colour.
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(50, 30));
    QCOMPARE(pixelAt(widget, 50, 30), QColor(Qt::blue));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(50, 30));
    // The pointer is still over the widget after the release, so it falls back to the hover colour
    // and not to the normal one.
    QCOMPARE(pixelAt(widget, 50, 30), QColor(Qt::green));

    // The widget starts at (50, 50), so (20, 20) in the window is outside it and the move sends a
    // leave event.
    QCursor::setPos(scene.window.mapToGlobal(QPoint(20, 20)));
    QTRY_COMPARE(left.count(), 1);
    QCOMPARE(pixelAt(widget, 50, 30), QColor(Qt::red));
}

// Goes through what a disabled widget looks like with a filled, a clear and an elliptic
// background. The widget is never shown; reading a pixel renders it on its own.
void TestCustomWidget::disabledLook()
{
    CustomWidget widget;
    widget.resize(60, 60);
    blackBackground(&widget);
    widget.setBackgroundColor(Qt::red);
    widget.setEnabled(false);
    // Nothing has asked for the grey look yet, so this also fixes that it is on by default.
    QCOMPARE(pixelAt(&widget, 30, 30), QColor(170, 170, 170));

    widget.setGrayOnDisable(false);
    QCOMPARE(pixelAt(&widget, 30, 30), QColor(Qt::red));

    // A clear background stays clear: no grey block where nothing was painted.
    widget.setGrayOnDisable(true);
    widget.setBackgroundColor(Qt::transparent);
    // The black comes from the palette set above. Any grey here would mean that the disabled look
    // had painted over a clear background.
    QCOMPARE(pixelAt(&widget, 30, 30), QColor(Qt::black));
    widget.setBackgroundColor(Qt::red);

    // An ellipse keeps its fill and only its outline turns grey. The outline runs along
    // x = 2: column 1 shows it over the black window, column 2 over the fill.
    widget.setGrayOnDisable(true);
    widget.setBackgroundEllipse(true);
    // The same red background as a rectangle would be grey by now; the shape alone makes the
    // difference.
    QCOMPARE(pixelAt(&widget, 30, 30), QColor(Qt::red));
    // The corner lies outside the ellipse, so the window's black shows through.
    QCOMPARE(pixelAt(&widget, 0, 0), QColor(Qt::black));
    const QColor grayOutline = pixelAt(&widget, 1, 30);
    // The brightness check is needed as well, because the black window would pass as grayish.
    QVERIFY2(isGrayish(grayOutline) && grayOutline.red() > 40, qPrintable(grayOutline.name()));
    // Enabling again with the same shape shows that the outline was grey because of the disabled
    // state and follows the fill otherwise.
    widget.setEnabled(true);
    const QColor redOutline = pixelAt(&widget, 1, 30);
    QVERIFY2(redOutline.red() > redOutline.green() + 40, qPrintable(redOutline.name()));

    // A white ellipse gets a light grey outline.
    widget.setBackgroundColor(Qt::white);
    const QColor whiteOutline = pixelAt(&widget, 2, 30);
    // The upper limit tells the outline from the white fill, which is grayish too.
    QVERIFY2(isGrayish(whiteOutline) && whiteOutline.red() < 240, qPrintable(whiteOutline.name()));
}

void TestCustomWidget::borders()
{
    CustomWidget widget;
    widget.resize(40, 40);
    widget.setBackgroundColor(Qt::red);
    widget.setBorder(true, Qt::blue, 4);
    QCOMPARE(pixelAt(&widget, 0, 20), QColor(Qt::blue));
    // A border of 4 covers columns 0 to 3 on the left and 36 to 39 on the right of a 40 pixel
    // widget, so it lies wholly inside the widget.
    QCOMPARE(pixelAt(&widget, 3, 20), QColor(Qt::blue));
    QCOMPARE(pixelAt(&widget, 39, 20), QColor(Qt::blue));
    QCOMPARE(pixelAt(&widget, 20, 39), QColor(Qt::blue));
    QCOMPARE(pixelAt(&widget, 20, 20), QColor(Qt::red));

    // Leaving out colour and width gives black and 2, and doesn't keep the blue and 4 set before.
    // Column 3, blue a moment ago, is red again.
    widget.setBorder(true);
    QCOMPARE(widget.borderColor(), QColor(Qt::black));
    QCOMPARE(widget.borderSize(), 2);
    QCOMPARE(pixelAt(&widget, 1, 20), QColor(Qt::black));
    QCOMPARE(pixelAt(&widget, 3, 20), QColor(Qt::red));

    widget.setBorder(false);
    QCOMPARE(pixelAt(&widget, 0, 20), QColor(Qt::red));
}

void TestCustomWidget::grayIconKeepsColours()
{
    CustomWidget widget;
    widget.resize(20, 20);
    QImage picture(20, 20, QImage::Format_ARGB32);
    // The picture has the widget's size, so no scaling mixes the two halves: columns 0 to 9 become
    // red, the others keep this colour.
    picture.fill(QColor(200, 100, 50));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixelColor(x, y, Qt::red);
    widget.setIcon(QPixmap::fromImage(picture));
    // Red is on the list of colours to keep. The last value darkens the grey of everything else,
    // here by half.
    widget.setGrayOnDisable(true, {QColor(Qt::red)}, -0.5);
    widget.setEnabled(false);

    // The left half is on the list and stays as it was, although the widget is disabled.
    QCOMPARE(pixelAt(&widget, 2, 10), QColor(Qt::red));
    // (11 * 200 + 16 * 100 + 5 * 50) / 32 = 126, darkened by half.
    QCOMPARE(pixelAt(&widget, 15, 10), QColor(63, 63, 63));
    widget.setEnabled(true);
    // The picture is back in its own colours, so the grey version must not replace the stored
    // icon.
    QCOMPARE(pixelAt(&widget, 15, 10), QColor(200, 100, 50));
}

void TestCustomWidget::flippedWidgetMirrorsItsIcon()
{
    // A picture with a red top band over a blue rest, at the widget's size and smaller.
    QImage picture(24, 15, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, Qt::red);
    }
    // The first size matches the picture exactly. The second leaves room around it, so a wrong
    // offset in the mirrored drawing would show.
    for (const QSize &size : {QSize(24, 15), QSize(40, 31)}) {
        CustomWidget plain;
        CustomWidget flipped;
        for (CustomWidget *widget : {&plain, &flipped}) {
            widget->resize(size);
            // Without the same known background, the area around a smaller picture would depend on
            // the platform style.
            blackBackground(widget);
            widget->setIconPixmaps(QPixmap::fromImage(picture), QPixmap(), Qt::KeepAspectRatio);
        }
        flipped.setBackgroundFlipY(true);
        const QImage shown = plain.grab().toImage();
        // The whole grab is mirrored, not just the picture. The icon's place in the widget must
        // therefore mirror as well as its content.
        QCOMPARE(flipped.grab().toImage(), shown.mirrored(false, true));
        // Two empty grabs would also be equal, so the plain widget is checked for the red band: at
        // row 0 for the first size and at row (31 - 15) / 2 = 8 for the second.
        QCOMPARE(shown.pixelColor(size.width() / 2, (size.height() - 15) / 2), QColor(Qt::red));
    }
}

void TestCustomWidget::themeSectionColoursWidget()
{
    // The first colour is split over two lines with spaces between its numbers, and must still be
    // read as (0, 153, 151).
    QVERIFY(useTheme(R"(<items>
  <item name="Panel">
    <bg_color>0, 153,
151</bg_color>
    <bg_color_checked>#0000ff</bg_color_checked>
    <border_color>255,255,0</border_color>
    <font_color>10,20,30</font_color>
  </item>
  <item name="Other"><font_color>1,1,1</font_color></item>
</items>)"));

    QWidget holder;
    auto *panel = new CustomWidget(&holder);
    panel->resize(60, 40);
    // The three labels stand for three cases: one without a style of its own, one with its own
    // style sheet, and one inside a nested themed widget.
    auto *plainLabel = new QLabel(QStringLiteral("plain"), panel);
    auto *styledLabel = new QLabel(QStringLiteral("styled"), panel);
    styledLabel->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    auto *child = new CustomWidget(panel);
    child->setThemeObject(QStringLiteral("Other"));
    auto *childLabel = new QLabel(QStringLiteral("child"), child);

    // The labels exist by now, so setting the name has to reach children that are already there.
    panel->setThemeObject(QStringLiteral("Panel"));
    QCOMPARE(panel->backgroundColor(), QColor(0, 153, 151));
    QCOMPARE(panel->getBackgroundColorChecked(), QColor(Qt::blue));
    // A border colour in the theme turns a border of width 2 on.
    QVERIFY(panel->drawBorder());
    QCOMPARE(panel->borderSize(), 2);
    QCOMPARE(pixelAt(panel, 0, 20), QColor(255, 255, 0));
    // Row 36 is above the bottom border in rows 38 and 39, and below the labels, which nobody lays
    // out and which keep the default height of 30.
    QCOMPARE(pixelAt(panel, 30, 36), QColor(0, 153, 151));
    QCOMPARE(panel->textColor(), QColor(10, 20, 30));
    // The colour (10, 20, 30) written in hexadecimal is 0a, 14 and 1e.
    QCOMPARE(plainLabel->styleSheet(), QStringLiteral("QLabel { color: #0a141e; }"));
    // A label with its own style sheet is left alone, so its bold text isn't lost.
    QCOMPARE(styledLabel->styleSheet(), QStringLiteral("QLabel { font-weight: bold; }"));
    // The panel's colour stops at the nested widget, which has a theme name of its own.
    QCOMPARE(childLabel->styleSheet(), QString());

    // A text set later takes the theme's colour.
    panel->setText(QStringLiteral("Hello"));
    QLabel *textLabel = nullptr;
    // The panel makes the label for its text itself, and the search goes through all descendants.
    // Comparing the text picks the right one among the labels made above.
    for (QLabel *label : panel->findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("Hello"))
            textLabel = label;
    }
    QVERIFY(textLabel);
    QCOMPARE(textLabel->styleSheet(), QStringLiteral("QLabel { color: #0a141e; }"));
}

// The widget is told its theme name once. Each later theme must reach it without another call from
// the test.
void TestCustomWidget::themeChangeRepaints()
{
    QVERIFY(useTheme("<items><item name=\"Panel\"><bg_color>255,0,0</bg_color></item></items>"));
    CustomWidget widget;
    widget.resize(20, 20);
    widget.setThemeObject(QStringLiteral("Panel"));
    QCOMPARE(pixelAt(&widget, 10, 10), QColor(Qt::red));

    QVERIFY(useTheme("<items><item name=\"Panel\"><bg_color>0,0,255</bg_color></item></items>"));
    // The file has the same path as before, so the new colour can only come from reading it again.
    QCOMPARE(pixelAt(&widget, 10, 10), QColor(Qt::blue));

    // An empty name ends the binding.
    widget.setThemeObject(QString());
    QVERIFY(useTheme("<items><item name=\"Panel\"><bg_color>0,255,0</bg_color></item></items>"));
    QCOMPARE(pixelAt(&widget, 10, 10), QColor(Qt::blue));
}

void TestCustomWidget::replaceIconColor()
{
    QVERIFY(useTheme(R"(<items><item name="Recolour">
        <replace_icon_color>#333333:#ffffff</replace_icon_color>
    </item></items>)"));

    CustomWidget widget;
    widget.resize(20, 20);
    QImage picture(20, 20, QImage::Format_ARGB32);
    // The lower half stays clear. The upper half is dark and half transparent on the left, and
    // opaque with a red of 0x40 on the right.
    picture.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y,
                             x < 10 ? qRgba(0x10, 0x20, 0x08, 128) : qRgba(0x40, 0x20, 0x20, 255));
    }
    widget.setIcon(QPixmap::fromImage(picture));
    // The icon is already set, so the recolouring has to reach a picture that was there before the
    // theme name.
    widget.setThemeObject(QStringLiteral("Recolour"));

    const QImage icon = widget.icon().toImage().convertToFormat(QImage::Format_ARGB32);
    // All three channels, 0x10, 0x20 and 0x08, are at or below the threshold 0x33, so the pixel
    // turns white. Its alpha of 128 is kept, which preserves soft edges.
    QCOMPARE(icon.pixel(2, 2), qRgba(255, 255, 255, 128));
    // One channel above the threshold keeps the pixel as it was.
    QCOMPARE(icon.pixel(15, 2), qRgba(0x40, 0x20, 0x20, 255));
    // A clear pixel is below the threshold in every channel too, yet it must not become visible.
    QCOMPARE(qAlpha(icon.pixel(5, 15)), 0);
}

void TestCustomWidget::builtInToolbarIconRecoloured()
{
    Scene scene(QSize(48, 48));
    QVERIFY(scene.exposed());
    CustomWidget *button = scene.widget;
    button->setThemeObject(QStringLiteral("ToolbarButtonIcon"));
    // A tool picture drawn in the icons' grey takes the bar's colour from the theme.
    button->setIconPath(QStringLiteral(":/icons/icons/modernMenu/Tools/PenTools/HardPen.png"));
    // Counts the clearly visible pixels, or gives -1 at the first one of another colour. Requiring
    // more than 100 thus checks both that something is drawn and that all of it has the expected
    // colour. The check macros can't be used inside, because they return without a value.
    const auto drawnPixels = [button](const QColor &expected) {
        const QImage icon = button->icon().toImage().convertToFormat(QImage::Format_ARGB32);
        int drawn = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb pixel = icon.pixel(x, y);
                // Faint edge pixels come back from the pixmap with their colour rounded.
                if (qAlpha(pixel) < 64)
                    continue;
                // Opaque pixels must match exactly. Partly transparent ones may be off by 4 in
                // each channel because of the rounding.
                const int tolerance = qAlpha(pixel) == 255 ? 0 : 4;
                if (qAbs(qRed(pixel) - expected.red()) > tolerance
                    || qAbs(qGreen(pixel) - expected.green()) > tolerance
                    || qAbs(qBlue(pixel) - expected.blue()) > tolerance)
                    return -1;
                ++drawn;
            }
        }
        return drawn;
    };
    QVERIFY(drawnPixels(QColor(30, 32, 37)) > 100);

    // The bar's own buttons are white, which the recolouring leaves alone.
    button->setIconPath(QStringLiteral("menu_home"));
    // The short name is looked up in the theme's icons, and the widget then reports the path it
    // found.
    QCOMPARE(button->iconPath(), QStringLiteral(":/icons/icons/modernMenu/Home.png"));
    QCOMPARE(button->icon().size(), QSize(48, 48));
    QVERIFY(drawnPixels(QColor(Qt::white)) > 100);
    QCOMPARE(button->backgroundColor(), QColor(13, 18, 19));
}

void TestCustomWidget::recolouringStartsFromLoadedPicture()
{
    // The built-in icons are drawn in (31,33,38).
    QVERIFY(useTheme(R"(<items><item name="Recolour">
        <replace_icon_color>31,33,38:255,255,255</replace_icon_color></item></items>)"));
    CustomWidget widget;
    widget.resize(24, 24);
    widget.setThemeObject(QStringLiteral("Recolour"));
    widget.setIconPath(QStringLiteral(":/icons/icons/modernMenu/Tools/PenTools/HardPen.png"));
    // Returns the first fully opaque pixel, because edge pixels would carry rounded colours. An
    // icon without one gives an invalid colour, which fails the comparison.
    auto opaquePixel = [&widget] {
        const QImage icon = widget.icon().toImage();
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) == 255)
                    return QColor(icon.pixel(x, y));
        return QColor();
    };
    QCOMPARE(opaquePixel(), QColor(Qt::white));

    // A threshold below white only catches the icon when it starts again from the file.
    QVERIFY(useTheme(R"(<items><item name="Recolour">
        <replace_icon_color>40,40,40:255,0,0</replace_icon_color></item></items>)"));
    // The recoloured icon has 255 in each channel and would miss the threshold of 40. The file's
    // (31, 33, 38) falls below it and becomes red.
    QCOMPARE(opaquePixel(), QColor(Qt::red));
}

void TestCustomWidget::themeIconPair()
{
    const QString normal = writePicture(QStringLiteral("normal.png"), Qt::red);
    const QString checked = writePicture(QStringLiteral("checked.png"), Qt::blue);
    // A theme icon may name two pictures, separated by a semicolon: the normal one and the checked
    // one. The line break and spaces after it belong to the fixture and must not end up in the
    // second path.
    QVERIFY(useTheme("<items><item name=\"Icons\"><pair>" + normal.toUtf8() + ";\n    "
                     + checked.toUtf8() + "</pair></item></items>"));

    Scene scene(QSize(16, 16));
    QVERIFY(scene.exposed());
    CustomWidget *widget = scene.widget;
    widget->setCheckable(true);
    widget->setIconPath(QStringLiteral("pair"));
    // Only the normal picture's path is reported, not the name and not the pair.
    QCOMPARE(widget->iconPath(), normal);
    QCOMPARE(pixelAt(widget, 8, 8), QColor(Qt::red));
    QTest::mousePress(widget, Qt::LeftButton);
    QCOMPARE(pixelAt(widget, 8, 8), QColor(Qt::blue));
    QTest::mouseRelease(widget, Qt::LeftButton);
    // The widget is checkable, so unlike in backgroundStates() the release leaves it checked and
    // the second picture stays.
    QVERIFY(widget->isChecked());
    QCOMPARE(pixelAt(widget, 8, 8), QColor(Qt::blue));

    // After a resize the first paint loads the picture again at the new size.
    widget->resize(32, 32);
    // The resize alone doesn't touch the icon, so it still has the old size until the grab below
    // paints the widget.
    QCOMPARE(widget->icon().size(), QSize(16, 16));
    widget->grab();
    QCOMPARE(widget->icon().size(), QSize(32, 32));

    // The widget keeps asking for the icon by its name: a new theme brings new pictures.
    widget->setChecked(false);
    // The name ties the widget to theme changes. The theme loaded next has no section for it, and
    // needs none for the icon to be looked up again.
    widget->setThemeObject(QStringLiteral("AnyButton"));
    const QString green = writePicture(QStringLiteral("green.png"), Qt::green);
    QVERIFY(useTheme("<items><item name=\"Icons\"><pair>" + green.toUtf8() + ";" + checked.toUtf8()
                     + "</pair></item></items>"));
    QCOMPARE(pixelAt(widget, 16, 16), QColor(Qt::green));
}

void TestCustomWidget::cachedPixmapReadsOnce()
{
    const QString path = writePicture(QStringLiteral("cached.png"), Qt::green, QSize(5, 7));
    QVERIFY(!cachedPixmap(path).isNull());
    // The limit is in kilobytes, so this is 100 MB. It is checked after the first call, which may
    // be what raises it.
    QVERIFY(QPixmapCache::cacheLimit() >= 102400);
    // With the file gone, the second call can succeed only from the cache.
    QVERIFY(QFile::remove(path));
    const QPixmap again = cachedPixmap(path);
    QCOMPARE(again.size(), QSize(5, 7));
    // An empty path and a missing file both give a null picture.
    QVERIFY(cachedPixmap(QString()).isNull());
    QVERIFY(cachedPixmap(path + QStringLiteral(".missing")).isNull());
}

void TestCustomWidget::textGrowsAndShrinks()
{
    QWidget holder;
    auto *fixed = new CustomWidget(&holder);
    // Sets the least and the greatest size to the same value, so the text below can only fit if
    // the widget moves its own limits.
    fixed->setMinMaxSize(QSize(50, 30));
    fixed->setText(QStringLiteral("a text much longer than fifty pixels"));
    const int grown = fixed->minMaxWidth();
    QVERIFY(grown > 50);
    QCOMPARE(fixed->width(), grown);
    auto *label = fixed->findChild<QLabel *>();
    // The label has to have grown with the widget. One pixel of rounding is allowed.
    QVERIFY(label->geometry().width() >= label->sizeHint().width() - 1);
    const QMap<QString, int> design{{QStringLiteral("minimumWidth"), 50},
                                    {QStringLiteral("maximumWidth"), 50},
                                    {QStringLiteral("width"), 50}};
    // The widths from before the growth are remembered by property name, so that the widget can
    // shrink again and be scaled from its design. The height didn't change and isn't listed.
    QCOMPARE(fixed->designSizes(), design);

    fixed->setText(QStringLiteral("ok"));
    // The short text needs less than 50, and the design width is the lower bound.
    QCOMPARE(fixed->minMaxWidth(), 50);
    QCOMPARE(fixed->width(), 50);

    // A widget without limits simply becomes wider.
    auto *free = new CustomWidget(&holder);
    free->resize(40, 30);
    free->setText(QStringLiteral("another rather long text"));
    QVERIFY(free->width() > 40);
    // Only the width grew. The minimum stays at 0, so the widget can still be made narrower later.
    QCOMPARE(free->minimumWidth(), 0);

    // An eliding widget keeps its size.
    auto *eliding = new CustomWidget(&holder);
    eliding->setMinMaxSize(QSize(50, 30));
    eliding->setElideText(true);
    eliding->setText(QStringLiteral("a text much longer than fifty pixels"));
    QCOMPARE(eliding->width(), 50);
    // Nothing grew, so there is no design width to remember.
    QVERIFY(eliding->designSizes().isEmpty());
}

void TestCustomWidget::scaling()
{
    Settings *settings = Settings::instance();
    // The setting is shared by the whole program, so it is put back at the end of the test.
    settings->uiScale = 1.5;

    QWidget holder;
    auto *fixed = new CustomWidget(&holder);
    fixed->setMinMaxSize(QSize(40, 20));
    fixed->setWidgetScale(settings->uiScale);
    QCOMPARE(fixed->size(), QSize(60, 30));
    // The limits are scaled along with the size. Left at 40 by 20, they would hold the widget at
    // its old size.
    QCOMPARE(fixed->minMaxSize(), QSize(60, 30));

    auto *free = new CustomWidget(&holder);
    free->resize(100, 41);
    free->setWidgetScale(settings->uiScale);
    // 41 * 1.5 is 61.5 and the fraction is dropped.
    QCOMPARE(free->size(), QSize(150, 61));
    // Qt's value for no maximum is not multiplied, so a widget without limits stays without them.
    QCOMPARE(free->maximumWidth(), QWIDGETSIZE_MAX);

    // The widget-tree scaling starts a grown widget from its design width and lays its
    // text out again afterwards, so the text stays whole.
    auto *grown = new CustomWidget(&holder);
    grown->setMinMaxSize(QSize(50, 30));
    grown->setText(QStringLiteral("a text much longer than fifty pixels"));
    // A text size is set as well, so the label's font is scaled along with the widget and the text
    // needs more room than before.
    grown->setTextPixelSize(20);
    scaleWidgetTree(grown, settings->uiScale);
    auto *label = grown->findChild<QLabel *>();
    QVERIFY(grown->width() >= label->fontMetrics().horizontalAdvance(grown->text()));
    // The right edge of a label that just fits is the width minus one, so this lets it stick out
    // by one pixel at most.
    QVERIFY(label->geometry().right() < grown->width() + 1);
    // The height never grew, so it is plainly 30 * 1.5.
    QCOMPARE(grown->height(), 45);

    settings->uiScale = 1.0;
}

// Each row lists the exact order of the signals. A left click toggles before it reports the click,
// so a receiver of the click already sees the new state. A long press takes the place of the click
// but still toggles, and a release outside does neither.
void TestCustomWidget::pointerSignals_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("hold");
    QTest::addColumn<bool>("releaseInside");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("click") << Qt::LeftButton << false << true
                           << QStringList{"pressed", "released", "colorClicked", "toggled(true)",
                                          "clicked"};
    QTest::newRow("long press") << Qt::LeftButton << true << true
                                << QStringList{"pressed", "longPress", "released", "colorClicked",
                                               "toggled(true)"};
    QTest::newRow("release outside") << Qt::LeftButton << false << false
                                     << QStringList{"pressed", "released", "colorClicked"};
    // The right button reports only press and release. It neither toggles nor clicks.
    QTest::newRow("right button") << Qt::RightButton << false << true
                                  << QStringList{"pressed", "released"};
}

void TestCustomWidget::pointerSignals()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, hold);
    QFETCH(bool, releaseInside);
    QFETCH(QStringList, expected);

    Scene scene;
    QVERIFY(scene.exposed());
    CustomWidget *widget = scene.widget;
    // Without this no row could contain a toggled entry.
    widget->setCheckable(true);
    widget->setBackgroundColor(Qt::red);
    SignalLog log(widget);

    QTest::mousePress(widget, button, {}, QPoint(20, 20));
    if (hold)
        QTRY_VERIFY(log.entries.contains(QStringLiteral("longPress")));
    // The position is relative to the widget, so (-20, -20) is (30, 30) in the window. The widget
    // still gets the release, because the press has grabbed the pointer.
    QTest::mouseRelease(widget, button, {}, releaseInside ? QPoint(20, 20) : QPoint(-20, -20));
    QCOMPARE(log.entries, expected);

    // A second click unchecks.
    if (QTest::currentDataTag() == QByteArray("click")) {
        // The first click left the widget checked, and its entries would hide what the second one
        // sends.
        log.entries.clear();
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(log.entries.contains(QStringLiteral("toggled(false)")));
        QVERIFY(!widget->isChecked());
    }
}

void TestCustomWidget::dragMoving()
{
    Scene scene;
    QVERIFY(scene.exposed());
    CustomWidget *widget = scene.widget;
    widget->setMovable(true);
    SignalLog log(widget);
    QSignalSpy moved(widget, &CustomWidget::widgetMoved);

    // Press at (60, 60) in the window, then drag 30 pixels right and 20 down.
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(10, 10));
    // The moves are given in window coordinates, since the widget travels with the pointer and its
    // own coordinates shift with it.
    QTest::mouseMove(&scene.window, QPoint(70, 65));
    QTest::mouseMove(&scene.window, QPoint(90, 80));
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, QPoint(90, 80));

    // Each move is followed at once, and not only the last one.
    QCOMPARE(moved.count(), 2);
    // The pointer went from (60, 60) to (90, 80), so the widget goes from (50, 50) by (30, 20).
    QCOMPARE(widget->pos(), QPoint(80, 70));
    // A drag is not a click: the click signals are missing, and the end of the move comes after
    // the release.
    QCOMPARE(log.entries, (QStringList{"pressed", "released", "moveFinished"}));

    // Horizontal only.
    widget->setMovable(true, true, false);
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&scene.window, QPoint(110, 110));
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, QPoint(110, 110));
    // The press is at (90, 80) in the window and the pointer goes on by (20, 30). Only the 20
    // pixels across are taken.
    QCOMPARE(widget->pos(), QPoint(100, 70));
}

void TestCustomWidget::centreOnPointerStaysInParent()
{
    QWidget window;
    window.resize(500, 300);
    auto *widget = new CustomWidget(&window);
    widget->setGeometry(200, 100, 100, 50);
    // The last argument makes the widget centre itself on the pointer, as the positions below
    // show.
    widget->setMovable(true, true, true, true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(50, 25));
    QTest::mouseMove(&window, QPoint(490, 290));
    // Centring would give 490 - 50 = 440 and 290 - 25 = 265. The window leaves room only up to 500
    // - 100 = 400 and 300 - 50 = 250.
    QCOMPARE(widget->pos(), QPoint(400, 250));
    QTest::mouseMove(&window, QPoint(5, 5));
    // Here centring would give (-45, -20), which is held at the top left corner.
    QCOMPARE(widget->pos(), QPoint(0, 0));
    QTest::mouseMove(&window, QPoint(260, 160));
    // Away from the edges the centre is exactly under the pointer: 260 - 50 = 210 and 160 - 25 =
    // 135.
    QCOMPARE(widget->pos(), QPoint(210, 135));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(260, 160));

    // A larger vertical limit than the parent allows is not honoured; a horizontal one is.
    widget->setMovableMaxX(300);
    widget->setMovableMaxY(1000);
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(50, 25));
    QTest::mouseMove(&window, QPoint(495, 295));
    // Across, 495 - 50 = 445 is held at the limit of 300. Down, 295 - 25 = 270 is held at the 250
    // the window allows, since 1000 lies beyond it.
    QCOMPARE(widget->pos(), QPoint(300, 250));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(495, 295));
}

void TestCustomWidget::dragAndDrop_data()
{
    QTest::addColumn<QString>("dragText");
    QTest::addColumn<QString>("dropped");

    // A path to a local file is carried as a file address, while markup goes out unchanged even
    // though it ends like a file name.
    QTest::newRow("local file") << "/tmp/pictures/cat.png"
                                << "file:///tmp/pictures/cat.png";
    QTest::newRow("markup") << "<img>cat.png"
                            << "<img>cat.png";
}

void TestCustomWidget::dragAndDrop()
{
    QFETCH(QString, dragText);
    QFETCH(QString, dropped);

    Scene scene;
    QVERIFY(scene.exposed());
    CustomWidget *source = scene.widget;
    source->setDragAndDrop(true);
    source->dragText = dragText;

    // The first move starts the drag; the log tells what it carries (the headless platform
    // ends a drag at once, so no drop target would see it).
    const QString line = QStringLiteral("Debug: before drag exec, mime text: \"%1\"").arg(dropped);
    // Expecting the message makes the test fail if it doesn't come, so this line is the actual
    // check. It has to be announced before the move that starts the drag.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&scene.window, QPoint(70, 70));
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, QPoint(70, 70));
}

void TestCustomWidget::closeOnCtrlW()
{
    CustomWidget window;
    window.resize(100, 100);
    window.setFocusPolicy(Qt::StrongFocus);
    window.setCloseOnCtrlW(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, kConditionDeadlineMs));

    // Shift added to the shortcut must not close the window. This goes first, while the window is
    // still open.
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(window.isVisible());
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!window.isVisible());

    // Qt takes up a new modality only when the window is shown, so it is set while the window is
    // closed. A modal window then ignores the shortcut.
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, kConditionDeadlineMs));
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(window.isVisible());
}

void TestCustomWidget::autoHide()
{
    QWidget window;
    window.resize(400, 300);
    auto *popup = new CustomWidget(&window);
    popup->setGeometry(50, 50, 100, 60);
    popup->setFocusPolicy(Qt::StrongFocus);
    popup->setAutoHide(true);
    // A second widget is needed to take the focus away from the popup.
    auto *other = new QLineEdit(&window);
    other->setGeometry(250, 50, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, kConditionDeadlineMs));
    QSignalSpy focusOut(popup, &CustomWidget::focusOut);
    QSignalSpy closed(popup, &CustomWidget::closed);

    // The pointer over the widget: it keeps itself and takes the focus back.
    popup->setFocus();
    QTRY_VERIFY(popup->hasFocus());
    // The place of the pointer decides what losing the focus means, so it is set before the focus
    // moves.
    QCursor::setPos(popup->mapToGlobal(QPoint(20, 20)));
    other->setFocus();
    QTRY_VERIFY(popup->hasFocus());
    QVERIFY(popup->isVisible());
    // Taking the focus back is silent: nobody is told that it was lost for a moment.
    QCOMPARE(focusOut.count(), 0);

    // The pointer elsewhere: it tells and hides.
    QCursor::setPos(window.mapToGlobal(QPoint(300, 200)));
    other->setFocus();
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(focusOut.count(), 1);
    QVERIFY(!popup->isVisible());
}

void TestCustomWidget::fadeIn()
{
    QWidget window;
    window.resize(300, 300);
    auto *dialog = new CustomWidget(&window);
    dialog->setGeometry(20, 20, 100, 100);
    dialog->setAnimationType(CustomWidget::OPACITY);
    QVERIFY(dialog->isAnimated());
    // A child hidden explicitly stays hidden when its window is shown, so the fade below is its
    // first appearance.
    dialog->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(dialog->graphicsEffect());
    QVERIFY(effect);
    QSignalSpy visible(dialog, &CustomWidget::visibleChanged);
    QSignalSpy ended(dialog, &CustomWidget::showAnimationEnded);

    dialog->showWidget();
    QVERIFY(dialog->isVisible());
    // The widget is visible at once but still faint, so the fade starts near its clear end.
    QVERIFY(effect->opacity() < 0.5);
    QVERIFY(dialog->isAnimationRunning());
    // A second request during the fade is dropped.
    dialog->showWidget();
    QCOMPARE(visible.count(), 1);

    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(effect->opacity(), 1.0);
    QVERIFY(!dialog->isAnimationRunning());
    // The change of visibility is told when the fade begins and not again when it ends.
    QCOMPARE(visible.count(), 1);

    QSignalSpy hidden(dialog, &CustomWidget::hideAnimationEnded);
    QSignalSpy closed(dialog, &CustomWidget::closed);
    dialog->hideWidget();
    // Hiding lasts as long as its fade. The widget stays visible until the end signal.
    QVERIFY(dialog->isVisible());
    QTRY_COMPARE(hidden.count(), 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(effect->opacity(), 0.0);
    // A faded hide reports its end but not a close. Without an animation it is the other way, as
    // in plainShowAndHide().
    QCOMPARE(closed.count(), 0);
}

// A window that is closed outright while it fades in (the desktop mode takes the palette
// away) comes back at the next request.
void TestCustomWidget::hiddenDuringTheFadeShowsAgain()
{
    QWidget window;
    window.resize(300, 300);
    auto *dialog = new CustomWidget(&window);
    dialog->setGeometry(20, 20, 100, 100);
    dialog->setAnimationType(CustomWidget::OPACITY);
    dialog->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    dialog->showWidget();
    QVERIFY(dialog->isAnimationRunning());
    // Closes the window without going through hideWidget(), so no fade out runs.
    dialog->close();
    QVERIFY(dialog->isHidden());
    // The fade has to stop here. If it still counted as running, the next request to show would be
    // dropped as a repeated one.
    QVERIFY(!dialog->isAnimationRunning());
    // Created after the close, so it counts only the second fade.
    QSignalSpy ended(dialog, &CustomWidget::showAnimationEnded);
    dialog->showWidget();
    QVERIFY(dialog->isVisible());
    QTRY_COMPARE(ended.count(), 1);
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(dialog->graphicsEffect());
    QVERIFY(effect);
    // The second fade must reach full opacity and not stay at the value where the first one was
    // cut off.
    QCOMPARE(effect->opacity(), 1.0);
}

// A band takes the keyboard as it fades in; a text made on the board before the fade ends keeps
// what the teacher types, and the band loses the keyboard as it would after the fade.
void TestCustomWidget::keysStayWherePressedDuringTheFade_data()
{
    QTest::addColumn<bool>("pressElsewhere");
    QTest::newRow("nothing pressed") << false;
    QTest::newRow("pressed elsewhere") << true;
}

void TestCustomWidget::keysStayWherePressedDuringTheFade()
{
    QFETCH(bool, pressElsewhere);
    QWidget window;
    window.resize(400, 300);
    auto *band = new CustomWidget(&window);
    band->setGeometry(20, 20, 100, 100);
    band->setAnimationType(CustomWidget::OPACITY);
    band->hide();
    auto *text = new QLineEdit(&window);
    text->setGeometry(250, 50, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, kConditionDeadlineMs));
    QSignalSpy ended(band, &CustomWidget::showAnimationEnded);

    band->showWidget();
    QVERIFY(band->isAnimationRunning());
    // Showing the band gives it the focus while the fade has only begun.
    QVERIFY(band->hasFocus());
    if (pressElsewhere) {
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(text->hasFocus());
        // Makes sure that the end of the fade is still to come, since that is the moment which
        // could take the focus back.
        QVERIFY(band->isAnimationRunning());
    }
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(text->hasFocus(), pressElsewhere);
    QCOMPARE(band->hasFocus(), !pressElsewhere);
    if (pressElsewhere) {
        // Types into whichever widget has the focus, as a keyboard does. Had the band taken it
        // back, the field would stay empty.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        QCOMPARE(text->text(), QStringLiteral("abc"));
    }
}

// The last request decides the end in each row, however often the direction changed before.
// Repeated requests in one direction are included, and must change nothing.
void TestCustomWidget::fadeTurnsRound_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("startShown");
    // The requests, one after another a quarter of a fade apart: 's' show, 'h' hide.
    QTest::addColumn<QString>("requests");
    QTest::addColumn<bool>("endsShown");

    // The types are stored as plain integers, so the column needs no registered type. The test
    // casts them back.
    const int fade = CustomWidget::OPACITY;
    const int slide = CustomWidget::BOTTOM_TO_TOP_SLIDE;
    QTest::newRow("hide while fading in") << fade << false << "sh" << false;
    QTest::newRow("show while fading out") << fade << true << "hs" << true;
    QTest::newRow("hide again while fading out") << fade << true << "hh" << false;
    QTest::newRow("show again while fading in") << fade << false << "ss" << true;
    QTest::newRow("hide, show, hide while fading in") << fade << false << "shsh" << false;
    QTest::newRow("hide while sliding in") << slide << false << "sh" << false;
    QTest::newRow("show while sliding out") << slide << true << "hs" << true;
}

void TestCustomWidget::fadeTurnsRound()
{
    QFETCH(int, type);
    QFETCH(bool, startShown);
    QFETCH(QString, requests);
    QFETCH(bool, endsShown);

    QWidget window;
    window.resize(300, 300);
    auto *dialog = new CustomWidget(&window);
    const QRect place(20, 40, 100, 90);
    dialog->setGeometry(place);
    dialog->setAnimationType(CustomWidget::AnimationType(type));
    // Slow enough that a busy machine still asks each time half-way through.
    dialog->setAnimationDuration(1200);
    // Sets the starting state directly, without a fade and before the end signals are counted.
    dialog->setVisible(startShown);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(dialog->graphicsEffect());
    QVERIFY(effect);
    QSignalSpy shownEnded(dialog, &CustomWidget::showAnimationEnded);
    QSignalSpy hiddenEnded(dialog, &CustomWidget::hideAnimationEnded);

    for (int i = 0; i < requests.size(); ++i) {
        // Read before the request, so that the state just before and just after it can be
        // compared.
        const double opacity = effect->opacity();
        const QRect geometry = dialog->geometry();
        if (requests.at(i) == QLatin1Char('s'))
            dialog->showWidget();
        else
            dialog->hideWidget();
        // The first request starts from a resting state, where full or no opacity is right. Only
        // the later ones meet a running animation.
        if (i > 0) {
            // Half-way, and the next fade goes on from there: nothing jumps to an end.
            if (type == CustomWidget::OPACITY)
                QVERIFY2(opacity > 0.05 && opacity < 0.95, qPrintable(QString::number(opacity)));
            else
                QVERIFY2(geometry != place && geometry.height() > 0,
                         qPrintable(QStringLiteral("%1,%2 %3x%4")
                                            .arg(geometry.x())
                                            .arg(geometry.y())
                                            .arg(geometry.width())
                                            .arg(geometry.height())));
            // Both values are compared for both kinds of animation, so a slide must not touch the
            // opacity, nor a fade the geometry.
            QCOMPARE(effect->opacity(), opacity);
            QCOMPARE(dialog->geometry(), geometry);
        }
        // Holds for hiding too, since the widget goes away only at the end.
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isAnimationRunning());
        QTest::qWait(300);
    }
    QTRY_VERIFY(!dialog->isAnimationRunning());
    // Nothing further comes after the end.
    QTest::qWait(300);
    QCOMPARE(dialog->isVisible(), endsShown);
    // Only the last animation ends, so only it reports. The ones that were turned round send no
    // end signal at all.
    QCOMPARE(shownEnded.count(), endsShown ? 1 : 0);
    QCOMPARE(hiddenEnded.count(), endsShown ? 0 : 1);
    if (endsShown) {
        QCOMPARE(effect->opacity(), 1.0);
        // After a slide was turned round half-way, the full geometry must be back and not the one
        // at the turn.
        QCOMPARE(dialog->geometry(), place);
    }
}

void TestCustomWidget::hidingAHiddenPanelKeepsItsPlacedSize()
{
    QWidget window;
    window.resize(600, 400);
    auto *panel = new CustomWidget(&window);
    panel->setAnimationType(CustomWidget::LEFT_TO_RIGHT_OPACITY2);
    panel->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QSignalSpy hidden(panel, &CustomWidget::hideAnimationEnded);

    // Asked to hide before it was ever placed or shown: nothing fades.
    panel->hideWidget();
    QVERIFY(!panel->isAnimationRunning());
    // A hide that didn't happen reports no end either.
    QCOMPARE(hidden.count(), 0);

    // The real size comes only after the refused hide. If that request had stored the earlier size
    // as the one to return to, the show below would bring it back.
    panel->setGeometry(0, 0, 440, 300);
    QSignalSpy shown(panel, &CustomWidget::showAnimationEnded);
    panel->showWidget(false, true);
    QTRY_COMPARE(shown.count(), 1);
    QCOMPARE(panel->geometry(), QRect(0, 0, 440, 300));
}

void TestCustomWidget::slideAndHide()
{
    QWidget window;
    window.resize(300, 300);
    auto *list = new CustomWidget(&window);
    list->setGeometry(20, 30, 100, 80);
    list->setAnimationType(CustomWidget::TOP_TO_BOTTOM_SLIDE);
    list->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QSignalSpy shown(list, &CustomWidget::showAnimationEnded);
    QSignalSpy hidden(list, &CustomWidget::hideAnimationEnded);

    list->showWidget();
    // Less than half of the full height of 80 right after the call, so the list starts rolled up.
    QVERIFY(list->height() < 40);
    QTRY_COMPARE(shown.count(), 1);
    QCOMPARE(list->geometry(), QRect(20, 30, 100, 80));

    // Showing again while it rolls up unrolls it from there.
    list->hideWidget();
    list->showWidget();
    QTRY_COMPARE(shown.count(), 2);
    // The interrupted hide doesn't report an end, while the show that replaced it does.
    QCOMPARE(hidden.count(), 0);
    QCOMPARE(list->geometry(), QRect(20, 30, 100, 80));

    list->hideWidget();
    QTRY_COMPARE(hidden.count(), 1);
    QVERIFY(!list->isVisible());
    // Rolled up, the list keeps its place and width and is left 1 pixel high.
    QCOMPARE(list->geometry(), QRect(20, 30, 100, 1));
    QCOMPARE(shown.count(), 2);

    // The next show unrolls to the full size again.
    list->showWidget();
    QTRY_COMPARE(shown.count(), 3);
    // The geometry was 1 pixel high before this show, so the full height must have been remembered
    // apart from it.
    QCOMPARE(list->geometry(), QRect(20, 30, 100, 80));
}

// No animation type is set, so showing and hiding take effect within the call itself and no end
// signal has to be waited for.
void TestCustomWidget::plainShowAndHide()
{
    QWidget window;
    window.resize(300, 300);
    auto *panel = new CustomWidget(&window);
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, kConditionDeadlineMs));
    QSignalSpy closed(panel, &CustomWidget::closed);
    // Both spies start after the first hide, so they count only the two requests below.
    QSignalSpy visible(panel, &CustomWidget::visibleChanged);

    panel->showWidget();
    QVERIFY(panel->isVisible());
    // The widget takes the focus when shown, which may need the event loop, so it is waited for.
    QTRY_VERIFY(panel->hasFocus());
    panel->hideWidget();
    QVERIFY(!panel->isVisible());
    QCOMPARE(closed.count(), 1);
    // One for the show and one for the hide.
    QCOMPARE(visible.count(), 2);
}

TAVRIN_TEST_MAIN(TestCustomWidget)
#include "tst_customwidget.moc"
