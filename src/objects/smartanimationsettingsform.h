#ifndef SMARTANIMATIONSETTINGSFORM_H
#define SMARTANIMATIONSETTINGSFORM_H

#include "model/bobject.h"
#include "widgets/base/customwidget.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class BSmartAnimation;
class CustomDialogHeader;
class CustomComboBox;
class QLabel;

// The popup in which the teacher picks the smart animation of the selected objects. The
// choice is applied to every object when the popup goes away, however it goes away.
class SmartAnimationSettingsForm : public CustomWidget
{
    Q_OBJECT
public:
    explicit SmartAnimationSettingsForm(QWidget *parent = nullptr);

    void setObjects(const BObjectList &objects);
    void setObject(BObject *object) { setObjects(BObjectList{object}); }

    CustomComboBox *typeBox() const { return m_type; }
    CustomComboBox *directionBox() const { return m_direction; }
    CustomComboBox *speedBox() const { return m_speed; }
    CustomComboBox *repeatBox() const { return m_repeat; }
    CustomComboBox *triggerBox() const { return m_trigger; }

signals:
    // The objects' ids joined by ";" and the chosen options "type;speed;trigger;repeat;direction".
    void animationChanged(QString objectIds, QString values);

public slots:
    void finish();
    void onTypeChanged(int index);
    void updateScale();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // True when a press at the screen point lands outside the form and its open lists.
    bool isOutside(const QPoint &globalPoint) const;

    void loadAnimation(BSmartAnimation *animation);

    BObjectList m_objects;
    QList<QPointer<BSmartAnimation>> m_animations;
    QString m_noDirectionText;
    QStringList m_flipDirections;
    QStringList m_flyDirections;
    QStringList m_rotationDirections;
    CustomDialogHeader *m_header = nullptr;
    QLabel *m_directionLabel = nullptr;
    QLabel *m_repeatLabel = nullptr;
    CustomComboBox *m_type = nullptr;
    CustomComboBox *m_direction = nullptr;
    CustomComboBox *m_speed = nullptr;
    CustomComboBox *m_repeat = nullptr;
    CustomComboBox *m_trigger = nullptr;
    CustomWidget *m_apply = nullptr;
    QList<QLabel *> m_labels;
    // The first scaling takes the form from its designed size; later ones only step it.
    bool m_scaled = false;
};

#endif // SMARTANIMATIONSETTINGSFORM_H
