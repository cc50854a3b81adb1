#ifndef LIBOPCWRAPPERIMPL_H
#define LIBOPCWRAPPERIMPL_H

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>

class OpcOutputStream;
class OpcPackage;

// The presentation writer's state while it writes one package, and the parts that every
// presentation shares: the slide master, its layouts and the theme.
class LibopcWrapperImpl : public QObject
{
    Q_OBJECT
public:
    explicit LibopcWrapperImpl(QObject *parent = nullptr);

    // Limits the size to the maximum slide size, each side on its own.
    void _checkAndCorrectSlideSize(QSize &slidesSize) const;
    // Pixels at a resolution in English Metric Units (914400 per inch); a resolution of 0
    // counts as 96 dots per inch.
    static int pixelToEmu(int pixels, int dpi);
    // Limits the size and keeps the slide's width and height in EMU.
    void computeSlideSize(QSize &slidesSize, int dpi);
    bool writeString(OpcOutputStream *stream, const QByteArray &text);

    // A part of fixed text with no relationships of its own. Each returns the part name,
    // also when the part was there already, or a null string when it could not be written.
    QString writePart(const QString &name, const QString &contentType, const QByteArray &content,
                      bool *created = nullptr);
    QString writeSlideMasterPart(int layoutCount);
    QString writeSlideLayoutPart(int number);
    QString writeThemePart();
    // Adds a relationship and remembers a refusal as a failure of the package.
    bool relate(const QString &source, const QString &id, const QString &target,
                const QString &type);
    // Remembers the first reason the package cannot be complete.
    void fail(const QString &reason);

    static QString relationshipType(const char *name);

    OpcPackage *container = nullptr;
    int slideWidth = 0;
    int slideHeight = 0;
    int maximumSlideWidth = 1920;
    int maximumSlideHeight = 1080;
    QString failure;
};

#endif // LIBOPCWRAPPERIMPL_H
