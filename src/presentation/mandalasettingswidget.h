#ifndef MANDALASETTINGSWIDGET_H
#define MANDALASETTINGSWIDGET_H

#include "mandala.h"
#include "widgets/base/customwidget.h"

#include <QColor>
#include <QPointer>

class CustomCheckBox;
class CustomDialogHeader;
class QGridLayout;
class QLabel;

// The mandala's settings: six pictures of the symmetry modes, rotating or mirrored copies,
// whether several colours are kept, and sixteen pen colours. Changes apply to the running
// mandala at once; closing only hides the window.
class MandalaSettingsWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit MandalaSettingsWidget(QWidget *parent = nullptr);

    void setMandala(Mandala *mandala);
    // Moves the window to another parent, keeping its window flags.
    void setParentWidget(QWidget *parent);

    CustomCheckBox *flipBox() const { return m_flip; }
    CustomCheckBox *rotateBox() const { return m_rotate; }
    CustomCheckBox *colorsBox() const { return m_colors; }

public slots:
    void updateScale();

private slots:
    void onClose();
    void onModeChange(Modes mode);
    void onPenChanged(QColor penColor);
    void onCheckBoxToggled(bool checked);

private:
    void buildForm();
    void buildTiles();
    void addModeTile(int mode, int row, int column);
    void addColorTile(const QColor &color, const QString &text, int row, int column);

    QPointer<Mandala> m_mandala;
    CustomDialogHeader *m_header = nullptr;
    QLabel *m_modesLabel = nullptr;
    QLabel *m_colorsLabel = nullptr;
    QGridLayout *m_modesGrid = nullptr;
    QGridLayout *m_colorsGrid = nullptr;
    CustomCheckBox *m_flip = nullptr;
    CustomCheckBox *m_rotate = nullptr;
    CustomCheckBox *m_colors = nullptr;
    bool m_tilesBuilt = false;
};

#endif // MANDALASETTINGSWIDGET_H
