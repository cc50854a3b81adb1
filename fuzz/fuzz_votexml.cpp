// A vote's definition as a lesson carries it, read into a vote record and written back with
// and without the peers' answers.
#include "fuzzsupport.h"

#include "objects/vote.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Vote vote;
    vote.fromXml(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    vote.isValid();
    const QStringList questions = vote.questions();
    for (const QString &question : questions) {
        vote.isChoiceQuestion(question);
        vote.results(question);
    }
    vote.toXml(true);
    vote.toXml(false);
    return 0;
}
