/*
 * Shows a modal question with a password field, centred on the parent or on the screen, and tells
 * a cancel from an empty entry by null versus empty strings.
 */
#include "passworddialog.h"

#include "core/settings.h"
#include "ui_passworddialog.h"

#include <QLatin1String>
#include <QRect>

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::PasswordDialog>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Password Protection?"));
    if (!parent)
        setWindowFlag(Qt::WindowStaysOnTopHint);
}

PasswordDialog::~PasswordDialog() = default;

QString PasswordDialog::askPassword(const QString &question)
{
    ui->label->setText(question);
    // The dialog can be asked again, and the last password must not still stand in the field.
    ui->lineEdit->clear();

    QPoint center;
    if (QWidget *parentWindow = parentWidget()) {
        center = parentWindow->pos()
                 + QPoint(parentWindow->width() / 2, parentWindow->height() / 2);
    } else {
        const QRect screen = Settings::instance()->currentScreenGeometry();
        center = screen.topLeft() + QPoint(screen.width() / 2, screen.height() / 2);
    }
    // The middle less half the size gives the corner: a 300 wide dialog centred at x 960 starts at
    // 810.
    move(center - QPoint(width() / 2, height() / 2));

    if (exec() != QDialog::Accepted)
        return QString();
    const QString text = ui->lineEdit->text();
    // An accepted empty field is an empty password, which a cancel must stay apart from.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

#include "moc_passworddialog.cpp"
