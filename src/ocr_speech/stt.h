#ifndef STT_H
#define STT_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <mutex>

struct cmd_ln_s;
struct ps_decoder_s;

// Where the recogniser finds its acoustic model, language model and dictionary.
struct SpeechModel
{
    QString acousticModel;
    QString languageModel;
    QString dictionary;

    // The US English model in "sttModel" beside the program when it is there, else the one
    // that the system's pocketsphinx-en-us package installs.
    static SpeechModel installed();
    // The first of the three that is missing, or empty when all are there.
    QString missingPart() const;
};

// Turns recorded utterances into text with PocketSphinx. Blocks are queued from the GUI
// thread and decoded one after another on this thread; each non-empty result is reported.
class STT : public QThread
{
    Q_OBJECT
public:
    explicit STT(QObject *parent = nullptr);
    explicit STT(const SpeechModel &model, QObject *parent = nullptr);
    // Drops what is still queued and waits for the block being decoded.
    ~STT() override;

    // (Re)creates the engine from the model; false, with the reason in errorString(), when
    // the model is missing or the engine refuses it.
    bool configure();
    bool isReady() const { return m_ready; }
    QString errorString() const;
    bool isBusy() const;

    // 16-bit mono samples at 16 kHz in the machine's byte order; one block is one utterance.
    void addData(const QByteArray &block);

signals:
    void detectedText(QString text);
    void sttStatusChanged(bool working);

protected:
    void run() override;

private:
    void decode(const QByteArray &block);
    void releaseEngine();
    void setError(const QString &text);

    // A standard mutex: the race checker sees its ordering, which Qt's own mutex hides from it.
    mutable std::mutex m_mutex;
    QList<QByteArray> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    ps_decoder_s *m_decoder = nullptr;
    cmd_ln_s *m_configuration = nullptr;
    std::atomic<bool> m_ready{false};
    SpeechModel m_model;
    QString m_error;
    int m_utterance = 0;
};

#endif // STT_H
