// The colour table's start, step by step, with the program's own window
// classes: the application (the splash picture decoding beside it), the
// splash (what is left of the decode, the window, then show and paint), the
// bar table, the controls of the main window, the splash going away, and the
// main window's first paint after it is shown. Run on a display with a window
// manager; prints one line of JSON with each step in milliseconds.

#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>

#include "application_frame.h"
#include "bar_table.h"
#include "color_table_window.h"
#include "jpeg_decoder.h"
#include "splash_picture.h"
#include "splash_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Notes when the main window's first expose arrives and when the window event
// that painted it has been handled (its frame then is flushed to the display).
class BenchApplication : public gravix::GravixApplication {
public:
    using GravixApplication::GravixApplication;

    QWidget *window = nullptr;
    Clock::time_point exposed{};
    Clock::time_point painted{};
    bool windowPainted = false;
    bool done = false;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool toWindow = window && receiver == window->windowHandle();
        if (toWindow && event->type() == QEvent::Expose && exposed == Clock::time_point{})
            exposed = Clock::now();
        if (window && receiver == window && event->type() == QEvent::Paint)
            windowPainted = true;
        const bool result = GravixApplication::notify(receiver, event);
        if (toWindow && windowPainted && !done) {
            painted = Clock::now();
            done = true;
            QTimer::singleShot(0, this, &QCoreApplication::quit);
        }
        return result;
    }
};

}  // namespace

int main(int argc, char **argv)
{
    const Clock::time_point start = Clock::now();
    // As the program does: the picture decodes while the application starts.
    auto picture = std::async(std::launch::async | std::launch::deferred, [] {
        return tintgrid::splashImage(tintgrid::decodeJpeg(tintgrid::splashPictureJpeg()));
    });
    BenchApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix"),
                         {"2.2", "Four-spring color table"});
    const Clock::time_point appMade = Clock::now();

    auto splash = std::make_unique<tintgrid::SplashScreen>(picture.get());
    const Clock::time_point splashMade = Clock::now();
    splash->showAndPaint();
    const Clock::time_point splashShown = Clock::now();

    // The table alone, as the window builds it first; then the window, whose
    // construction builds the table again before it makes its controls.
    const tintgrid::BarTable first = tintgrid::buildBarTable();
    const Clock::time_point tableBuilt = Clock::now();
    auto window = std::make_unique<tintgrid::ColorTableWindow>();
    const Clock::time_point windowMade = Clock::now();
    const tintgrid::BarTable again = tintgrid::buildBarTable();
    if (first.entry(1).inner != again.entry(1).inner)
        return 2;
    const Clock::time_point tableAgain = Clock::now();

    splash->hide();
    splash.reset();
    const Clock::time_point splashGone = Clock::now();

    app.window = window.get();
    window->show();
    const Clock::time_point shown = Clock::now();
    QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    app.exec();
    if (!app.done) {
        std::printf("{\"ok\":false,\"error\":\"the main window was not painted\"}\n");
        return 1;
    }

    // Control creation: the window's construction less its own table build.
    const double tableWarm = Ms(windowMade, tableAgain);
    std::printf("{\"ok\":true,\"app_ms\":%.3f,\"splash_decode_ms\":%.3f,\"splash_show_ms\":%.3f,"
                "\"table_ms\":%.3f,\"controls_ms\":%.3f,\"splash_hide_ms\":%.3f,"
                "\"show_to_exposed_ms\":%.3f,\"first_paint_ms\":%.3f,\"total_ms\":%.3f}\n",
                Ms(start, appMade), Ms(appMade, splashMade), Ms(splashMade, splashShown),
                Ms(splashShown, tableBuilt), Ms(tableBuilt, windowMade) - tableWarm,
                Ms(tableAgain, splashGone), Ms(shown, app.exposed), Ms(app.exposed, app.painted),
                Ms(start, app.painted));
    return 0;
}
