// The four-spring colour table: the splash covers the build of the main
// window, then the window runs until it is closed.

#include <exception>
#include <memory>

#include "USplash.h"
#include "color_table_window.h"
#include "application_frame.h"
#include "message_boxes.h"
#include "splash_picture.h"

int main(int argc, char **argv)
{
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix"),
                              {GRAVIX_PROGRAM_VERSION, GRAVIX_PROGRAM_DESCRIPTION});

    std::unique_ptr<QWidget> form;
    try {
        form = tintgrid::BuildBehindSplash(tintgrid::SplashPictureJpeg(),
                                           [] { return std::make_unique<tintgrid::TForm1>(); });
    } catch (const std::exception &e) {
        // Without its table the window cannot be built: say why and stop.
        gravix::ShowDefaultErrorBox(QString::fromLocal8Bit(e.what()));
        return 1;
    }
    form->show();
    return app.exec();
}
