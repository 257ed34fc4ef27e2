#include "U_routine.h"
#include "application_frame.h"

int main(int argc, char **argv)
{
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix"),
                              {GRAVIX_PROGRAM_VERSION, GRAVIX_PROGRAM_DESCRIPTION});
    tsgxroutine::TForm1 form;
    form.show();
    return app.exec();
}
