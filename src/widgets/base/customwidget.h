#ifndef CUSTOMWIDGET_H
#define CUSTOMWIDGET_H

#include "base/designsizedwidget.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QMargins>
#include <QMetaObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QMimeData;
class QMovie;
class QParallelAnimationGroup;
class QPropertyAnimation;

// The themed base widget of the interface: it paints itself from colours, pictures, an
// icon, a border, an optional movie and a text line, takes those colours and icons from
// the theme, and behaves as a touch-friendly button or panel (press, long press, click,
// toggle, dragging, drag and drop, auto-hiding, animated showing and hiding).
class CustomWidget : public QWidget, public DesignSizedWidget
{
    Q_OBJECT
    Q_CLASSINFO("Version", "2.0.0")

    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QFont textFont READ getTextFont WRITE setTextFont)
    Q_PROPERTY(QMargins textMargins READ textMargins WRITE setTextMargins STORED false)
    Q_PROPERTY(int textMarginLeft READ textMarginLeft WRITE setTextMarginLeft STORED false)
    Q_PROPERTY(int textMarginRight READ textMarginRight WRITE setTextMarginRight STORED false)
    Q_PROPERTY(int textMarginTop READ textMarginTop WRITE setTextMarginTop STORED false)
    Q_PROPERTY(int textMarginBottom READ textMarginBottom WRITE setTextMarginBottom STORED false)
    Q_PROPERTY(int textPixelSize READ textPixelSize WRITE setTextPixelSize STORED false)
    Q_PROPERTY(int minMaxHeight READ minMaxHeight WRITE setMinMaxHeight STORED false)
    Q_PROPERTY(int minMaxWidth READ minMaxWidth WRITE setMinMaxWidth STORED false)
    Q_PROPERTY(bool isMovable READ isMovable WRITE setMovable)
    Q_PROPERTY(bool isAutoHide READ isAutoHide WRITE setAutoHide)
    Q_PROPERTY(bool isCheckable READ isCheckable WRITE setCheckable)
    Q_PROPERTY(bool isChecked READ isChecked WRITE setChecked)
    Q_PROPERTY(bool isGrayOnDisable READ isGrayOnDisable WRITE setGrayOnDisable)
    Q_PROPERTY(bool isAnimated READ isAnimated WRITE setAnimated)
    Q_PROPERTY(bool backgroundFlipY READ backgroundFlipY WRITE setBackgroundFlipY)
    Q_PROPERTY(bool drawBorder READ drawBorder WRITE setBorder)
    Q_PROPERTY(bool isDragAndDrop READ isDragAndDrop WRITE setDragAndDrop)
    Q_PROPERTY(int borderSize READ borderSize WRITE setBorderSize)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(AnimationType animationType READ animationType WRITE setAnimationType)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor backgroundColorChecked READ getBackgroundColorChecked WRITE
                       setBackgroundColorChecked)
    Q_PROPERTY(QColor backgroundColorHover READ backgroundColorHover WRITE setBackgroundColorHover)
    Q_PROPERTY(QMovie *movie READ movie WRITE setMovie DESIGNABLE false)
    Q_PROPERTY(QString moviePath READ moviePath WRITE setMoviePath)
    Q_PROPERTY(QSize nativeSize READ nativeSize WRITE setNativeSize)
    Q_PROPERTY(QSize minMaxSize READ minMaxSize WRITE setMinMaxSize)
    Q_PROPERTY(QPixmap icon READ icon WRITE setIcon)

