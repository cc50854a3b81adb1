#ifndef IWBFILE_H
#define IWBFILE_H

#include "storage/documents/iopages.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

#include <memory>

class BPage;
class IwbIriResolver;
class ZipFile;
class QXmlStreamReader;

// Documents in the interactive-whiteboard common file format (".iwb"): a zip package of
// "content.xml", the first page's background picture and the media files of the pictures and
// media objects. The content is SVG, one "svg:page" per page, with an IWB layer after it that
// marks the background, carries object flags and says which references are package entries.
//
// Opening a file unpacks the entries its pictures name into the document's own media folder;
// references to anything outside the package are not opened unless the user allowed them.
class IwbFile : public IOPages
{
    Q_OBJECT
public:
    explicit IwbFile(QObject *parent = nullptr);
    ~IwbFile() override;

    QByteArray readContent(const QString &password, QIODevice *device) override;
    bool saveContent(const QString &password, QIODevice *device) override;
    void parseContent(const QByteArray &content, bool clearDocument) override;
    QString checkContent(const QByteArray &content) const override;

    // The file in the document's media folder that the package entry a reference names was
    // unpacked to; empty when no entry of the opened package matches it. An entry is found by
    // the reference as written or by its base name, and is unpacked under its base name only.
    QString extractEntry(const QString &reference);
    // The file in the document's media folder that a picture given in its address ("data:")
    // was written to, within the budget of the load; empty when it was left out.
    QString addressFile(const QString &reference);
    // Whether the content being parsed came from a package (a bare "content.xml" has none).
    bool hasPackage() const { return m_packageOpen; }

protected:
    void releaseContent() override;

private:
    struct Background;
    // Objects past the most a page holds that the check found side by side in one page: the
    // content between start and end holds only them, so the build skips it unread. The page
    // is counted from 0 among the content's pages; -1 is the page svg:svg holds itself.
    struct LeftOutRun
    {
        qint64 start = 0;
        qint64 end = 0;
        int objects = 0;
        int page = -1;
    };
    // Turns the runs' character offsets, as the reader counts them, into byte positions of
    // the content; false when the content is not UTF-8 that the two can be matched in.
    static bool toBytePositions(const QByteArray &content, QVector<LeftOutRun> &runs);
    // The page size the svg:svg element gives: its view box, else its width and height.
    QSize readPageSize(QXmlStreamReader &reader);
    // Width and height of svg:svg: the page's own size, else what the board shows of a page.
    static QSize pageSizeToWrite(const BPage *page);
    void readBackgroundElement(QXmlStreamReader &reader, IwbIriResolver &resolver,
                               Background &background);
    // Metadata and the background's posture at once; an "element" record is kept in elements
    // and applied by applyIwbElements() once every page is read.
    void readIwbElement(QXmlStreamReader &reader, QVector<QXmlStreamAttributes> &elements,
                        Background &background);
    // The object flags of the "element" records, each object found through one index of the
    // pages read, whatever the number of records and pages.
    static void applyIwbElements(const QVector<QXmlStreamAttributes> &elements,
                                 const QList<BPage *> &pages);
    void applyBackground(const Background &background, BPage *page);
    QByteArray refuse(const QString &message);

    std::unique_ptr<ZipFile> m_zip;
    bool m_packageOpen = false;
    // Reference → unpacked file, so that a file two pictures share is unpacked once.
    QHash<QString, QString> m_extracted;
    // The pages the checked content holds, for the progress of its parse.
    mutable int m_pagesToRead = 0;
    // The checked content has no svg:pageset: its svg:svg holds the one page's elements.
    mutable bool m_singlePage = false;
    // The runs of the checked content, used only when the same bytes come to be parsed.
    mutable QVector<LeftOutRun> m_leftOutRuns;
    mutable const char *m_checkedData = nullptr;
    mutable qint64 m_checkedSize = -1;
};

#endif // IWBFILE_H
