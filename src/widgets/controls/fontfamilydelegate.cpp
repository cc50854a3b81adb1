/*
 * Draws the rows of a font list: an optional check mark, the family's name and, where one fits, a
 * sample of a script the font covers. The paint path asks the font database for the family's
 * writing systems and lets chooseWritingSystem pick one with the help of the system's language.
 * The same answer decides the name's font: its own if it has Latin letters, otherwise the view's.
 * The set of marked families is shared by all delegates.
 */
#include "fontfamilydelegate.h"

#include <QApplication>
#include <QPainter>
#include <QSet>
#include <QStyleOptionViewItem>

namespace {
const QString kCheckMarkIcon = QStringLiteral(":/icons/icons/check-mark-ok.png");
constexpr int kCheckMarkGap = 4;

// Only membership counts; the names are compared as written.
QSet<QString> &markedFamilies()
{
    // Created on first use and filled by the delegate's constructor, so no family counts as marked
    // before a delegate exists.
    static QSet<QString> families;
    return families;
}

QFont enlarged(const QFont &font)
{
    QFont result = font;
    // QFontInfo gives a point size even for a font set in pixels, where QFont::pointSize() returns
    // -1. Sizes are whole numbers: 12 becomes 18, 11 becomes 16.
    result.setPointSize(QFontInfo(font).pointSize() * 3 / 2);
    return result;
}
} // namespace

FontFamilyDelegate::FontFamilyDelegate(QObject *parent)
    : QAbstractItemDelegate(parent)
    , m_checkMark(kCheckMarkIcon)
{
    static const char *const kMarked[] = {"Charlemagne Std",
                                          "Consolas",
                                          "Cooper Std Black",
                                          "DejaVu Serif",
                                          "Gungsuh",
                                          "Letter Gothic Std",
                                          "Lithos Pro Regular",
                                          "Magneto",
                                          "Rosewood Std Regular",
                                          "Showcard Gothic",
                                          "Simplified Arabic Fixed",
                                          "Source Code Pro",
                                          "TeamViewer10",
                                          "Tekton Pro Ext",
                                          "Trajan Pro"};
    // Each new delegate inserts the same names again; a set ignores the repeats.
    for (const char *family : kMarked)
        markedFamilies().insert(QString::fromLatin1(family));
}

bool FontFamilyDelegate::isMarkedFamily(const QString &family)
{
    return markedFamilies().contains(family);
}

void FontFamilyDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    QFont font = enlarged(option.font);
    QFont font2 = font;
    font2.setFamily(text);

    bool hasLatin = false;
    QFontDatabase::WritingSystem system = writingSystemForFont(font2, &hasLatin);
    // A font without Latin letters may not be able to show its own name, so the name then stays in
    // the view's font. font2 is kept for the sample.
    if (hasLatin)
        font = font2;

    QRect rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        // The saved state is restored at the end under the same condition; the two calls must stay
        // paired.
        painter->save();
        painter->setBrush(option.palette.highlight());
        painter->setPen(Qt::NoPen);
        painter->drawRect(option.rect);
        // The text below is drawn with this pen, so it contrasts with the highlight.
        painter->setPen(QPen(option.palette.highlightedText(), 0));
    }

    const QSize markSize = m_checkMark.actualSize(rect.size());
    if (isMarkedFamily(text)) {
        const QRect markRect = QStyle::alignedRect(
                option.direction, Qt::AlignLeft | Qt::AlignVCenter, markSize, rect);
        m_checkMark.paint(painter, markRect, Qt::AlignCenter);
    }
    // The mark's width is taken off in every row, marked or not, so that the names line up.
    if (option.direction == Qt::RightToLeft)
        rect.setRight(rect.right() - markSize.width() - kCheckMarkGap);
    else
        rect.setLeft(rect.left() + markSize.width() + kCheckMarkGap);

    const QFont oldFont = painter->font();
    painter->setFont(font);
    const int flags = Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine;
    // A font taller than the row is placed by the outline of its actual glyphs instead of its line
    // height. In a row of 20 with an outline of 14 the baseline comes to 17, so letters without
    // descenders fill 3 to 17, centred.
    if (painter->fontMetrics().ascent() > rect.height()) {
        const QRect tight = painter->fontMetrics().tightBoundingRect(text);
        painter->drawText(rect.left(), int(rect.top() + (rect.height() + tight.height()) * 0.5),
                          text);
    } else {
        painter->drawText(rect, flags, text);
    }

    // A writing system set on the delegate takes the place of the one found for the font.
    if (m_writingSystem != QFontDatabase::Any)
        system = m_writingSystem;
    if (system != QFontDatabase::Any) {
        // Measured while the name's font is still set; the two spaces separate the name from the
        // sample.
        const int w = painter->fontMetrics().horizontalAdvance(text + QStringLiteral("  "));
        painter->setFont(font2);
        const QString sample = QFontDatabase::writingSystemSample(system);
        if (option.direction == Qt::RightToLeft)
            rect.setRight(rect.right() - w);
        else
            rect.setLeft(rect.left() + w);
        painter->drawText(rect, flags, sample);
    }
    // Needed for unselected rows, which have no saved painter state to restore.
    painter->setFont(oldFont);
    if (selected)
        painter->restore();
}

