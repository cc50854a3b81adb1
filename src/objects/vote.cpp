/*
 * Holds one poll, with its questions, answer choices and the answers of the peers, and turns it
 * into XML and back. Questions, choices and the entries of a peer's answer list are matched by
 * position: index 2 in one list belongs to index 2 in the others. Lookups by question text
 * therefore first find the index in m_questions. toXml() writes the peers' answers only on request
 * and leaves out the run tag and the archived marks; fromXml() adds the answers it reads as
 * archived.
 */
#include "vote.h"

#include <QCoreApplication>
#include <QDebug>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QChar kSeparator = QLatin1Char(';');
} // namespace

Vote::Vote() = default;

Vote::Vote(const QString &tag, const QStringList &questions)
    : m_runTag(tag)
    , m_questions(questions)
{
}

Vote::Vote(const QString &tag, const QStringList &questions,
           const QVector<QStringList> &possibleAnswers)
    : m_runTag(tag)
    , m_questions(questions)
    , m_possibleAnswers(possibleAnswers)
{
}

void Vote::clear()
{
    clearDefinition();
    m_peerNames.clear();
    m_peerAnswers.clear();
}

// Drops the definition but keeps the peers' answers. The timeout goes to -1, which isValid()
// rejects until a new one is set.
void Vote::clearDefinition()
{
    m_timeout = -1;
    m_runTag.clear();
    m_voteName.clear();
    m_questions.clear();
    m_possibleAnswers.clear();
}

bool Vote::isNull() const
{
    // The name, tag and timeout do not count: a vote with only those set is still null.
    return m_questions.isEmpty() && m_possibleAnswers.isEmpty() && m_peerAnswers.isEmpty();
}

// Needs some content, a timeout above 0 and text in each question. A question without answer
// choices passes.
bool Vote::isValid() const
{
    qDebug() << "Vote::isValid";
    if (isNull()) {
        qDebug() << "Vote is null";
        return false;
    }
    if (m_timeout <= 0) {
        qDebug() << "Timeout is too short:" << m_timeout;
        return false;
    }
    for (const QString &question : m_questions) {
        if (question.isEmpty()) {
            qDebug() << "A question is empty";
            return false;
        }
    }
    return true;
}

// Sets the choices of a question and adds the question if its text is new. With three questions
// and one list of choices, a fourth question first pads the lists to three and then appends its
// own at index 3.
void Vote::setQuestion(const QString &question, const QStringList &answers)
{
    const int index = m_questions.indexOf(question);
    if (index < 0) {
        m_questions.append(question);
        // Answers stand by the questions' positions, so a short list is padded first.
        m_possibleAnswers.resize(m_questions.size() - 1);
        m_possibleAnswers.append(answers);
        return;
    }
    // A known question can lie beyond the end of the choices, which the two-argument constructor
    // leaves empty.
    if (index >= m_possibleAnswers.size())
        m_possibleAnswers.resize(index + 1);
    m_possibleAnswers[index] = answers;
}

QStringList Vote::possibleAnswers(const QString &question) const
{
    const int index = m_questions.indexOf(question);
    return index >= 0 ? m_possibleAnswers.value(index) : QStringList();
}

bool Vote::isChoiceQuestion(const QString &question) const
{
    if (!m_questions.contains(question)) {
        qDebug() << "Question not found: " << question;
        return false;
    }
    // A single choice is not enough. A question saved without choices reads back with one empty
    // string, so it still counts as open here.
    return possibleAnswers(question).size() >= 2;
}

void Vote::addPeerAnswer(const QString &peerId, const QString &peerName, const QStringList &answers,
                         const QDateTime &date, bool archived)
{
    // A later name replaces the earlier one of the same peer, while the answers are all kept;
    // peerAnswerOf() returns the first of them.
    m_peerNames.insert(peerId, peerName);
    m_peerAnswers.append(PeerAnswer{peerId, answers, date, archived});
}

bool Vote::hasPeerAnswered(const QString &peerId) const
{
    for (const PeerAnswer &answer : m_peerAnswers) {
        if (answer.peerId == peerId)
            return true;
    }
    return false;
}

// An unknown peer gets a default-constructed PeerAnswer, so a caller that must tell the cases
// apart asks hasPeerAnswered() first.
PeerAnswer Vote::peerAnswerOf(const QString &peerId) const
{
    for (const PeerAnswer &answer : m_peerAnswers) {
        if (answer.peerId == peerId)
            return answer;
    }
    return PeerAnswer();
}

QStringList Vote::answersOf(const QString &peerId) const
{
    // An empty id would otherwise match an entry stored without one.
    if (peerId.isEmpty())
        return QStringList();
    return peerAnswerOf(peerId).answers;
}

// Unlike hasPeerAnswered(), this needs at least one answer with text: a peer whose answers are all
// empty strings has an entry but has not answered.
bool Vote::hasAnswered(const QString &peerId) const
{
    const QStringList answers = answersOf(peerId);
    for (const QString &answer : answers) {
        if (!answer.isEmpty())
            return true;
    }
    return false;
}

QString Vote::peerAnswer(const QString &peerId, const QString &question) const
{
    const int index = m_questions.indexOf(question);
    if (index < 0 || !hasPeerAnswered(peerId))
        return QString();
    return answersOf(peerId).value(index, QString());
}

