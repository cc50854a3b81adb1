#ifndef MODERNDIALOGSIZE_H
#define MODERNDIALOGSIZE_H

#include "moderndialogvaluelist.h"

// The pop-up list of seven fixed line widths beside a tool dialog's thickness row.
class ModernDialogSize : public ModernDialogValueList
{
    Q_OBJECT
public:
    ModernDialogSize(ModernMenuPos position, QWidget *parent = nullptr);

    int currentSize() const { return currentValue(); }

signals:
    void sizeChanged(int size);

public slots:
    void setCurrentSize(int size) { setCurrentValue(size); }

protected:
    void scaleSample(int value, QWidget *sample, int rowWidth, int rowHeight) override;
};

#endif // MODERNDIALOGSIZE_H
