#ifndef PAGEBACKGROUND_H
#define PAGEBACKGROUND_H

#include "bproperties.h"

#include <QByteArray>
#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QObject;
class QImageReader;

// The background of a page: a colour, a gradient and an image with its fill mode. The views
// and the page interpret the fields; this class only keeps them and turns them into records.
// An image whose bytes it keeps may give back its decoded pixels and decode them again when
// they are asked for.
class PageBackground
{
public:
    // How the image fills the page. Records may carry other numbers; they are kept as read.
    enum BgType : qint16 {
        STRETCHED = 0,
        STRETCHED_FORCED = 1,
        TILED = 2,
        UNTRANSFORMED = 3,
        CENTER = 4
    };

    PageBackground() = default;

    // How a record carries the picture: Named gives the file that keepPictureIn() put it in,
    // when there is one, and no bytes; Embedded always holds the bytes, for a record that must
    // stand alone (the settings keep it from one session to the next).
    enum class PictureForm { Named, Embedded };
    // Exactly the five background keys, always all of them, and the picture's file when a
    // Named record gives it.
    BProperties toProperties(PictureForm form = PictureForm::Named) const;
    // Applies the background keys of a record; other keys are ignored, absent keys leave
    // their fields as they are. A picture the record names by its file is not decoded here:
    // it stays given back until it is shown.
    void fromProperties(const BProperties &properties);
    // The record key that names the file a picture is kept in.
    static QString pictureFileKey();

    // The record of toProperties() as Base64 data-stream bytes: the form the settings keep.
    QByteArray toBase64() const;
    void fromBase64(const QByteArray &base64);

    // Pixels of the largest background picture kept decoded (64 MB as 32-bit colour): a page
    // zoomed in far needs no more, and a picture of a camera or a scanner holds many times it.
    static qint64 largestShownPixels();
    // The size a picture of the size is shown at as a background: no larger than most (any
    // size when invalid) nor largestShownPixels(), keeping its aspect.
    static QSize shownSize(const QSize &size, const QSize &most = QSize());

    // Reads a picture file for a background no larger than shownSize(); safe off the GUI
    // thread. The picture comes in the format a pixmap keeps, so that making the pixmap copies
    // nothing. The file's bytes are handed back in fileBytes: a PNG's, to be saved as they are,
    // and another format's where they take less memory than the picture, to decode it again
    // from; else it is emptied.
    static QImage readImageFile(const QString &path, QByteArray *fileBytes,
                                const QSize &most = QSize());
    // What readImageFileLater() read: the picture, null when the file is no picture that can be
    // shown; the file's bytes as readImageFile() hands them back; and the picture's size in the
    // file, invalid when the file does not tell it. A picture refused for its size tells the
    // most pixels it could have had; else that is 0.
    struct FileRead
    {
        QImage picture;
        QByteArray fileBytes;
        QSize fileSize;
        qint64 largestPixels = 0;
    };
    // Reads a picture file as readImageFile() does, on a worker of the thread pool, and hands
    // it to arrived on the thread of context: a photo of a camera takes a second to decode.
    // Only the read started last for the same context (a board) is handed over, and only while
    // wanted() still says so, so that a picture picked later, or a page turned meanwhile, wins;
    // nothing is handed over once context is gone.
    static void readImageFileLater(const QString &path, const QSize &most, QObject *context,
                                   const std::function<bool()> &wanted,
                                   const std::function<void(FileRead)> &arrived);
    // The picture of a file or device decoded no larger than shownSize() of its size within
    // most; a null picture when it does not decode.
    static QImage readScaled(QIODevice *device, const QSize &most = QSize());
    // The image of a file read by readImageFile: the picture, its path and the file's bytes.
    // A record stores a PNG's bytes as they are instead of encoding the picture, so a PNG shown
    // smaller than its file is still saved whole; another format's let the picture be given
    // back and decoded again, and a record stores the PNG of what the page shows.
    void setImageFromFile(const QString &path, QImage image, const QByteArray &fileBytes);

