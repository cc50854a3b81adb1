/*
 * Builds the form from its generated layout.
 */
#include "classflowlogindialog.h"

#include "ui_classflowlogindialog.h"

ClassFlowLoginDialog::ClassFlowLoginDialog(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::ClassFlowLoginDialog>())
{
    ui->setupUi(this);
}

// Defined here because unique_ptr needs the complete Ui type.
ClassFlowLoginDialog::~ClassFlowLoginDialog() = default;

#include "moc_classflowlogindialog.cpp"
