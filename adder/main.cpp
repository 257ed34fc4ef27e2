#include <cstring>

#include "adder_window.h"
#include "application_frame.h"
#include "clipboard_hand_over.h"
#include "clipboard_keeper.h"

int main(int argc, char **argv)
{
    // Started again by itself at exit to keep a copied total on the clipboard.
    if (argc == 2 && std::strcmp(argv[1], tsgxadd::kKeepClipboardArgument) == 0)
        return tsgxadd::runClipboardKeeper();

    gravix::GravixApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix Adding Machine"),
                                  {GRAVIX_PROGRAM_VERSION, GRAVIX_PROGRAM_DESCRIPTION});
    tsgxadd::AdderWindow window;
    window.show();
    const int code = app.exec();
    tsgxadd::keepCopiedTextAfterExit();
    return code;
}
