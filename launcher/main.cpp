// tsgxlaunch: a small tinted window that starts the four gripper tools.

#include "application_frame.h"
#include "launcher_window.h"

int main(int argc, char **argv)
{
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix"),
                                  {GRAVIX_PROGRAM_VERSION, GRAVIX_PROGRAM_DESCRIPTION});
    tsgxlaunch::LauncherWindow window;
    window.show();  // takes the first picture of the screen behind it, then shows
    return app.exec();
}
