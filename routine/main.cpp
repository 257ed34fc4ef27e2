/*
 * Creates the application with its name and version data, shows the routine window and runs the
 * event loop.
 */
#include "routine_window.h"
#include "application_frame.h"

int main(int argc, char **argv)
{
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix"),
                                  {GRAVIX_PROGRAM_VERSION, GRAVIX_PROGRAM_DESCRIPTION});
    tsgxroutine::RoutineWindow window;
    window.show();
    return app.exec();
}
