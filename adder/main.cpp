#include "Form1.h"
#include "application_frame.h"

int main(int argc, char **argv)
{
    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix Adding Machine"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tazmer Sports"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.2"));
    tsgxadd::TForm1 form;
    form.show();
    return app.exec();
}
