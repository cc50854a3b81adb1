#ifndef BPROPERTYANIMATION_H
#define BPROPERTYANIMATION_H

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantAnimation>

#include "records/toolselection.h"

class BObject;
class BPath;
class QPainterPath;
#include "model/bpage.h"

// One step of a page replay: how one property of one page object changed between two
// recorded states, played as a value animation over the step's duration.
class BPropertyAnimation : public QVariantAnimation
{
    Q_OBJECT
public:
    BPropertyAnimation(const QString &objectId, const QString &propertyName,
                       const QString &fromText, const QString &toText, int baseDuration,
                       const QString &extraText = QString());

    // The page whose objects the step reads; the board's shown page when none is set.
    void setPage(BPage *page) { m_page = page; }
    // False when there is nothing to animate or the stored texts cannot be read. A fresh step
    // is one whose property did not exist before: it starts from the property's empty value.
    bool parseValues(bool fresh);

    QString objectId() const { return m_objectId; }
    QString propertyName() const { return m_propertyName; }
    QString fromText() const { return m_fromText; }
    QString toText() const { return m_toText; }
    QString extraText() const { return m_extraText; }
    int baseDuration() const { return m_baseDuration; }
    QStringList htmlStates() const { return m_htmlStates; }
    // For an eraser step: the eraser strokes that cut the object.
    QStringList eraserObjectIds() const { return m_eraserObjectIds; }
    void addEraserObjectIds(const QStringList &ids);
    void setEraserObjectIds(const QStringList &ids) { m_eraserObjectIds = ids; }

public slots:
    // A straight-line tool's path drawn to the fraction progress, with its decorations.
    QVariant interpolateLine(ToolSelection::Tools tool, double progress, QVariant from, QVariant to,
                             int penWidth) const;

signals:
    void valueChanged(QVariant newValue, QString propertyName, QString objectId);

protected:
    QVariant interpolated(const QVariant &from, const QVariant &to, qreal progress) const override;

private:
    void onBaseValueChanged(const QVariant &value);
    BObject *object() const;
    QPainterPath brushPiece(BPath *brush, const QPainterPath &to, qreal progress) const;

    QString m_objectId;
    QString m_propertyName;
    QString m_fromText;
    QString m_toText;
    int m_baseDuration = 0;
    QString m_extraText;
    QStringList m_htmlStates;
    QPointer<BPage> m_page;
    QStringList m_eraserObjectIds;
};

#endif // BPROPERTYANIMATION_H
