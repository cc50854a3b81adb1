#ifndef VOTE_H
#define VOTE_H

#include "peeranswer.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// A classroom poll: its name, time limit and questions with their possible answers, and the
// answers peers gave. Pages keep only the definition, as the XML of toXml(false).
class Vote
{
public:
    Vote();
    Vote(const QString &tag, const QStringList &questions);
    Vote(const QString &tag, const QStringList &questions,
         const QVector<QStringList> &possibleAnswers);

    void clear();
    void clearDefinition();
    void clearPeerAnswers() { m_peerAnswers.clear(); }
    bool isNull() const;
    bool isValid() const;

    void setTimeout(int timeout) { m_timeout = timeout; }
    int timeout() const { return m_timeout; }
    void setVoteName(const QString &name) { m_voteName = name; }
    QString voteName() const { return m_voteName; }
    void setRunTag(const QString &tag) { m_runTag = tag; }
    QString runTag() const { return m_runTag; }
    bool isRunTagEmpty() const { return m_runTag.isEmpty(); }
    void setQuestions(const QStringList &questions) { m_questions = questions; }
    QStringList questions() const { return m_questions; }
    void setPossibleAnswers(const QVector<QStringList> &answers) { m_possibleAnswers = answers; }
    QHash<QString, QString> peerNames() const { return m_peerNames; }
    int peerAnswerCount() const { return m_peerAnswers.size(); }

    // Replaces the answers of a question already asked, or appends the question.
    void setQuestion(const QString &question, const QStringList &answers);
    QStringList possibleAnswers(const QString &question) const;
    bool isChoiceQuestion(const QString &question) const;

    void addPeerAnswer(const QString &peerId, const QString &peerName, const QStringList &answers,
                       const QDateTime &date, bool archived);
    bool hasPeerAnswered(const QString &peerId) const;
    PeerAnswer peerAnswerOf(const QString &peerId) const;
    QStringList answersOf(const QString &peerId) const;
    bool hasAnswered(const QString &peerId) const;
    QString peerAnswer(const QString &peerId, const QString &question) const;
    // Answer text to the ids of the peers that gave it; answers too short count as empty.
    QHash<QString, QStringList> results(const QString &question,
                                        const QStringList &peers = QStringList()) const;
    int newAnswerCount() const;
    void archiveAnswers();

    QString toXml(bool withAnswers) const;
    // False for an answer without its peer or text (the record is then empty) and for
    // malformed XML (what was read before the damage stays).
    bool fromXml(const QString &xml);

private:
    int m_timeout = -1;
    QString m_runTag;
    QString m_voteName;
    QStringList m_questions;
    QVector<QStringList> m_possibleAnswers;
    QHash<QString, QString> m_peerNames;
    QVector<PeerAnswer> m_peerAnswers;
};

#endif // VOTE_H
