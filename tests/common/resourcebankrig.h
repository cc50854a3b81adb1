#ifndef RESOURCEBANKRIG_H
#define RESOURCEBANKRIG_H

#include "resourcebank/resourcebankdialog.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QPersistentModelIndex>
#include <QScreen>
#include <QTest>
#include <QTreeView>

// What the main-window tests of the resource bank share: a folder of its tree chosen with the
// pointer, as a teacher taps it.
namespace ResourceBankRig {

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
    for (int attempt = 0; attempt < 5 && tree->currentIndex() != index; ++attempt) {
        tree->scrollTo(index);
        const QPoint at = tree->visualRect(index).center();
        QWidget *top = tree->window();
        const int middle = QGuiApplication::primaryScreen()->geometry().center().y();
        top->move(top->x(), top->y() + middle - tree->viewport()->mapToGlobal(at).y());
        QTRY_COMPARE(QApplication::widgetAt(tree->viewport()->mapToGlobal(at)), tree->viewport());
        QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
        if (!QTest::qWaitFor([&]() { return tree->currentIndex() == index; }, 2000))
            qDebug() << "The row moved before the press arrived";
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(tree->currentIndex(), QModelIndex(index));
}

} // namespace ResourceBankRig

#endif // RESOURCEBANKRIG_H
