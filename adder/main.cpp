#include "adder_window.h"
#include "application_frame.h"

int main(int argc, char **argv)
{
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix Adding Machine"),
                                  {GRAVIX_PROGRAM_VERSION, GRAVIX_PROGRAM_DESCRIPTION});
    tsgxadd::AdderWindow window;
    window.show();
    return app.exec();
}
