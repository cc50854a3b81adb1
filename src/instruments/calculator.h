#ifndef CALCULATOR_H
#define CALCULATOR_H

#include "calculatorengine.h"

#include "widgets/base/customwidget.h"
#include "widgets/base/roomfit.h"

#include <QHash>
#include <QSize>
#include <QStringList>

class CustomDialogHeader;
class QFrame;
class QLabel;

// The desk calculator that floats over the board. Its whole state is the display text and
// one memory value (CalculatorEngine); "Copy to document" hands the display to the board.
// Where the free board is shorter or narrower than it at the interface scale, its keys take
// the largest size that fits, never less than at scale 1.
class Calculator : public CustomWidget, public RoomFit
{
    Q_OBJECT
public:
    explicit Calculator(QWidget *parent = nullptr);
    ~Calculator() override;

    QString displayText() const;
    QStringList getValues() const;
    QStringList getCalculations() const;
    double getResult(const QStringList &values, const QStringList &calculations) const;
    bool isOperationValid(const QStringList &values, const QStringList &calculations) const;
    void appendKeyText(const QString &keyText);
    void fitRoom(const QSize &room) override;

signals:
    void addTextToScene(QString text);

public slots:
    void updateScale();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void buttonClicked();
    void dotClicked();
    void plusClicked();
    void minusClicked();
    void multipleClicked();
    void divideClicked();
    void equalClicked();
    void ceClicked();
    void plusMinusClicked();
    void sqrtClicked();
    void oneXClicked();
    void percentClicked();
    void mcClicked();
    void mrClicked();
    void msClicked();
    void mPlusClicked();
    void mMinusClicked();

private:
    void buildForm();
    // Sizes every part for a key scale (the interface scale, or less where room is short).
    void applyScale(double s);
    CustomWidget *addKey(const QString &name, const QString &keyText, const QString &picture,
                         const QString &pressedPicture, int row, int column, int rowSpan = 1,
                         int columnSpan = 1);
    // Shows the engine's display text and memory marker.
    void refresh();
    void paintAddToSceneFace();

    CalculatorEngine m_engine;
    CustomDialogHeader *m_header = nullptr;
    CustomWidget *m_bgWidget = nullptr;
    CustomWidget *m_screenWidget = nullptr;
    QLabel *m_memoryLabel = nullptr;
    QLabel *m_screenLabel = nullptr;
    QFrame *m_buttonFrame = nullptr;
    CustomWidget *m_buttonAddToScene = nullptr;
    // Each key's text, by which its action is looked up.
    QHash<CustomWidget *, QString> m_keyTexts;
    // The room the free board last gave it; invalid until it is placed.
    QSize m_room;
};

#endif // CALCULATOR_H
