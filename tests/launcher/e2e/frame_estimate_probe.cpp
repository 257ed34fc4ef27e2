// Asks the window manager for the frame of a window like the launcher's, as
// the launcher does before it first shows itself, and prints the answer and
// how long the asking took:
//   frame <left> <top> <right> <bottom>   (or: frame none)
//   ms <milliseconds>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "x11_desktop.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const Qt::WindowFlags flags =
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    QElapsedTimer clock;
    clock.start();
    const auto frame = gravix::estimateFrameExtents(flags);
    const qint64 ms = clock.elapsed();
    if (frame)
        std::printf("frame %d %d %d %d\n", frame->left(), frame->top(), frame->right(), frame->bottom());
    else
        std::printf("frame none\n");
    std::printf("ms %lld\n", static_cast<long long>(ms));
    return 0;
}
