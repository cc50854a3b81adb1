#ifndef MODERNDIALOGTRANSPARENCY_H
#define MODERNDIALOGTRANSPARENCY_H

#include "moderndialogvaluelist.h"

// The pop-up list of six opacity steps beside a tool dialog's transparency row. Its values
// are alpha values from 0 to 255.
class ModernDialogTransparency : public ModernDialogValueList
{
    Q_OBJECT
public:
    ModernDialogTransparency(ModernMenuPos position, QWidget *parent = nullptr);

    using ModernDialogValueList::currentValue;

signals:
    void transparencyChanged(int transparency);

public slots:
    void setCurrentValue(int transparency) { ModernDialogValueList::setCurrentValue(transparency); }

protected:
    void scaleSample(int value, QWidget *sample, int rowWidth, int rowHeight) override;
};

#endif // MODERNDIALOGTRANSPARENCY_H
