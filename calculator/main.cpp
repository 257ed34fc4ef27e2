/*
 * Starts the calculator: the application with its name, version and description, the default help
 * file set, then the window shown and the event loop run.
 */
#include "application_frame.h"
#include "calculator_window.h"
#include "help_window.h"

int main(int argc, char *argv[])
{
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix Calculator"),
                              {GRAVIX_PROGRAM_VERSION, GRAVIX_PROGRAM_DESCRIPTION});
    tsgxcalc::setHelpFile(tsgxcalc::defaultHelpFile());
    tsgxcalc::CalculatorWindow window;
    window.show();
    return app.exec();
}
