// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "ui/touch/customtoolcheckerbutton.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/customtoolsizewidget.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/base/barfit.h"
#include "widgets/base/barfit.h"
#include "widgets/controls/modernmenubutton.h"

#include <QFontMetrics>
#include <QLabel>

#include <memory>

// The bands that the touch bar's buttons open: every item shows its whole caption, at the
// usual scale and a larger one.
class TestMainWindowBandCaptions : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, even when a check has returned early from the test,
    // so no window outlives its row.
    void cleanup();
    void everyCaptionFitsItsItem_data();
    void everyCaptionFitsItsItem();

private:
    ModernMenuButton *barButton(const QString &caption) const;

    // Held by the fixture rather than the test body, since a failed QVERIFY returns at once and
    // leaves the closing to cleanup().
    std::unique_ptr<MainWindow> m_window;
};

namespace {
// Why the item's caption is not shown whole, or empty when it is.
QString captionFault(CustomWidget *item)
{
    // An item with no label of its own, or with a hidden one, shows no caption and so has no fault
    // to report.
    auto *label = item->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!label || label->isHidden())
        return QString();
    const QString text = item->text();
    const QFontMetrics metrics(label->font());
    const int width = label->width();
    const QString name = QStringLiteral("\"%1\" (%2 px font, %3 px item): ")
                                 .arg(text)
                                 .arg(label->font().pixelSize())
                                 .arg(width);
    if (label->font().pixelSize() < BarFit::readingPixelSize())
        return name + QStringLiteral("font below the reading size");
    // On one line the caption must be strictly narrower than the label; an exact match already
    // counts as cut.
    if (!label->wordWrap())
        return metrics.horizontalAdvance(text) < width ? QString() : name + QStringLiteral("cut");
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Wrapping breaks between words, so a single word as wide as the label could not be shown
    // whole however many lines there are.
    for (const QString &word : words) {
        if (metrics.horizontalAdvance(word) >= width)
            return name + QStringLiteral("a word is cut when wrapped");
    }
    // The rectangle is over a million pixels high, so only the width limits the layout and the
    // result is the full wrapped height.
    const int height
            = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
    if (height > 2 * metrics.height() || height > label->height())
        return name + QStringLiteral("more than two lines");
    return QString();
}
} // namespace

void TestMainWindowBandCaptions::cleanup()
{
    // The window goes before the shared scale is put back, so no open window sees the change.
    m_window.reset();
    Settings::instance()->uiScale = 1.0;
}

ModernMenuButton *TestMainWindowBandCaptions::barButton(const QString &caption) const
{
    // The captions are matched exactly, case included; the caller must handle the null returned
    // when none matches.
    for (ModernMenuButton *button :
         m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == caption)
            return button;
    }
    return nullptr;
}

void TestMainWindowBandCaptions::everyCaptionFitsItsItem_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<double>("scale");
    for (const char *band : {"Pens", "Draw", "Text", "Eraser"}) {
        // Four bands at two scales make eight rows, with names such as "Pens at 1.5".
        for (double scale : {1.0, 1.5})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(band).arg(scale)))
                    << QString::fromLatin1(band) << scale;
    }
}

void TestMainWindowBandCaptions::everyCaptionFitsItsItem()
{
    QFETCH(QString, band);
    QFETCH(double, scale);
    MainWindowRig::prepareSettings(false);
    // Set after the settings are prepared and before the window opens, so that the window starts
    // at the row's scale.
    Settings::instance()->uiScale = scale;
    QVERIFY(MainWindowRig::open(m_window));
    ModernMenuButton *button = barButton(band);
    QVERIFY2(button, qPrintable(band));
    MainWindowRig::tapBarButton(*m_window, button);
    CustomToolDialog *dialog = nullptr;
    // Polls until a band is showing and keeps the pointer from the last try.
    QTRY_VERIFY((dialog = m_window->touchMenu()->toolsPanel()->firstVisibleToolDialog()));
    // Sizes are read only once the opening animation has ended.
    QTRY_VERIFY(!dialog->isAnimationRunning());

    // Items keep their size (a band too long for the window wraps onto more lines), a caption
    // too long for its item at the reading size widens it, and the caption fits the item as
    // it is shown.
    const QSize itemSize(int(73 * scale), int(50 * scale));
    int items = 0;
    // Caption faults are gathered so that one run names them all, whereas a wrong item size ends
    // the row at once.
    QStringList faults;
    const auto children
            = dialog->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (CustomWidget *item : children) {
        if (!item->isVisible() || item->text().isEmpty()
            || qobject_cast<CustomToolSizeWidget *>(item)
            || item == static_cast<CustomWidget *>(dialog->typeSelector()))
            continue;
        ++items;
        // The width may grow but the height may not. At scale 1.5 the truncated size is 109 by 75
        // pixels.
        QVERIFY2(item->width() >= itemSize.width() && item->height() == itemSize.height(),
                 qPrintable(item->text()));
        if (item->width() > itemSize.width()) {
            const QFontMetrics metrics(item->findChild<QLabel *>()->font());
            // A widened item must have needed it: its text has to exceed the usual width less a
            // small margin, 73 - 4 = 69 pixels at scale 1 and 109 - 6 = 103 at 1.5.
            QVERIFY2(metrics.horizontalAdvance(item->text()) > itemSize.width() - int(4 * scale),
                     qPrintable(item->text() + QStringLiteral(" widened without need")));
        }
        const QString fault = captionFault(item);
        if (!fault.isEmpty())
            faults.append(fault);
    }
    // Without this, a band whose items were all skipped would pass with nothing checked.
    QVERIFY2(items > 0, qPrintable(band));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

TAVRIN_TEST_MAIN(TestMainWindowBandCaptions)
#include "tst_mainwindow_bandcaptions.moc"
