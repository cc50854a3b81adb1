#ifndef DOCUMENTFIXTURE_H
#define DOCUMENTFIXTURE_H

#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "records/pagebackground.h"
#include "storage/documents/notesaccess.h"
#include "storage/documents/passworddialog.h"
#include "storage/zip/bzipreader.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVector>

#include <algorithm>

// Documents, files and a user at the password dialog, for the storage tests.
namespace DocumentFixture {

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

inline QString writePicture(const QString &path, const QColor &color, const QSize &size = {16, 12})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    image.save(path, "PNG");
    return path;
}

// A zig-zag stroke of the given number of points.
inline BObject *addStroke(BPage *page, int seed, int points = 12)
{
    QVector<QPointF> line;
    for (int i = 0; i < points; ++i)
        line.append(QPointF(10 + seed * 7 + i * 5, 20 + (i % 2) * 9 + seed));
    return page->addPath(line);
}

// A picture read at once, not on a worker thread.
inline BImage *addPicture(BPage *page, const QString &file, const QRectF &rect = {40, 40, 16, 12})
{
    return dynamic_cast<BImage *>(page->addImage(rect, file, QString(), false));
}

// Three pages in two groups: strokes, a text, a group of a stroke and a text, a picture
// background and a coloured one.
inline void fillDocument(BDocument *document)
{
    BPage *first = document->currentPage();
    first->setTitle(QStringLiteral("Fractions, 1,5 and 2,25"));
    addStroke(first, 1);
    addStroke(first, 2);
    first->addText(QRectF(100, 120, 200, 60), QStringLiteral("<b>Half</b> of 3,5"));
    QList<BObject *> members{addStroke(first, 3),
                             first->addText(QRectF(5, 5, 80, 30), QStringLiteral("x"))};
    first->addGroup(members);

    BPage *second = document->addPage(QString(), QStringLiteral("Default"));
    PageBackground background = second->background();
    background.color = QColor(10, 120, 200);
    second->setBackground(background);
    addStroke(second, 4);

    BPage *third = document->addPage(QString(), QStringLiteral("Homework"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    PageBackground pictureBackground = third->background();
    pictureBackground.setPixmap(QPixmap::fromImage(picture));
    third->setBackground(pictureBackground);
    addStroke(third, 5);
}

// Every page record and every object record of the document, objects by id, without the
// keys that name files on this machine and the time each record was made.
inline QList<BPropertiesList> snapshot(BDocument *document)
{
    QList<BPropertiesList> pages;
    for (BPage *page : document->pages()) {
        BProperties pageRecord = page->properties();
        // The file a background's picture is kept in lies where each session puts it: the
        // picture is its bytes.
        const QString pictureKey = PageBackground::pictureFileKey();
        if (pageRecord.contains(pictureKey))
            pageRecord.insert(pictureKey,
                              QString::fromLatin1(QCryptographicHash::hash(
                                                          readBytes(pageRecord.value(pictureKey)),
                                                          QCryptographicHash::Sha1)
                                                          .toHex()));
        BPropertiesList records{pageRecord};
        QList<BObject *> objects = page->objectList(false, false);
        std::sort(objects.begin(), objects.end(),
                  [](BObject *a, BObject *b) { return a->objectId() < b->objectId(); });
        for (BObject *object : objects) {
            object->clearTrackedProperties();
            BProperties record = object->properties(1);
            for (const QString &key : record.keys()) {
                if (key.endsWith(QLatin1String("fileSource"))
                    || key.endsWith(QLatin1String("timestamp")))
                    record.remove(key);
            }
            records.append(record);
        }
        pages.append(records);
    }
    return pages;
}

inline QStringList entryNames(QIODevice *package)
{
    BZipReader reader(package);
    QStringList names;
    for (const BZipReader::FileInfo &info : reader.entries())
        names.append(info.filePath);
    return names;
}

// The notebook as the notes manager would offer it.
class Notes : public NotesAccess
{
public:
    Notes() { setRegistered(this); }
    bool hasNotes() const override { return !content.isEmpty(); }
    bool saveNotes() const override { return save; }
    void setSaveNotes(bool value) override { save = value; }
    QByteArray notesData() const override { return content; }
    void loadNotesData(const QByteArray &data) override { loaded = data; }

    QByteArray content;
    QByteArray loaded;
    bool save = false;
};

// Answers each password question with the next text of the list; a null text cancels.
class PasswordUser : public QObject
{
public:
    explicit PasswordUser(const QStringList &answers)
        : m_answers(answers)
    {
        connect(&m_timer, &QTimer::timeout, this, &PasswordUser::look);
        m_timer.start(10);
    }

    QStringList questions;

private:
    void look()
    {
        auto *dialog = qobject_cast<PasswordDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        questions.append(dialog->findChild<QLabel *>(QStringLiteral("label"))->text());
        const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (answer.isNull()) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(answer);
        buttons->button(QDialogButtonBox::Ok)->click();
    }

    QStringList m_answers;
    QTimer m_timer;
};

} // namespace DocumentFixture

#endif // DOCUMENTFIXTURE_H
