// The floor every start is measured against: a bare Qt Widgets program that
// shows one window with one label, built with the suite's compiler and flags.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(400, 300);
    QLabel label(QStringLiteral("A bare window with one label."), &window);
    label.move(20, 20);
    window.show();
    return app.exec();
}