public:
    // A fixed underlying type, so that "no animation chosen yet" can be held as -1.
    enum AnimationType : int {
        TOP_TO_BOTTOM_SLIDE = 0,
        BOTTOM_TO_TOP_SLIDE = 1,
        LEFT_TO_RIGHT_OPACITY = 2,
        RIGHT_TO_LEFT_OPACITY = 3,
        LEFT_TO_RIGHT_OPACITY2 = 4,
        RIGHT_TO_LEFT_OPACITY2 = 5,
        OPACITY = 6,
        FREE_GEOMETRY = 7
    };
    Q_ENUM(AnimationType)

    explicit CustomWidget(QWidget *parent = nullptr);
    ~CustomWidget() override;

    // Text carried by a drag-and-drop operation; owners assign it directly.
    QString dragText;

    // Colours, shape and border.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor getBackgroundColorChecked() const { return m_backgroundColorChecked; }
    void setBackgroundColorChecked(const QColor &color);
    void setBackgroundColors(const QColor &normal, const QColor &checked);
    QColor backgroundColorHover() const { return m_backgroundColorHover; }
    void setBackgroundColorHover(const QColor &color);
    void setBackgroundEllipse(bool ellipse);
    void setBackgroundRounded(bool rounded, int thickness = -1, bool vertical = false);
    // Mirrors the background pictures and the icon top to bottom.
    bool backgroundFlipY() const { return m_backgroundFlipY; }
    void setBackgroundFlipY(bool flip) { m_backgroundFlipY = flip; }
    bool drawBorder() const { return m_drawBorder; }
    void setBorder(bool draw);
    void setBorder(bool draw, const QColor &color, int size);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    int borderSize() const { return m_borderSize; }
    void setBorderSize(int size);
    bool isCheckable() const { return m_isCheckable; }
    void setCheckable(bool checkable);
    bool isChecked() const { return m_isChecked; }
    bool isGrayOnDisable() const { return m_isGrayOnDisable; }
    void setGrayOnDisable(bool gray, const QList<QColor> &keepColors = {}, double factor = 0.0);

    // Pictures.
    void setBackgroundImage(const QPixmap &normal, const QPixmap &checked = QPixmap(),
                            Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);
    void setBackgroundImagePath(const QString &path, const QString &checkedPath = QString(),
                                Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);
    void setBackgroundImageHover(const QPixmap &pixmap);
    void setBackgroundImageHoverPath(const QString &path);
    void setIconPixmaps(const QPixmap &icon, const QPixmap &checked = QPixmap(),
                        Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);
    QPixmap icon() const;
    void setIcon(const QPixmap &icon);
    // A resource path (":/...") or an absolute file path is loaded as it is; any other text
    // is first looked up as a theme icon name ("normal;checked" pairs are split).
    void setIconPath(const QString &path, const QString &checkedPath = QString(),
                     Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);
    QString iconPath() const { return m_iconPath; }
    void setIconHover(const QPixmap &pixmap);
    void setIconHoverPath(const QString &path);
    void setTextIcon(const QPixmap &pixmap);
    void setTextIcon(const QString &path);

    // Text line.
    QString text() const { return m_text; }
    void setText(const QString &text, int alignment = Qt::AlignHCenter | Qt::AlignVCenter);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QFont getTextFont() const;
    void setTextFont(const QFont &font);
    int textPixelSize() const;
    void setTextPixelSize(int pixelSize);
    QMargins textMargins() const { return m_textMargins; }
    void setTextMargins(const QMargins &margins);
    int textMarginLeft() const { return m_textMargins.left(); }
    int textMarginRight() const { return m_textMargins.right(); }
    int textMarginTop() const { return m_textMargins.top(); }
    int textMarginBottom() const { return m_textMargins.bottom(); }
    void setTextMarginLeft(int margin);
    void setTextMarginRight(int margin);
    void setTextMarginTop(int margin);
    void setTextMarginBottom(int margin);
    void setTextMarginValues(int left, int right, int top, int bottom);
    void setElideText(bool elide);
    // A caption that does not fit on one line breaks between its words.
    void setTextWordWrap(bool wrap);

    // Size.
    int minMaxHeight() const;
    void setMinMaxHeight(int height);
    int minMaxWidth() const;
    void setMinMaxWidth(int width);
    QSize minMaxSize() const;
    void setMinMaxSize(const QSize &size);
    void setMinMaxDimensions(int width, int height);
    QSize nativeSize() const { return m_nativeSize; }
    void setNativeSize(const QSize &size);
    // The widths from before the text first made the widget grow.
    QMap<QString, int> savedWidths() const { return m_savedWidths; }
    void restoreSavedWidths();
    void setLayoutSuspended(bool suspended);

    // DesignSizedWidget: the widget-tree scaling starts from the saved widths.
    QMap<QString, int> designSizes() const override { return savedWidths(); }
    void restoreDesignWidth() override { restoreSavedWidths(); }
    void setScaling(bool scaling) override { setLayoutSuspended(scaling); }

    // Moving picture.
    QMovie *movie() const { return m_movie; }
    void setMovie(QMovie *movie);
    QString moviePath() const;
    void setMoviePath(const QString &path);

    // Theme.
    void setThemeObject(const QString &name);
    QString getThemeObject() const { return m_themeObject; }
    QColor themeColor(const QString &value) const;

    // Input and moving.
    bool isMovable() const { return m_isMovable; }
    void setMovable(bool movable, bool horizontal = true, bool vertical = true,
                    bool centreOnPointer = false);
    void setMovableMaxX(int maxX);
    void setMovableMaxY(int maxY);
    void setMoveRequestMode(bool on, QWidget *target = nullptr);
    bool isDragAndDrop() const { return m_isDragAndDrop; }
    // A further format that the widget's drags carry beside their text.
    void setDragFormat(const QString &format, const QByteArray &data);
    // What a drag of the widget carries; the caller owns it.
    QMimeData *dragMimeData() const;
    void setDragAndDrop(bool dragAndDrop);
    void setPropagateMouseEvents(bool propagate);
    void setCloseOnCtrlW(bool close);
    bool isAutoHide() const { return m_isAutoHide; }

    // Animated showing and hiding.
    bool isAnimated() const { return m_isAnimated; }
    void setAnimated(bool on);
    AnimationType animationType() const { return m_animationType; }
    void setAnimationType(AnimationType type);
    void setAnimationDuration(int msecs);
    void setAnimationGeometries(const QRect &hidden, const QRect &shown);
    bool isAnimationRunning() const;
    // Still shown but fading out: a control that opens it again turns the fade round.
    bool isFadingOut() const { return m_hideAnimationRunning; }
    // True when a widget of this window outside this one, standing under the pointer (a tool
    // opened from here over it), holds the keyboard: it took it on purpose and keeps it.
    bool keyboardTakenInWindow() const;

    // Placing.
    void showWidgetOnScreen();
    void ensureOnScreen();
    void centerInParent();
    void centerOnWidget(QWidget *other);
    // A window that nothing has placed yet (no window manager, no drag) opens centred on its
    // parent's window rather than at the screen's corner; any window is kept on the screen.
    void placeOverParentWindow();
    void setRoundedMask(int radius);

    void setVisible(bool visible) override;

