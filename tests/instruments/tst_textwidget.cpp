#include "common/testenvironment.h"
#include "instruments/textwidget.h"

#include <QImage>

#include <functional>

namespace {
QImage paint(TextWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool inked(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 96;
}

QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Share of the inked pixels of a that map onto inked pixels of b, give or take the pixel that
// rasterising a turned glyph may shift it by.
double overlap(const QImage &a, const QImage &b, const std::function<QPoint(int, int)> &map)
{
    int ink = 0;
    int matched = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!inked(a, x, y))
                continue;
            ++ink;
            const QPoint p = map(x, y);
            bool hit = false;
            for (int dy = -1; dy <= 1 && !hit; ++dy)
                for (int dx = -1; dx <= 1 && !hit; ++dx)
                    hit = b.rect().contains(p + QPoint(dx, dy)) && inked(b, p.x() + dx, p.y() + dy);
            matched += hit ? 1 : 0;
        }
    }
    return ink ? double(matched) / ink : 0.0;
}
} // namespace

class TestTextWidget : public QObject
{
    Q_OBJECT
private slots:
    void paintsNothingWithoutText();
    void upright();
    void turnedAboutTheCentre();
    void pixelSizeKeepsTheFont();
};

void TestTextWidget::paintsNothingWithoutText()
{
    TextWidget widget;
    widget.resize(81, 41);
    QCOMPARE(widget.text(), QString());
    QCOMPARE(widget.textColor(), QColor(Qt::black));
    QCOMPARE(widget.rotationAngle(), 0);
    QVERIFY(inkBounds(paint(widget)).isNull());
}

void TestTextWidget::upright()
{
    TextWidget widget;
    widget.resize(201, 41);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    widget.setTextFont(font);
    widget.setTextColor(QColor(200, 0, 0));
    widget.setText(QStringLiteral("Line Thickness"));
    const QImage image = paint(widget);
    const QRect ink = inkBounds(image);
    QVERIFY(ink.width() > 3 * ink.height());
    // Centred both ways, within a pixel or two of the font's own spacing.
    QVERIFY2(qAbs(ink.center().x() - 100) <= 3, qPrintable(QString::number(ink.center().x())));
    QVERIFY2(qAbs(ink.center().y() - 20) <= 4, qPrintable(QString::number(ink.center().y())));
    // The ink is the text colour.
    const QPoint solid = [&] {
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    }();
    QVERIFY(solid.x() >= 0);
    QCOMPARE(image.pixelColor(solid), QColor(200, 0, 0));
}

void TestTextWidget::turnedAboutTheCentre()
{
    // Odd sides, so the centre is a whole pixel and turning maps pixels onto pixels.
    TextWidget widget;
    widget.resize(121, 121);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(18);
    widget.setTextFont(font);
    // Ink heavy at the start and light at the end, so that a wrong turn cannot match.
    widget.setText(QStringLiteral("WWW........"));
    const QImage upright = paint(widget);
    const QRect ink = inkBounds(upright);
    QVERIFY(ink.width() > ink.height());

    widget.setRotationAngle(180);
    const QImage upsideDown = paint(widget);
    QVERIFY(overlap(upright, upsideDown, [](int x, int y) { return QPoint(120 - x, 120 - y); })
            > 0.9);
    QVERIFY(overlap(upright, upsideDown, [](int x, int y) { return QPoint(x, y); }) < 0.5);

    // Clockwise: the start of the text is at the top, reading downwards.
    widget.setRotationAngle(90);
    const QImage down = paint(widget);
    const QRect turned = inkBounds(down);
    QVERIFY(turned.height() > turned.width());
    QVERIFY(overlap(upright, down, [](int x, int y) { return QPoint(120 - y, x); }) > 0.9);
    // Not counter-clockwise.
    QVERIFY(overlap(upright, down, [](int x, int y) { return QPoint(y, 120 - x); }) < 0.5);
}

void TestTextWidget::pixelSizeKeepsTheFont()
{
    TextWidget widget;
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setPixelSize(12);
    widget.setTextFont(font);
    widget.setTextPixelSize(30);
    QCOMPARE(widget.textFont().pixelSize(), 30);
    QCOMPARE(widget.textFont().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(widget.textFont().weight(), int(QFont::Bold));
}

TAVRIN_TEST_MAIN(TestTextWidget)
#include "tst_textwidget.moc"
