#ifndef IMAGEOCR_H
#define IMAGEOCR_H

#include <QObject>
#include <QRect>
#include <QString>
#include <QVector>

#include <memory>

class OcrEngine;
class QImage;

// Runs one recognition job on one picture with the recognition engine, away from the GUI thread: the text
// of chosen regions, or the layout boxes of the whole picture. The inputs are set while the
// worker's thread is idle; the job runs when that thread starts and answers by signals.
class ImageOCR : public QObject
{
    Q_OBJECT
public:
    enum JobType { JOB_NONE = 0, JOB_TEXT = 1, JOB_LAYOUT = 2 };
    Q_ENUM(JobType)

    explicit ImageOCR(QObject *parent = nullptr);
    ~ImageOCR() override;

    // The picture is the caller's; it must stay unchanged while a job runs.
    void setImage(const QImage *image) { m_image = image; }
    void setLanguage(const QString &language) { m_language = language; }
    void setDataPath(const QString &dataPath) { m_dataPath = dataPath; }
    void setJobType(int jobType) { m_jobType = jobType; }
    void setLayoutLevel(int level) { m_layoutLevel = level; }
    void setRegions(const QVector<QRect> &regions) { m_regions = regions; }
    void setHocrOutput(bool hocr) { m_hocrOutput = hocr; }
    int jobType() const { return m_jobType; }
    void resetJob();

    // The data folder the engine uses when it is given none.
    static QString defaultDataPath();

public slots:
    void startJob();
    void onPartRecognized(QString text, int fontSize = -1);

signals:
    void recognized(QString text, int fontSize);
    void textBoxes(QVector<QRect> boxes);
    void error(QString error);
    void recognitionDone();

private:
    bool checkInputs();
    bool initEngine();
    void setEngineImage();
    void runTextJob();
    void runLayoutJob();

    const QImage *m_image = nullptr;
    QString m_language;
    QString m_dataPath;
    QVector<QRect> m_regions;
    std::unique_ptr<OcrEngine> m_engine;
    int m_jobType = JOB_NONE;
    int m_layoutLevel = 0;
    bool m_hocrOutput = true;
};

#endif // IMAGEOCR_H