public slots:
    void showWidget(bool showLower, bool setFocus);
    void showWidget(bool showLower);
    void showWidget();
    void hideWidget();
    void setAutoHide(bool hide);
    void setChecked(bool checked);
    void setWidgetScale(double scale);
    void updateIconsSize();
    void updateTheme();

signals:
    void geometryChanged(QRect geometry);
    void pressed();
    void clicked();
    void released();
    void pressedAndMoved();
    void focusOut(QPoint globalPos);
    void colorClicked(QColor color);
    void closed();
    void showAnimationEnded();
    // An animated hide began; hideAnimationEnded() follows unless it is turned round.
    void hideAnimationStarted();
    void hideAnimationEnded();
    void visibleChanged(bool visible);
    void widgetMoved();
    void moveRequest(QPoint delta);
    void moveFinished();
    void toggled(bool checked);
    void widgetChecked();
    void mouseEnter();
    void mouseLeft();
    void longPress();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    bool backgroundEllipse = false;
    bool backgroundFlipX = false;
    // The shown geometry remembered by the show and hide animations.
    QRect savedGeometry;
    // Rotation of the background pictures in degrees (0, 90 or -90).
    int backgroundRotation = 0;
    // Subclasses shorten their text instead of growing.
    bool elideText = false;

private slots:
    void showAnimationFinished();
    void hideAnimationFinished();
    void resizeToMovie(QSize size);
    void onLongPressTimerTimeout();
    void themeReplaceIconColor();

