// The four-spring colour table: the splash covers the build of the main
// window, then the window runs until it is closed.

#include <exception>
#include <future>
#include <memory>

#include "USplash.h"
#include "application_frame.h"
#include "color_table_window.h"
#include "jpeg_decoder.h"
#include "message_boxes.h"
#include "splash_picture.h"

int main(int argc, char **argv)
{
    // The picture decodes, and takes the form the window shows, on a thread
    // of its own while the application connects to the display and loads its
    // fonts (or here, after all, where no thread can be had).
    auto picture = std::async(std::launch::async | std::launch::deferred, [] {
        return tintgrid::SplashImage(tintgrid::DecodeJpeg(tintgrid::SplashPictureJpeg()));
    });
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix"),
                              {GRAVIX_PROGRAM_VERSION, GRAVIX_PROGRAM_DESCRIPTION});

    std::unique_ptr<QWidget> form;
    try {
        form = tintgrid::BuildBehindSplash(picture.get(),
                                           [] { return std::make_unique<tintgrid::TForm1>(); });
    } catch (const std::exception &e) {
        // Without its table the window cannot be built: say why and stop.
        gravix::showDefaultErrorBox(QString::fromLocal8Bit(e.what()));
        return 1;
    }
    form->show();
    return app.exec();
}
