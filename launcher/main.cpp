// tsgxlaunch: a small tinted window that starts the four gripper tools.

#include "application_frame.h"
#include "pasTranslucent.h"

int main(int argc, char **argv)
{
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix"));
    app.setOrganizationName(QStringLiteral("Tazmer Sports"));
    app.setApplicationVersion(QStringLiteral("2.0.0.0"));
    tsgxlaunch::TfrmTranslucent form;  // shows itself once its first snapshot is taken
    return app.exec();
}
