#ifndef RESOURCEBANKRIG_H
#define RESOURCEBANKRIG_H

#include "resourcebank/resourcebankdialog.h"
#include "widgets/base/customwidget.h"
#include "widgets/dialogs/progressbarwidget.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPersistentModelIndex>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

// What the tests of the resource bank and its sources share: a folder of its tree or a button
// chosen with the pointer, as a teacher taps it, what the panel shows, and pictures to serve.
namespace ResourceBankRig {

// A picture as a server or a folder holds it.
inline QByteArray pngBytes(Qt::GlobalColor colour, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A press held until the widget takes it, then the release. The press goes to the widget found
// at the pointer, which must lie on the screen, so the window is moved to bring it there.
inline void tap(QWidget *target, const QPoint &at)
{
    QWidget *top = target->window();
    const int middle = QGuiApplication::primaryScreen()->geometry().center().y();
    top->move(top->x(), top->y() + middle - target->mapToGlobal(at).y());
    QTRY_VERIFY(target->isAncestorOf(QApplication::widgetAt(target->mapToGlobal(at)))
                || QApplication::widgetAt(target->mapToGlobal(at)) == target);
    QCursor::setPos(target->mapToGlobal(at));
    if (auto *custom = qobject_cast<CustomWidget *>(target)) {
        QSignalSpy pressed(custom, &CustomWidget::pressed);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTRY_VERIFY(!pressed.isEmpty());
    } else {
        QTest::mousePress(target, Qt::LeftButton, {}, at);
    }
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

inline void tap(QWidget *target)
{
    tap(target, target->rect().center());
}

// The panel's "Loading..." line stands where the tiles will be.
inline bool loadingShown(ResourceBankDialog *bank)
{
    for (QLabel *label : bank->form().widgetItems->findChildren<QLabel *>()) {
        if (label->isVisibleTo(bank) && label->text() == QLatin1String("Loading..."))
            return true;
    }
    return false;
}

// A download's progress window is up.
inline bool progressShown()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (qobject_cast<ProgressBarWidget *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

// Expands the tree down to the folder, waits until its rows stand still, and presses on it
// with the window moved so that the row lies on the screen.
inline void openFolder(ResourceBankDialog *bank, const QString &path)
{
    QTreeView *tree = bank->form().dirTree;
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    QVERIFY(model);
    QPersistentModelIndex index;
    QTRY_VERIFY((index = model->index(path)).isValid());
    QRect last;
    const auto settled = [&]() {
        for (QModelIndex level = index.parent(); level.isValid(); level = level.parent())
            tree->expand(level);
        const QModelIndex parent = index.parent();
        if (model->rowCount(parent)
            != QDir(model->filePath(parent)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size())
            return false;
        tree->scrollTo(index);
        const QRect now = tree->visualRect(index);
        const bool still = now.isValid() && now == last;
        last = now;
        return still;
    };
    QTRY_VERIFY(settled());
    // The folder chosen, by its path: the model may stand a folder at a row in two nodes while
    // it reads the disk again.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    const auto chosen = [&]() {
        return QFileInfo(model->filePath(tree->currentIndex())).canonicalFilePath() == wanted;
    };
    for (int attempt = 0; attempt < 10 && !chosen(); ++attempt) {
        tree->scrollTo(index);
        const QPoint at = tree->visualRect(index).center();
        QWidget *top = tree->window();
        const int middle = QGuiApplication::primaryScreen()->geometry().center().y();
        top->move(top->x(), top->y() + middle - tree->viewport()->mapToGlobal(at).y());
        QTRY_COMPARE(QApplication::widgetAt(tree->viewport()->mapToGlobal(at)), tree->viewport());
        QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
        if (!QTest::qWaitFor(chosen, 2000))
            qDebug() << "The row moved before the press arrived";
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
    }
    QVERIFY2(chosen(), qPrintable(model->filePath(tree->currentIndex())));
}

} // namespace ResourceBankRig

#endif // RESOURCEBANKRIG_H
