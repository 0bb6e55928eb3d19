// The least that a Qt program with a main window does: what the suite's start-up is measured against.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&File");
    window.statusBar()->showMessage("Ready");
    window.showMaximized();
    return QApplication::exec();
}
