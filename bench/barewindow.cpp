// The yardstick of bench_startup: a bare Qt widget window, started and shown full screen as
// the program's main window is, with nothing else to do.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.showFullScreen();
    return QApplication::exec();
}
