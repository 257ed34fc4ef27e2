// The four-spring colour table: the splash covers the build of the main
// window, then the window runs until it is closed.

#include <exception>
#include <future>
#include <memory>

#include "application_frame.h"
#include "color_table_window.h"
#include "jpeg_decoder.h"
#include "message_boxes.h"
#include "splash_picture.h"
#include "splash_screen.h"

int main(int argc, char **argv)
{
    // The picture decodes, and takes the form the window shows, on a thread
    // of its own while the application connects to the display and loads its
    // fonts (or here, after all, where no thread can be had).
    auto picture = std::async(std::launch::async | std::launch::deferred, [] {
        return tintgrid::splashImage(tintgrid::decodeJpeg(tintgrid::splashPictureJpeg()));
    });
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix"),
                              {GRAVIX_PROGRAM_VERSION, GRAVIX_PROGRAM_DESCRIPTION});

    std::unique_ptr<QWidget> window;
    try {
        window = tintgrid::buildBehindSplash(picture.get(),
                                             [] { return std::make_unique<tintgrid::ColorTableWindow>(); });
    } catch (const std::exception &e) {
        // Without its table the window cannot be built: say why and stop.
        gravix::showDefaultErrorBox(QString::fromLocal8Bit(e.what()));
        return 1;
    }
    window->show();
    return app.exec();
}
