#include "U_routine.h"
#include "application_frame.h"

int main(int argc, char **argv)
{
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tazmer Sports"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.2"));
    tsgxroutine::TForm1 form;
    form.show();
    return app.exec();
}
