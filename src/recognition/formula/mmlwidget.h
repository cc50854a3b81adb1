#ifndef MMLWIDGET_H
#define MMLWIDGET_H

#include "mmldocument.h"

#include <QWidget>

// Shows one MathML formula, centred.
class MmlWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MmlWidget(QWidget *parent = nullptr);

    // false (and nothing shown) when the text is no formula this widget can draw.
    bool setContent(const QString &mathMl);
    void clear();
    void setBaseFontPointSize(int size);
    const MmlDocument &document() const { return m_document; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MmlDocument m_document;
};

#endif // MMLWIDGET_H