private:
    void ensureTextLabel();
    void layoutText();
    void rescaleTextIcon();
    void makeGrayIcon();
    // Decodes and scales the pictures that setIconPath only noted.
    void loadPendingIcon();
    void applyIconPixmaps(const QPixmap &icon, const QPixmap &checked, Qt::AspectRatioMode mode);
    QImage grayImage(const QImage &source) const;
    void clearMovie();
    bool hasCheckedLook() const;
    void startDrag();
    void deleteAnimationObjects();
    void prepareAnimation(bool show, bool fromCurrent = false);
    void interruptAnimation(QParallelAnimationGroup *group);

    // Interaction.
    bool m_propagateMouseEvents = false;
    bool m_pressed = false;
    bool m_isMovable = false;
    bool m_moved = false;
    bool m_moveHorizontal = false;
    bool m_moveVertical = false;
    bool m_moveCentreOnPointer = false;
    bool m_moveRequestMode = false;
    bool m_isDragAndDrop = false;
    QMap<QString, QByteArray> m_dragFormats;
    bool m_isCheckable = false;
    bool m_isChecked = false;
    bool m_isAutoHide = false;
    bool m_hovered = false;
    bool m_backgroundRounded = false;
    bool m_drawBorder = false;
    bool m_isAnimated = false;
    bool m_showAnimationRunning = false;
    // Where the keyboard was as the fade in began: a press elsewhere during it keeps the keys.
    QPointer<QWidget> m_focusAtFadeStart;
    bool m_hideAnimationRunning = false;
    bool m_backgroundFlipY = false;
    bool m_backgroundFromPath = false;
    bool m_backgroundHoverFromPath = false;
    bool m_iconFromPath = false;
    bool m_iconHoverFromPath = false;
    bool m_isGrayOnDisable = true;

    double m_grayFactor = 0.0;
    int m_movableMaxX = -1;
    int m_movableMaxY = -1;
    int m_roundedThickness = -1;
    int m_roundedVertical = 0;
    int m_borderSize = -1;
    QWidget *m_moveTarget = nullptr;
    QLabel *m_textLabel = nullptr;
    QMargins m_textMargins;
    QPoint m_lastGlobalPos;

    QString m_backgroundPath;
    QString m_backgroundCheckedPath;
    QString m_backgroundHoverPath;
    QString m_iconPath;
    QString m_iconCheckedPath;
    QString m_iconHoverPath;
    QString m_text;

    QColor m_backgroundColor;
    QColor m_backgroundColorChecked;
    QColor m_backgroundColorHover;
    QColor m_borderColor;
    QColor m_textColor;

    QPixmap m_backgroundImage;
    QPixmap m_backgroundImageChecked;
    QPixmap m_backgroundImageHover;
    QPixmap m_icon;
    QPixmap m_iconChecked;
    QPixmap m_iconHover;
    QPixmap m_iconGray;
    QPixmap m_textIcon;
    QPixmap m_textIconScaled;

    AnimationType m_animationType = static_cast<AnimationType>(-1);
    QParallelAnimationGroup *m_showGroup = nullptr;
    QParallelAnimationGroup *m_hideGroup = nullptr;
    QPropertyAnimation *m_geometryAnimation = nullptr;
    QPropertyAnimation *m_opacityAnimation = nullptr;
    QPropertyAnimation *m_windowOpacityAnimation = nullptr;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
    QSize m_fullSize = QSize(-1, -1);

    QSize m_nativeSize = QSize(-1, -1);
    Qt::AspectRatioMode m_backgroundAspectMode = Qt::IgnoreAspectRatio;
    Qt::AspectRatioMode m_iconAspectMode = Qt::IgnoreAspectRatio;
    bool m_iconsResizePending = false;
    bool m_iconLoadPending = false;
    QMovie *m_movie = nullptr;
    QMetaObject::Connection m_movieResizedConnection;
    QMetaObject::Connection m_movieUpdatedConnection;
    QMap<QString, int> m_savedWidths;
    bool m_inTextLayout = false;
    bool m_layoutSuspended = false;
    QList<QColor> m_grayKeepColors;
    QRect m_hiddenGeometry;
    QRect m_shownGeometry;
    bool m_closeOnCtrlW = false;
    QTimer m_longPressTimer;
    QString m_themeObject;
    QColor m_iconColorFrom;
    QColor m_iconColorTo;
    QString m_themeIconName;
    QMetaObject::Connection m_themeConnection;
};

#endif // CUSTOMWIDGET_H
