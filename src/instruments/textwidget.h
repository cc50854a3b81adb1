#ifndef TEXTWIDGET_H
#define TEXTWIDGET_H

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// One line of text painted centred in the widget and turned about its centre, for captions
// that run along an upright control. The widget's own rectangle clips the turned text.
class TextWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TextWidget(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QFont textFont() const { return m_font; }
    QColor textColor() const { return m_textColor; }
    int rotationAngle() const { return m_rotationAngle; }

public slots:
    void setText(const QString &text);
    void setTextFont(const QFont &font);
    void setTextPixelSize(int size);
    void setTextColor(const QColor &color);
    // Degrees, positive turns clockwise on screen: 90 reads downwards.
    void setRotationAngle(int rotationAngle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QFont m_font;
    QColor m_textColor = Qt::black;
    int m_rotationAngle = 0;
};

#endif // TEXTWIDGET_H
