#include "resourcebankdialog.h"

#include <QRect>

namespace {
const QString kObjectName = QStringLiteral("ResourceBankDialog");
const QString kThemeObject = QStringLiteral("ResourceBank");
} // namespace

ResourceBankDialog::ResourceBankDialog(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(kObjectName);
    setThemeObject(kThemeObject);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &CustomWidget::focusOut, this, &ResourceBankDialog::onFocusOut);
    hide();
}

void ResourceBankDialog::setPullOutWidget(QWidget *handle)
{
    m_pullOutWidget = handle;
}

void ResourceBankDialog::setKeepOpen(bool keep)
{
    keepOpen = keep;
}

void ResourceBankDialog::onFocusOut(QPoint globalPoint)
{
    if (keepOpen)
        return;
    // A press on the handle is the handle's to judge: it slides the bank in or out itself.
    if (m_pullOutWidget && m_pullOutWidget->isVisible()) {
        const QRect handle(m_pullOutWidget->mapToGlobal(QPoint(0, 0)), m_pullOutWidget->size());
        if (handle.contains(globalPoint))
            return;
    }
    const QRect own(mapToGlobal(QPoint(0, 0)), size());
    if (own.contains(globalPoint)) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    hideWidget();
}