    // No gradient, with every field set: QGradient() leaves its spread, coordinate mode and
    // interpolation unset, and copying those is undefined.
    static QGradient noGradient();

    // The image, decoded again from the bytes it came from when it was released; null when
    // there is none or the bytes no longer decode.
    QPixmap pixmap() const;
    void setPixmap(const QPixmap &pixmap);
    // Whether there is an image, decoded or not; nothing is decoded to tell.
    bool hasPixmap() const { return m_released || !m_pixmap.isNull(); }
    // The memory the image holds decoded now, its size and the key of its pixels.
    qint64 decodedBytes() const;
    QSize decodedSize() const { return m_pixmap.size(); }
    qint64 decodedKey() const { return m_pixmap.cacheKey(); }
    // Gives back the decoded image when the bytes it came from are kept, so that it decodes
    // again exactly as it was; whether it did. A small copy of it stays to stand in.
    bool releasePixmap();
    // Whether the decoded image is the one its kept bytes decode to.
    bool isDecodedFromPacked() const
    {
        return hasPackedSource() && !m_pixmap.isNull() && m_pixmap.cacheKey() == m_packedKey;
    }
    // Whether the image is given back, to be decoded again from packedBytes() at packedSize().
    bool isReleased() const { return m_released; }
    // The bytes the picture decodes from: those held, or else those of the file it is kept in.
    QByteArray packedBytes() const;
    QSize packedSize() const { return m_packedSize; }
    // The bytes a file keeping the picture holds: packedBytes(), or the PNG of the pixels when
    // they came from no file; empty when there is no picture.
    QByteArray pictureBytes() const;
    // The picture is kept in the file, which holds pictureBytes(): a record names the file
    // from now on, and the bytes held in memory go back, to be read from it when needed.
    void keepPictureIn(const QString &file);
    // The file the picture is kept in, while the picture is still the one it holds; else empty.
    QString pictureFile() const;

    // The background as a view shows it while its given-back image decodes elsewhere: the
    // small copy kept, drawn at the image's size, so that the page never shows without it.
    PageBackground standIn() const;
    // Takes the image decoded elsewhere from packedBytes() while it is given back, no larger
    // than packedSize(); drawn at that size when smaller. False, taking nothing, when the image
    // is not given back any more or did not decode.
    bool adoptDecoded(const QImage &image);

    QColor color;
    QGradient gradient = noGradient();
    QString pixmapPath; // file the image came from, when it came from a file
    BgType fillMode = TILED;

private:
    // The picture of the reader decoded at shown, in the format a pixmap keeps.
    static QImage readAtSize(QImageReader &reader, const QSize &shown);
    // Records the bytes the pixmap was decoded from, at its size, or forgets them when empty.
    void setPacked(const QByteArray &bytes);
    // Whether the picture can be decoded again: from bytes held or from its file.
    bool hasPackedSource() const { return !m_packedImage.isEmpty() || !m_pictureFile.isEmpty(); }
    // Takes the picture of the file without decoding it: given back, its size read from the
    // file's header; false, with nothing changed, when the file tells no picture.
    bool takePictureFile(const QString &file);
    // The picture decoded again from the packed bytes at the size it had; null when they no
    // longer decode.
    QImage decodePacked() const;

    mutable QPixmap m_pixmap;
    // The record's image bytes and the pixmap they were decoded into: while the pixmap is
    // that one, a save writes the bytes again instead of encoding the pixmap anew.
    QByteArray m_packedImage;
    mutable qint64 m_packedKey = 0;
    // Whether the packed bytes are a PNG, which a record stores as they are; those of another
    // format only decode the picture again, and a record holds the PNG of its pixels.
    bool m_packedIsRecord = false;
    // The file holding the packed bytes once they went back from memory (keepPictureIn()).
    QString m_pictureFile;
    // The size the bytes were decoded at, and whether the pixels are given back for now.
    QSize m_packedSize;
    mutable bool m_released = false;
    // The small copy a given-back image leaves, at the device pixel ratio that draws it at
    // m_packedSize.
    mutable QPixmap m_standIn;
};

#endif // PAGEBACKGROUND_H