QSize FontFamilyDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // Measured in the enlarged view font, not in the family's own, so the row height doesn't vary
    // from family to family.
    const QFontMetrics metrics(enlarged(option.font));
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QFontDatabase::WritingSystem FontFamilyDelegate::writingSystemFromScript(QLocale::Script script)
{
    switch (script) {
    case QLocale::ArabicScript:
        return QFontDatabase::Arabic;
    case QLocale::CyrillicScript:
        return QFontDatabase::Cyrillic;
    case QLocale::GurmukhiScript:
        return QFontDatabase::Gurmukhi;
    case QLocale::SimplifiedHanScript:
        return QFontDatabase::SimplifiedChinese;
    case QLocale::TraditionalHanScript:
        return QFontDatabase::TraditionalChinese;
    case QLocale::LatinScript:
        return QFontDatabase::Latin;
    case QLocale::ArmenianScript:
        return QFontDatabase::Armenian;
    case QLocale::BengaliScript:
        return QFontDatabase::Bengali;
    case QLocale::DevanagariScript:
        return QFontDatabase::Devanagari;
    case QLocale::GeorgianScript:
        return QFontDatabase::Georgian;
    case QLocale::GreekScript:
        return QFontDatabase::Greek;
    case QLocale::GujaratiScript:
        return QFontDatabase::Gujarati;
    case QLocale::HebrewScript:
        return QFontDatabase::Hebrew;
    case QLocale::JapaneseScript:
        return QFontDatabase::Japanese;
    case QLocale::KhmerScript:
        return QFontDatabase::Khmer;
    case QLocale::KannadaScript:
        return QFontDatabase::Kannada;
    case QLocale::KoreanScript:
        return QFontDatabase::Korean;
    case QLocale::LaoScript:
        return QFontDatabase::Lao;
    case QLocale::MalayalamScript:
        return QFontDatabase::Malayalam;
    case QLocale::MyanmarScript:
        return QFontDatabase::Myanmar;
    case QLocale::OriyaScript:
        return QFontDatabase::Oriya;
    case QLocale::TamilScript:
        return QFontDatabase::Tamil;
    case QLocale::TeluguScript:
        return QFontDatabase::Telugu;
    case QLocale::ThaanaScript:
        return QFontDatabase::Thaana;
    case QLocale::ThaiScript:
        return QFontDatabase::Thai;
    case QLocale::TibetanScript:
        return QFontDatabase::Tibetan;
    case QLocale::SinhalaScript:
        return QFontDatabase::Sinhala;
    case QLocale::SyriacScript:
        return QFontDatabase::Syriac;
    case QLocale::OghamScript:
        return QFontDatabase::Ogham;
    case QLocale::RunicScript:
        return QFontDatabase::Runic;
    case QLocale::NkoScript:
        return QFontDatabase::Nko;
    // A script without a counterpart here gives Any, meaning that the language states no
    // preference.
    default:
        return QFontDatabase::Any;
    }
}

QFontDatabase::WritingSystem FontFamilyDelegate::writingSystemFromLocale()
{
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    // The first language of the user interface comes before the system locale's script, which
    // serves only when the list is empty.
    const QLocale::Script script
            = languages.isEmpty() ? system.script() : QLocale(languages.first()).script();
    return writingSystemFromScript(script);
}

QFontDatabase::WritingSystem FontFamilyDelegate::writingSystemForFont(const QFont &font,
                                                                      bool *hasLatin)
{
    return chooseWritingSystem(QFontDatabase().writingSystems(font.family()),
                               writingSystemFromLocale(), hasLatin);
}

// Picks the script to show as a sample, or Any for none. The list is a copy, so entries can be
// removed freely; hasLatin must not be null, as it is written on every path.
QFontDatabase::WritingSystem
FontFamilyDelegate::chooseWritingSystem(QList<QFontDatabase::WritingSystem> list,
                                        QFontDatabase::WritingSystem localeSystem, bool *hasLatin)
{
    // Vietnamese is written with Latin letters, so it isn't counted as a further script.
    list.removeOne(QFontDatabase::Vietnamese);
    *hasLatin = list.removeOne(QFontDatabase::Latin);
    if (list.isEmpty())
        return QFontDatabase::Any;

    if (list.contains(localeSystem))
        return localeSystem;
    // Either Chinese system stands in for the other when the font covers just one of them.
    if (localeSystem == QFontDatabase::TraditionalChinese
        && list.contains(QFontDatabase::SimplifiedChinese))
        return QFontDatabase::SimplifiedChinese;
    if (localeSystem == QFontDatabase::SimplifiedChinese
        && list.contains(QFontDatabase::TraditionalChinese))
        return QFontDatabase::TraditionalChinese;

    // The tests below compare enum values, so they depend on the order of
    // QFontDatabase::WritingSystem.
    const QFontDatabase::WritingSystem system = list.last();
    if (!*hasLatin)
        return system;
    // A Latin font also covering a few scripts shows the one it was most likely made for.
    if (list.size() == 1 && system > QFontDatabase::Cyrillic)
        return system;
    // Latin, Greek and Hebrew leave two entries ending in Hebrew, which is chosen unless the
    // locale matched before. Latin and Cyrillic alone match none of these rules and give Any.
    if (list.size() <= 2 && system > QFontDatabase::Armenian && system < QFontDatabase::Vietnamese)
        return system;
    // East Asian fonts often cover Greek and Cyrillic too, hence the higher limit: Greek, Cyrillic
    // and Japanese give Japanese.
    if (list.size() <= 5 && system >= QFontDatabase::SimplifiedChinese
        && system <= QFontDatabase::Korean)
        return system;
    return QFontDatabase::Any;
}

#include "moc_fontfamilydelegate.cpp"
