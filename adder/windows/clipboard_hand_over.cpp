#include "clipboard_hand_over.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

#include <QtGui/qguiapplication_platform.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "clipboard_at_exit.h"
#include "clipboard_keeper.h"

extern char **environ;

namespace tsgxadd {

namespace {

// How long the program waits for the keeper to take the clipboard before it
// exits anyway (and the text is gone, as before).
constexpr int kKeeperStartMs = 5000;

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A clipboard manager announces itself by owning CLIPBOARD_MANAGER.
bool clipboardManagerRunning()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    static const char kName[] = "CLIPBOARD_MANAGER";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr);
    const xcb_atom_t manager = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    // Nobody ever named the atom: nobody can own it.
    if (manager == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, manager), nullptr);
    const bool running = owner && owner->owner != XCB_NONE;
    std::free(owner);
    return running;
}

ClipboardFacts currentFacts()
{
    // A copy made elsewhere just before the exit may still wait in the queue.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    ClipboardFacts facts;
    facts.onX11 = onX11();
    QClipboard *clipboard = QGuiApplication::clipboard();
    facts.ownsClipboard = clipboard && clipboard->ownsClipboard();
    if (!facts.onX11 || !facts.ownsClipboard)
        return facts;
    if (const QMimeData *data = clipboard->mimeData(QClipboard::Clipboard); data && data->hasText())
        facts.text = data->text().toStdString();
    facts.clipboardManagerRunning = clipboardManagerRunning();
    return facts;
}

// The keeper keeps the program's error output when it is a file or a
// terminal, so whatever it reports lands beside the program's own; a pipe
// is not held open after the program has ended (a reader would wait on it).
bool errorOutputIsPipe()
{
    struct stat st {};
    return ::fstat(STDERR_FILENO, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
}

// Starts this program as the keeper in a session of its own, the text on
// its standard input; returns its pid, or -1.
pid_t startKeeper(const std::string &text)
{
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    int textPipe[2];
    if (::pipe2(textPipe, O_CLOEXEC) != 0)
        return -1;

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_adddup2(&files, textPipe[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (errorOutputIsPipe())
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Nothing else of the program's (its display and bus connections) stays
    // open in the keeper.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    // Its own session: the terminal's hang-up and Ctrl+C are the program's,
    // not the keeper's. Signals start from their defaults, none blocked.
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGHUP, SIGINT, SIGTERM, SIGCHLD})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(kKeepClipboardArgument), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &files, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    ::close(textPipe[0]);
    if (failed != 0) {
        ::close(textPipe[1]);
        return -1;
    }
    // A total fits the pipe's buffer many times over; the keeper reads to
    // the end, which closing the pipe marks.
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(textPipe[1], text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += std::size_t(n);
    }
    ::close(textPipe[1]);
    return pid;
}

// True when the keeper has ended already (it could not take the clipboard).
bool keeperEnded(pid_t keeper)
{
    int status = 0;
    return ::waitpid(keeper, &status, WNOHANG) == keeper;
}

void startKeeperAndWait(const std::string &text)
{
    const pid_t keeper = startKeeper(text);
    if (keeper < 0) {
        std::fputs("Cannot start the clipboard keeper.\n", stderr);
        return;
    }
    // The keeper has the text once it took the clipboard from us; exiting
    // before that would leave a moment with nothing to paste.
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QDeadlineTimer deadline(kKeeperStartMs);
    while (clipboard->ownsClipboard()) {
        if (keeperEnded(keeper) || deadline.hasExpired()) {
            std::fputs("The clipboard keeper did not take the copied text.\n", stderr);
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(10);
    }
}

}  // namespace

void keepCopiedTextAfterExit()
{
    const ClipboardFacts facts = currentFacts();
    switch (planClipboardAtExit(facts)) {
    case ClipboardAtExit::KeeperHoldsIt:
        startKeeperAndWait(facts.text);
        break;
    case ClipboardAtExit::ManagerSavesIt:
        // QXcbClipboard asks the manager to save its targets (SAVE_TARGETS)
        // as the application is destroyed, and serves it meanwhile.
    case ClipboardAtExit::LeaveAlone:
        break;
    }
}

}  // namespace tsgxadd
