#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>

#include <memory>

namespace Ui {
class MainWindow;
}

// The program's one top-level window and the owner of the board's machinery.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QString windowBaseTitle() const { return baseTitle; }

public slots:
    void showDesktopMode();

private:
    std::unique_ptr<Ui::MainWindow> ui;
    QString baseTitle;
    bool constructing = true;
    bool firstShowPending = true;
    QElapsedTimer startTime;
};

#endif // MAINWINDOW_H
