/*
 * Decodes queued blocks of speech with PocketSphinx on a thread that runs only while there is
 * work. addData() puts a block in the queue and starts run() if no loop is busy; run() takes
 * blocks out one by one, and decode() treats each as a whole utterance and emits its text. The
 * mutex guards the queue, the busy and stopping flags and the error text. The decoder itself has
 * no lock: the constructor builds it before any block is queued, run() uses it, and the destructor
 * frees it after the thread has ended.
 */
#include "stt.h"

#include "core/programfolders.h"
#include "sphinxlibrary.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QVector>

#include <cstring>

namespace {
const QString kProgramModelFolder = QStringLiteral("sttModel");
const QString kProgramAcousticModel = QStringLiteral("hmm/en_US/hub4wsj_sc_8k");
const QString kProgramLanguageModel = QStringLiteral("lm/en_US/wsj0vp.5000.DMP");
const QString kProgramDictionary = QStringLiteral("lm/en_US/cmu07a.dic");
const QString kSystemModelFolder = QStringLiteral("/usr/share/pocketsphinx/model/en-us");
const QString kSystemAcousticModel = QStringLiteral("en-us");
const QString kSystemLanguageModel = QStringLiteral("en-us.lm.bin");
const QString kSystemDictionary = QStringLiteral("cmudict-en-us.dict");
// The acoustic model files without which the engine cannot start; checked beforehand
// because SphinxBase ends the whole process on some of them missing.
const QStringList kAcousticModelFiles
        = {QStringLiteral("mdef"), QStringLiteral("means"), QStringLiteral("variances"),
           QStringLiteral("transition_matrices")};
} // namespace

SpeechModel SpeechModel::installed()
{
    const QDir program(ProgramFolders::data() + QLatin1Char('/') + kProgramModelFolder);
    // Only the acoustic model's folder decides between the two places. If it is there but the
    // language model beside it is not, the system's model is not tried, and missingPart() reports
    // the absent file.
    if (QFileInfo(program.filePath(kProgramAcousticModel)).isDir()) {
        return {program.filePath(kProgramAcousticModel), program.filePath(kProgramLanguageModel),
                program.filePath(kProgramDictionary)};
    }
    const QDir system(kSystemModelFolder);
    return {system.filePath(kSystemAcousticModel), system.filePath(kSystemLanguageModel),
            system.filePath(kSystemDictionary)};
}

// Checks in a fixed order and returns the first path that fails. With a readable "mdef" but no
// "means", the result is the path of "means", and the language model and dictionary are not looked
// at.
QString SpeechModel::missingPart() const
{
    if (!QFileInfo(acousticModel).isDir())
        return acousticModel;
    for (const QString &name : kAcousticModelFiles) {
        const QString path = QDir(acousticModel).filePath(name);
        if (!QFileInfo(path).isReadable())
            return path;
    }
    for (const QString &path : {languageModel, dictionary}) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable())
            return path;
    }
    return QString();
}

STT::STT(QObject *parent)
    : STT(SpeechModel::installed(), parent)
{
}

STT::STT(const SpeechModel &model, QObject *parent)
    : QThread(parent)
    , m_model(model)
{
    configure();
}

STT::~STT()
{
    {
        // The lock ends with this block, because run() needs the mutex to see the flag and leave
        // its loop.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.clear();
        m_stopping = true;
    }
    // The engine may be freed only after the block in work is done, and a QThread must not be
    // destroyed while it runs.
    wait();
    releaseEngine();
}

