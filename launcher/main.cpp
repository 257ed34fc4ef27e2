// tsgxlaunch: a small tinted window that starts the four gripper tools.

#include "application_frame.h"
#include "pasTranslucent.h"

int main(int argc, char **argv)
{
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix"),
                              {GRAVIX_PROGRAM_VERSION, GRAVIX_PROGRAM_DESCRIPTION});
    tsgxlaunch::TfrmTranslucent form;  // shows itself once its first snapshot is taken
    return app.exec();
}
