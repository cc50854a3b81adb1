#include "bpropertyanimation.h"

#include "base/datastreamcodec.h"
#include "records/recordcodec.h"
#include "records/toolselection.h"
#include "model/boardviewaccess.h"
#include "model/bobject.h"
#include "model/bpage.h"

#include <QBrush>
#include <QDebug>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

namespace {
constexpr int kTimePerHtmlState = 80;
constexpr quint32 kLargestHtmlState = 8 * 1024 * 1024;
const QString kPath = QStringLiteral("path");
const QString kBrush = QStringLiteral("brush");
const QString kPen = QStringLiteral("pen");
const QString kTransform = QStringLiteral("transform");
const QString kHtmlText = QStringLiteral("htmlText");
const QStringList kProgressKeys{QStringLiteral("fileSource"), QStringLiteral("pixmap"),
                                QStringLiteral("deleteObject"),
                                QStringLiteral("animationEraserParent")};
const QString kHtmlHead = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
        "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" />"
        "<style type=\"text/css\">\np, li { white-space: pre-wrap; }\n</style></head>");

// Text states may come from a peer's change set; one that claims an absurd size is dropped
// rather than allocated.
QByteArray uncompressState(const QByteArray &compressed)
{
    if (compressed.size() < 4)
        return QByteArray();
    const quint32 claimed
            = (quint32(quint8(compressed.at(0))) << 24) | (quint32(quint8(compressed.at(1))) << 16)
              | (quint32(quint8(compressed.at(2))) << 8) | quint32(quint8(compressed.at(3)));
    if (claimed > kLargestHtmlState) {
        qDebug() << "Animation text state too large, skipped:" << claimed;
        return QByteArray();
    }
    return qUncompress(compressed);
}

void appendElement(QPainterPath &path, const QPainterPath::Element &element)
{
    if (element.isMoveTo())
        path.moveTo(element.x, element.y);
    else if (element.isLineTo())
        path.lineTo(element.x, element.y);
    else
        qDebug() << "Warning: animating curved element.";
}

// Reveals the elements of the target path in equal shares of the progress.
QPainterPath revealPath(const QPainterPath &from, const QPainterPath &to, qreal progress)
{
    QPainterPath result = from;
    if (result.elementCount() == 0 && to.elementCount() > 0)
        result.moveTo(to.pointAtPercent(0));
    const int count = to.elementCount();
    if (count < 2)
        return to;
    const qreal share = 1.0 / (count - 1);
    int k = 1;
    for (; k < count && progress >= k * share; ++k)
        appendElement(result, to.elementAt(k));
    if (progress < 1.0 && k < count) {
        const QPointF a = to.elementAt(k - 1);
        const QPointF b = to.elementAt(k);
        const qreal t = (progress - (k - 1) * share) / share;
        result.lineTo(a + (b - a) * t);
    }
    return result;
}
} // namespace

BPropertyAnimation::BPropertyAnimation(const QString &objectId, const QString &propertyName,
                                       const QString &fromText, const QString &toText,
                                       int baseDuration, const QString &extraText)
    : m_objectId(objectId)
    , m_propertyName(propertyName)
    , m_fromText(fromText)
    , m_toText(toText)
    , m_baseDuration(baseDuration)
    , m_extraText(extraText)
{
    setDuration(qMax(0, baseDuration));
    connect(this, &QVariantAnimation::valueChanged, this, &BPropertyAnimation::onBaseValueChanged);
}

BObject *BPropertyAnimation::object() const
{
    BPage *page = m_page ? m_page.data() : BoardViewAccess::pageInView();
    return page ? page->objectById(m_objectId) : nullptr;
}

