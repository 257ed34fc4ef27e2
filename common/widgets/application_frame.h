#pragma once
// What every tool starts with: the application title, the font substitutions,
// one style, and an error that escapes a handler shown in the default error
// box instead of ending the program.

#include <QApplication>
#include <QString>

namespace gravix {

// A program's version and description, declared once in its CMakeLists and
// handed in by its main() as GRAVIX_PROGRAM_VERSION and GRAVIX_PROGRAM_DESCRIPTION.
struct ProgramIdentity {
    const char *version = "";
    const char *description = "";
};

class GravixApplication : public QApplication {
public:
    GravixApplication(int &argc, char **argv, const QString &title,
                      const ProgramIdentity &identity = {});

    // Qt cannot carry an exception across its event loop; it stops here.
    bool notify(QObject *receiver, QEvent *event) override;
};

// The task-bar text and the default error box's caption.
QString applicationTitle();
void setApplicationTitle(const QString &title);

// The description the program was built with; empty in tests.
QString programDescription();

// The user's decimal separator as the number texts take it.
char decimalSeparator();

}  // namespace gravix
