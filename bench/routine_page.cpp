// The routine designer's page, through its real windows: "Training Cycle"
// pressed (a mouse click on the button) until the preview's page has been
// painted and flushed to the display, then "Save as PDF..." until the file is
// written. The save dialog is answered through the preview's services, with
// a file name in the folder given as the first argument; everything else runs
// as the user's click runs it, modal preview included. Run on a display with a
// window manager; prints one line of JSON in milliseconds. Under callgrind
// (--collect-atstart=no) the two spans are collected alone and dumped as
// "cycle-to-page" and "pdf-save".

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <valgrind/callgrind.h>
#include <chrono>
#include <cstdio>

#include "application_frame.h"
#include "page_view.h"
#include "preview_dialog.h"
#include "required_control.h"
#include "routine_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Watches the preview: when its viewport paints with a page in the document,
// the page is on screen once the window event around that paint is handled.
class BenchApplication : public gravix::GravixApplication {
public:
    using GravixApplication::GravixApplication;

    tsgxroutine::PageView *pageView = nullptr;
    bool pagePainted = false;
    Clock::time_point pageShown{};
    std::function<void()> onPageShown;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (pageView && event->type() == QEvent::Paint && receiver == pageView->viewport() &&
            pageView->pageCount() > 0)
            pagePainted = true;
        const bool result = GravixApplication::notify(receiver, event);
        if (pageView && pagePainted && pageShown == Clock::time_point{} && receiver->isWindowType()) {
            pageShown = Clock::now();
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT("cycle-to-page");
            if (onPageShown)
                QTimer::singleShot(0, this, onPageShown);
        }
        return result;
    }
};

}  // namespace

int main(int argc, char **argv)
{
    BenchApplication app(argc, argv, QStringLiteral("Tazmer Sports Gravix"), {"2.2", "Routine generator"});
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    const QString pdfPath = QDir(folder).filePath(QStringLiteral("bench-routine.pdf"));
    QFile::remove(pdfPath);

    Clock::time_point saveClicked{}, dialogBuilt{}, saved{};
    tsgxroutine::RoutineServices services;
    services.preview.runSaveDialog = [&](QFileDialog &dialog) {
        dialog.selectFile(pdfPath);
        dialogBuilt = Clock::now();
        CALLGRIND_TOGGLE_COLLECT;
        return true;
    };
    services.showPreview = [&](tsgxroutine::PreviewDialog &preview) {
        app.pageView = gravix::test::requiredControl<tsgxroutine::PageView>(preview, "pageView");
        app.onPageShown = [&] {
            saveClicked = Clock::now();
            QTest::mouseClick(gravix::test::requiredControl<QPushButton>(preview, "saveAsPdfButton"),
                              Qt::LeftButton);
            saved = Clock::now();
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT("pdf-save");
            preview.close();
        };
        preview.exec();
        app.pageView = nullptr;
    };
    tsgxroutine::RoutineWindow window(std::move(services));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("{\"ok\":false,\"error\":\"the main window was not exposed\"}\n");
        return 1;
    }
    // Let the window settle where the window manager puts it.
    QTest::qWait(300);

    QTimer::singleShot(20000, &app, [] { std::printf("{\"ok\":false,\"error\":\"timeout\"}\n"); std::exit(1); });
    const Clock::time_point pressed = Clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    QTest::mouseClick(gravix::test::requiredControl<QPushButton>(window, "trainingCycleButton"), Qt::LeftButton);
    const Clock::time_point closed = Clock::now();

    if (app.pageShown == Clock::time_point{} || saved == Clock::time_point{} || !QFileInfo(pdfPath).size()) {
        std::printf("{\"ok\":false,\"error\":\"no page or no PDF\"}\n");
        return 1;
    }
    std::printf("{\"ok\":true,\"cycle_to_page_ms\":%.3f,\"save_dialog_ms\":%.3f,\"pdf_save_ms\":%.3f,"
                "\"pdf_bytes\":%lld,\"closed_ms\":%.3f}\n",
                msBetween(pressed, app.pageShown), msBetween(saveClicked, dialogBuilt),
                msBetween(dialogBuilt, saved),
                QFileInfo(pdfPath).size(), msBetween(pressed, closed));
    QFile::remove(pdfPath);
    return 0;
}