bool BPropertyAnimation::parseValues(bool fresh)
{
    if (m_fromText == m_toText && (m_propertyName != kHtmlText || m_extraText.isEmpty()))
        return false;
    if (m_propertyName == kPath) {
        BObject *target = object();
        if (target && target->objectType() == ToolSelection::T_PEN_LASER)
            return false;
        if (!fresh && target
            && (target->objectType() == ToolSelection::T_LINE_PARALLEL
                || target->objectType() == ToolSelection::T_LINE_WAVE))
            return false;
        const QPainterPath from = fresh ? QPainterPath() : pathFromBase64(m_fromText);
        const QPainterPath to = pathFromBase64(m_toText);
        if (to.isEmpty() || from == to)
            return false;
        setStartValue(QVariant::fromValue(from));
        setEndValue(QVariant::fromValue(to));
        return true;
    }
    if (m_propertyName == kBrush) {
        const QBrush from = fresh ? QBrush() : brushFromBase64(m_fromText);
        const QBrush to = brushFromBase64(m_toText);
        if (from.color() == to.color())
            return false;
        setStartValue(from.color());
        setEndValue(to.color());
        return true;
    }
    if (m_propertyName == kPen) {
        const QPen from = fresh ? QPen() : penFromBase64(m_fromText);
        const QPen to = penFromBase64(m_toText);
        if (from.color() != to.color()) {
            setStartValue(from.color());
            setEndValue(to.color());
            return true;
        }
        if (from.width() == to.width())
            return false;
        setStartValue(from.width());
        setEndValue(to.width());
        return true;
    }
    if (m_propertyName == kTransform) {
        const QTransform from = fresh ? QTransform() : transformFromBase64(m_fromText);
        const QTransform to = transformFromBase64(m_toText);
        if (from == to)
            return false;
        setStartValue(from);
        setEndValue(to);
        return true;
    }
    if (m_propertyName == kHtmlText) {
        m_htmlStates = QStringList{m_fromText};
        const QStringList parts = m_extraText.split(QLatin1Char('#'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            const QByteArray body = uncompressState(QByteArray::fromBase64(part.toLatin1()));
            if (body.isEmpty())
                continue;
            m_htmlStates.append(kHtmlHead + QString::fromUtf8(body)
                                + QStringLiteral("</body></html>"));
        }
        for (int i = 0; i < 3; ++i)
            m_htmlStates.append(m_toText);
        m_baseDuration = m_htmlStates.size() * kTimePerHtmlState;
        setDuration(m_baseDuration);
        const QString from = fresh ? QString() : m_fromText;
        if (from == m_toText)
            return false;
        setStartValue(from);
        setEndValue(m_toText);
        return true;
    }
    if (kProgressKeys.contains(m_propertyName)) {
        setStartValue(m_fromText);
        setEndValue(m_toText);
        return true;
    }
    return false;
}

QVariant BPropertyAnimation::interpolated(const QVariant &from, const QVariant &to,
                                          qreal progress) const
{
    if (kProgressKeys.contains(m_propertyName))
        return progress;
    if (m_propertyName == kHtmlText) {
        if (m_htmlStates.isEmpty())
            return QString();
        return m_htmlStates.at(static_cast<int>((m_htmlStates.size() - 1) * progress));
    }
    if (to.userType() == qMetaTypeId<QTransform>()) {
        const QTransform f = from.value<QTransform>();
        const QTransform t = to.value<QTransform>();
        auto mix = [progress](qreal a, qreal b) { return a * (1 - progress) + b * progress; };
        return QTransform(mix(f.m11(), t.m11()), mix(f.m12(), t.m12()), mix(f.m13(), t.m13()),
                          mix(f.m21(), t.m21()), mix(f.m22(), t.m22()), mix(f.m23(), t.m23()),
                          mix(f.m31(), t.m31()), mix(f.m32(), t.m32()), mix(f.m33(), t.m33()));
    }
    if (to.userType() == qMetaTypeId<QPainterPath>()) {
        if (!object()) {
            qDebug() << "Animation error: unable to find object" << m_objectId;
            return QVariant::fromValue(QPainterPath());
        }
        return QVariant::fromValue(
                revealPath(from.value<QPainterPath>(), to.value<QPainterPath>(), progress));
    }
    return QVariantAnimation::interpolated(from, to, progress);
}

void BPropertyAnimation::onBaseValueChanged(const QVariant &value)
{
    emit valueChanged(value, m_propertyName, m_objectId);
}
