#ifndef APPLYTEXTSTYLES_H
#define APPLYTEXTSTYLES_H

#include "storage/documents/bobjectaction.h"

#include <QMap>
#include <QString>

// Turns the style placeholders that the SVG reader leaves in a text's "html-src" into the
// CSS kept for each run, runs marked as lists into bulleted lists, and gives the text that
// HTML. Texts without "html-src" are left as they are.
class ApplyTextStyles : public BObjectAction
{
public:
    explicit ApplyTextStyles(const QMap<QString, QString> *styles);
    virtual ~ApplyTextStyles();

    void apply(BObject *object) override;

    // The HTML with every placeholder of a stored style resolved; objectId names the text in
    // the warnings about placeholders without a style.
    static QString resolve(const QString &html, const QMap<QString, QString> &styles,
                           const QString &objectId);

private:
    const QMap<QString, QString> *m_styles;
};

#endif // APPLYTEXTSTYLES_H
