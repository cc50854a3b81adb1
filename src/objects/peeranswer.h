#ifndef PEERANSWER_H
#define PEERANSWER_H

#include <QDateTime>
#include <QString>
#include <QStringList>

// One peer's answers to a vote, one text per question by position.
struct PeerAnswer
{
    QString peerId;
    QStringList answers;
    QDateTime date;
    // Answers read from a file or put aside by Vote::archiveAnswers are no longer new.
    bool archived = false;
};

#endif // PEERANSWER_H
