#ifndef FONTFAMILYDELEGATE_H
#define FONTFAMILYDELEGATE_H

#include <QAbstractItemDelegate>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>

// Draws a font-family list: each name enlarged and in its own font where that font covers
// Latin, a check mark before a fixed set of families, and a sample of the family's script.
class FontFamilyDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    explicit FontFamilyDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // When not Any, the sample shown for every family.
    void setWritingSystem(QFontDatabase::WritingSystem system) { m_writingSystem = system; }
    QFontDatabase::WritingSystem writingSystem() const { return m_writingSystem; }

    static bool isMarkedFamily(const QString &family);
    // The script whose sample follows the family's name; Any for none.
    static QFontDatabase::WritingSystem writingSystemForFont(const QFont &font, bool *hasLatin);
    // The choice itself, from a family's writing systems and the interface language's one.
    static QFontDatabase::WritingSystem
    chooseWritingSystem(QList<QFontDatabase::WritingSystem> systems,
                        QFontDatabase::WritingSystem localeSystem, bool *hasLatin);
    static QFontDatabase::WritingSystem writingSystemFromScript(QLocale::Script script);
    static QFontDatabase::WritingSystem writingSystemFromLocale();

private:
    QIcon m_checkMark;
    QFontDatabase::WritingSystem m_writingSystem = QFontDatabase::Any;
};

#endif // FONTFAMILYDELEGATE_H