// Works from the files to the library, the settings and the decoder, and stops at the first
// failure with m_ready still false. It overwrites both engine pointers, so an existing engine has
// to go through releaseEngine() first, as decode() does.
bool STT::configure()
{
    m_ready = false;
    const QString missing = m_model.missingPart();
    if (!missing.isEmpty()) {
        setError(tr("The speech model is missing: %1").arg(missing));
        qDebug() << "STT: speech model not found:" << missing;
        return false;
    }
    const SphinxLibrary *sphinx = SphinxLibrary::instance();
    if (!sphinx) {
        setError(tr("The speech engine could not be loaded."));
        qDebug() << "STT: speech library not loaded:" << SphinxLibrary::loadError();
        return false;
    }
    // The library writes its progress to the standard error unless told otherwise.
    sphinx->errSetLogfp(nullptr);
    // The byte arrays are named variables so that the pointers passed below stay valid during the
    // call.
    const QByteArray hmm = m_model.acousticModel.toUtf8();
    const QByteArray lm = m_model.languageModel.toUtf8();
    const QByteArray dict = m_model.dictionary.toUtf8();
    m_configuration = sphinx->cmdLnInit(nullptr, sphinx->psArgs(), TRUE, "-hmm", hmm.constData(),
                                        "-lm", lm.constData(), "-dict", dict.constData(), nullptr);
    if (!m_configuration) {
        setError(tr("The speech engine refused its settings."));
        qDebug() << "STT: cmd_ln_init failed";
        return false;
    }
    m_decoder = sphinx->psInit(m_configuration);
    if (!m_decoder) {
        setError(tr("The speech model could not be loaded."));
        qDebug() << "STT: ps_init failed for" << m_model.acousticModel;
        // Without a decoder the settings are of no use; freeing them here leaves both pointers
        // null, as after releaseEngine().
        sphinx->cmdLnFree(m_configuration);
        m_configuration = nullptr;
        return false;
    }
    setError(QString());
    m_ready = true;
    return true;
}

QString STT::errorString() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}

void STT::setError(const QString &text)
{
    // The engine is rebuilt on the recogniser's thread while the window may read the text.
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_error = text;
}

bool STT::isBusy() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_busy;
}

void STT::addData(const QByteArray &block)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_queue.append(block);
    // The running loop looks at the queue again after each block and will find this one.
    if (m_busy)
        return;
    // Set here and not in run(), so that a block added before the thread is under way does not
    // start it a second time.
    m_busy = true;
    lock.unlock();
    // A loop that has just let go of the queue may still be sending its last signal; start()
    // would do nothing while it runs.
    wait();
    start();
}

void STT::run()
{
    emit sttStatusChanged(true);
    for (;;) {
        QByteArray block;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            // The queue is checked and the flag cleared under one lock. Otherwise a block added
            // between the two steps would see a busy loop that is about to end, and would stay in
            // the queue.
            if (m_queue.isEmpty() || m_stopping) {
                m_busy = false;
                break;
            }
            block = m_queue.takeFirst();
        }
        decode(block);
    }
    emit sttStatusChanged(false);
}

void STT::decode(const QByteArray &block)
{
    if (block.isEmpty())
        return;
    if (!m_decoder) {
        qDebug() << "STT: engine not ready, block dropped";
        return;
    }
    // Two bytes make one sample, and an odd last byte is dropped: 5 bytes give 2 samples, of which
    // 4 bytes are copied.
    const int count = block.size() / 2;
    QVector<int16> samples(count);
    std::memcpy(samples.data(), block.constData(), size_t(count) * 2);
    qDebug() << "Sample size:" << count << "data size:" << block.size();

    // A decoder exists only once the library has been loaded.
    const SphinxLibrary *sphinx = SphinxLibrary::instance();
    if (sphinx->psStartUtt(m_decoder) < 0) {
        qDebug() << "ps_start_utt error!";
        return;
    }
    if (sphinx->psProcessRaw(m_decoder, samples.constData(), size_t(count), FALSE, FALSE) < 0) {
        qDebug() << "ps_process_raw error";
        // Closes the utterance that was started above, so that the next block can start its own.
        sphinx->psEndUtt(m_decoder);
        return;
    }
    if (sphinx->psEndUtt(m_decoder) < 0) {
        qDebug() << "ps_end_utt error";
        return;
    }
    ++m_utterance;
    int32 score = 0;
    const char *hypothesis = sphinx->psGetHyp(m_decoder, &score);
    if (hypothesis) {
        const QString text = QString::fromUtf8(hypothesis);
        // An empty text is a valid result without words: it is not reported, and the engine is
        // kept.
        if (!text.isEmpty())
            emit detectedText(text);
        qDebug() << "Detected:" << text << m_utterance;
        return;
    }
    qDebug() << "ps_get_hyp error" << score << "hyp:";
    // A decoder that found no hypothesis at all is started afresh for the next block.
    releaseEngine();
    configure();
}

void STT::releaseEngine()
{
    // Either exists only once the library has been loaded.
    if (m_decoder)
        SphinxLibrary::instance()->psFree(m_decoder);
    // Cleared pointers make a second call harmless and let decode() drop blocks while there is no
    // engine.
    m_decoder = nullptr;
    if (m_configuration)
        SphinxLibrary::instance()->cmdLnFree(m_configuration);
    m_configuration = nullptr;
    m_ready = false;
}

#include "moc_stt.cpp"
