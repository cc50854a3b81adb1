#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

class BDocumentManager;
class GraphicsView;
class ViewController;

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
    GraphicsView *boardView() const { return view; }
    BDocumentManager *documents() const { return documentManager; }

public slots:
    void showDesktopMode();

private:
    void buildBoard();

    std::unique_ptr<Ui::MainWindow> ui;
    QPointer<ViewController> controller;
    BDocumentManager *documentManager = nullptr;
    GraphicsView *view = nullptr;
    QString baseTitle;
    bool constructing = true;
    bool firstShowPending = true;
    QElapsedTimer startTime;
};

#endif // MAINWINDOW_H