// Groups the peers by the answer they gave. If A and B answered "yes" and C has no entry at this
// index, "yes" maps to A and B, and the empty text maps to C. An empty peers list applies no
// filter, and entries without a peer id pass even when there is one.
QHash<QString, QStringList> Vote::results(const QString &question, const QStringList &peers) const
{
    QHash<QString, QStringList> byAnswer;
    const int index = m_questions.indexOf(question);
    if (index < 0)
        return byAnswer;
    for (const PeerAnswer &answer : m_peerAnswers) {
        if (!answer.peerId.isEmpty() && !peers.isEmpty() && !peers.contains(answer.peerId))
            continue;
        const QString text = index < answer.answers.size() ? answer.answers.at(index) : QString();
        byAnswer[text].append(answer.peerId);
    }
    return byAnswer;
}

// Answers loaded by fromXml() are not counted, as they are archived from the start.
int Vote::newAnswerCount() const
{
    int count = 0;
    for (const PeerAnswer &answer : m_peerAnswers) {
        if (!answer.archived)
            ++count;
    }
    return count;
}

void Vote::archiveAnswers()
{
    m_runTag = QString();
    for (PeerAnswer &answer : m_peerAnswers)
        answer.archived = true;
}

QString Vote::toXml(bool withAnswers) const
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.setCodec("UTF-8");
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(QStringLiteral("vote"));
    writer.writeAttribute(QStringLiteral("voteName"), m_voteName);
    writer.writeAttribute(QStringLiteral("timeout"), QString::number(m_timeout));
    for (const QString &question : m_questions) {
        writer.writeStartElement(QStringLiteral("question"));
        writer.writeAttribute(QStringLiteral("text"), question);
        // Looked up by text: two questions of one text both get the first one's answers.
        writer.writeAttribute(QStringLiteral("possibleAnswers"),
                              possibleAnswers(question).join(kSeparator));
        writer.writeEndElement();
    }
    if (withAnswers) {
        for (int i = 0; i < m_peerAnswers.size(); ++i) {
            const PeerAnswer &answer = m_peerAnswers.at(i);
            QString name = m_peerNames.value(answer.peerId);
            // A missing name is replaced by a numbered one, using the position in the answer list,
            // which starts at 0.
            if (name.isEmpty())
                name = QCoreApplication::translate("QObject", "Student %1").arg(i);
            writer.writeStartElement(QStringLiteral("answer"));
            writer.writeAttribute(QStringLiteral("peerId"), answer.peerId);
            writer.writeAttribute(QStringLiteral("peerName"), name);
            writer.writeAttribute(QStringLiteral("date"),
                                  answer.date.toUTC().toString(kDateFormat));
            writer.writeAttribute(QStringLiteral("text"), answer.answers.join(kSeparator));
            writer.writeEndElement();
        }
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

bool Vote::fromXml(const QString &xml)
{
    // Starting empty keeps the old vote from mixing with the loaded one, and leaves the timeout at
    // -1 if the XML has none.
    clear();
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QStringRef name = reader.name();
        if (name == QLatin1String("vote")) {
            if (attributes.hasAttribute(QLatin1String("voteName")))
                m_voteName = attributes.value(QLatin1String("voteName")).toString();
            // Text that is not a number gives 0, which isValid() refuses.
            if (attributes.hasAttribute(QLatin1String("timeout")))
                m_timeout = attributes.value(QLatin1String("timeout")).toInt();
        } else if (name == QLatin1String("question")) {
            m_questions.append(attributes.value(QLatin1String("text")).toString());
            m_possibleAnswers.append(attributes.hasAttribute(QLatin1String("possibleAnswers"))
                                             ? attributes.value(QLatin1String("possibleAnswers"))
                                                       .toString()
                                                       .split(kSeparator)
                                             : QStringList());
        } else if (name == QLatin1String("answer")) {
            // An answer needs both a peer id and a text. If either attribute is missing, the whole
            // vote is emptied, including what was already read.
            if (!attributes.hasAttribute(QLatin1String("peerId"))) {
                qDebug() << "Loading peer ID failed";
                clear();
                return false;
            }
            QDateTime date = QDateTime::currentDateTimeUtc();
            if (attributes.hasAttribute(QLatin1String("date"))) {
                // Written in UTC, so read in UTC: local time would move it on every round trip.
                date = QDateTime::fromString(attributes.value(QLatin1String("date")).toString(),
                                             kDateFormat);
                // Relabels the parsed time as UTC without converting it: 14:00 stays 14:00.
                date.setTimeSpec(Qt::UTC);
            }
            if (!attributes.hasAttribute(QLatin1String("text"))) {
                qDebug() << "Loading peer answer failed";
                clear();
                return false;
            }
            addPeerAnswer(attributes.value(QLatin1String("peerId")).toString(),
                          attributes.value(QLatin1String("peerName")).toString(),
                          attributes.value(QLatin1String("text")).toString().split(kSeparator),
                          date, true);
        }
    }
    // Damaged XML keeps what was read before the damage, but is not called a success.
    return !reader.hasError();
}
