#ifndef IMAGEOCRWIDGET_H
#define IMAGEOCRWIDGET_H

#include "imagepreview.h"
#include "widgets/base/customwidget.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QVector>

#include <functional>

class BObject;
class CustomCheckBox;
class CustomComboBox;
class CustomDialogHeader;
class CustomSliderWidget;
class ImageOCR;
class LanguageUpdater;
class QLabel;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QThread;
class QToolButton;
class QTreeWidget;
class TextBrowser;

// The "Image OCR" tool window: a picture (the selected picture object or an image file) on
// which the user marks text and image areas, an optional threshold clean-up, recognition of
// the areas or an automatic layout analysis on a worker thread, and the results placed on
// the board page. Its second page lists the languages and the fit preference.
class ImageOcrWidget : public CustomWidget
{
    Q_OBJECT
public:
    // One result waiting to be placed on the page.
    struct DetectedArea
    {
        ImagePreview::MarkArea area;
        QImage image;
        QString text;
        int fontSize = -1;
    };

    explicit ImageOcrWidget(QWidget *parent = nullptr);
    ~ImageOcrWidget() override;

    void setImage(const QImage &image);
    void setImage(const QPixmap &pixmap);
    // A picture of the page with the area (page coordinates) it covers there: what is read
    // from it is put back over that area.
    void setImage(const QImage &image, const QRectF &pageArea);
    // The part of the page the board shows; a picture opened from a file has its results
    // placed there, fitted as the picture would be.
    void setShownAreaQuery(std::function<QRectF()> query) { m_shownArea = std::move(query); }
    // Where on the page the whole picture maps to when its results are inserted.
    QRectF placementArea() const;
    // Keeps the window a frameless top-level dialog under its new owner.
    void setParentWidget(QWidget *parent);

    QImage image() const { return m_image; }
    QVector<DetectedArea> detectedAreas() const { return m_detected; }
    ImagePreview *preview() const { return m_preview; }

public slots:
    void ocrImageAbort();
    void ocrImage();
    void analyseImage();
    void error(QString errorMsg);

signals:
    // A text, picture or group made from the results; the receiver puts it on the current
    // page and owns it from then on.
    void addObjectRequest(BObject *object);

private slots:
    void imagOcrDestroyed();
    void updateScale();
    void searchForLanguageFiles();
    void recognizedText(QString text, int fontSize);
    void textBoxes(QVector<QRect> textBoxes);
    void threadFinished();
    void recognitionStarted();
    void recognitionFinished();
    void openImage();
    void switchPanels(bool goToSettings);
    void getAvailableLangList();
    void updateLanguagesList(QHash<QString, QString> langs);
    void downloadLang();
    void cancelDownload();
    void thTypeChanged(int index);
    void threshold(int threshold);
    void applyTh();
    void cancelTh();
    void zoomChanged(int zoomLevel);
    void fitToggled(bool checked);
    void insertToDocument();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void buildForm();
    QWidget *buildToolColumn();
    QWidget *buildRecognitionPage();
    QWidget *buildSettingsPage();
    void buildBottomRow();
    void connectControls();
    CustomWidget *makeTextButton(const QString &name, const QString &text, const QString &toolTip,
                                 const QSize &size);

    void createWorker();
    void stopWorker();
    void startJob();
    void processQueue();
    void continueRun();
    void setStatus(const QString &text);
    void resetPreview();
    void fitImage();
    // False, with the window unchanged, when the file does not give a picture.
    bool loadImageFile(const QString &path);
    void clearDetectedAreas();
    void setButtonEnabled(QWidget *button, bool enabled);
    void emitObject(BObject *object);

    // Form.
    CustomDialogHeader *m_header = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_pageOcr = nullptr;
    QWidget *m_pageSettings = nullptr;
    QToolButton *m_loadImage = nullptr;
    QToolButton *m_areaSelect = nullptr;
    QToolButton *m_areaText = nullptr;
    QToolButton *m_areaImage = nullptr;
    QToolButton *m_areaDelete = nullptr;
    QToolButton *m_areaClearAll = nullptr;
    QToolButton *m_settingsButton = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollContents = nullptr;
    ImagePreview *m_preview = nullptr;
    QLabel *m_labelThType = nullptr;
    CustomComboBox *m_thresholdType = nullptr;
    QToolButton *m_thCancel = nullptr;
    QToolButton *m_thApply = nullptr;
    CustomSliderWidget *m_thresholdSlider = nullptr;
    QWidget *m_adaptiveOptions = nullptr;
    QLabel *m_labelWindowSize = nullptr;
    QSpinBox *m_windowSize = nullptr;
    QLabel *m_labelResult = nullptr;
    TextBrowser *m_detectedText = nullptr;
    CustomWidget *m_busyIndicator = nullptr;
    CustomWidget *m_abortButton = nullptr;
    CustomCheckBox *m_insertGroup = nullptr;
    CustomWidget *m_insertButton = nullptr;
    QLabel *m_labelLanguage = nullptr;
    CustomComboBox *m_languages = nullptr;
    QLabel *m_labelAnalyse = nullptr;
    CustomComboBox *m_analyseType = nullptr;
    CustomWidget *m_analyseButton = nullptr;
    CustomSliderWidget *m_zoom = nullptr;
    CustomWidget *m_ocrButton = nullptr;
    QLabel *m_labelLangStatus = nullptr;
    QTreeWidget *m_languageTree = nullptr;
    CustomWidget *m_getLanguages = nullptr;
    CustomWidget *m_download = nullptr;
    CustomWidget *m_downloadCancel = nullptr;
    QWidget *m_fitGroup = nullptr;
    CustomCheckBox *m_fitWidth = nullptr;
    CustomCheckBox *m_fitHeight = nullptr;

    // State.
    double m_appliedScale = 0.0;
    QPointer<QThread> m_thread;
    ImageOCR *m_worker = nullptr;
    // The copy a worker reads during its job; it lives as long as that worker.
    QImage *m_jobImage = nullptr;
    bool m_finishPending = false;
    LanguageUpdater *m_languageUpdater = nullptr;
    QVector<ImagePreview::MarkArea> m_queue;
    QString m_resultText;
    QImage m_image;
    // Where the picture stands on the page; null for a picture opened from a file.
    QRectF m_pageArea;
    std::function<QRectF()> m_shownArea;
    QVector<DetectedArea> m_detected;
    qint16 m_windingDown = 0;
    bool m_thresholdPending = false;
};

#endif // IMAGEOCRWIDGET_H
