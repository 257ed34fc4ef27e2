#pragma once
// Stand-ins for the launcher's platform layers, a clock the test moves on
// itself, and fake programs that record being started.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

#include "program_starter.h"
#include "screen_grabber.h"
#include "size_move_watcher.h"

namespace tsgxlaunch::testing {

// Hands out a picture of one colour and notes each request.
struct FakeGrabber : ScreenGrabber {
    struct Request {
        QRect rect;
        bool windowVisible;
        bool eventLoopRan;  // whether anything waited for events before the snapshot
    };
    QColor colour = QColor(20, 20, 20);
    bool canGrab = true;      // whether grab gives a picture
    bool capturable = true;   // whether the desktop lets it try at all
    QWidget *window = nullptr;  // to note whether it was hidden when asked
    const bool *eventLoopRan = nullptr;
    QList<Request> *requests;

    explicit FakeGrabber(QList<Request> *log) : requests(log) {}
    bool canCapture() const override { return capturable; }
    QImage grab(const QRect &rect) override
    {
        requests->append({rect, window && window->isVisible(), eventLoopRan && *eventLoopRan});
        if (!canGrab)
            return {};
        QImage image(rect.size(), QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
};

// Time that passes only when the test says so, ticking on the way as the
// real clock would: no slow machine can make a quiet time run out early.
struct FakeClock : WatcherClock {
    qint64 now = 0;
    qint64 nextTick = 0;
    int interval = 0;
    std::function<void()> tick;

    qint64 nowMs() const override { return now; }
    void startTicks(int intervalMs, std::function<void()> onTick) override
    {
        interval = intervalMs;
        nextTick = now + intervalMs;
        tick = std::move(onTick);
    }
    // Lets ms pass, with every tick that falls due on the way.
    void advance(int ms)
    {
        const qint64 end = now + ms;
        while (tick && nextTick <= end) {
            now = nextTick;
            nextTick += interval;
            tick();
        }
        now = end;
    }
};

// Notes every program it is asked to start and starts nothing.
struct RecordingStarter : ProgramStarter {
    QStringList *started;
    explicit RecordingStarter(QStringList *log) : started(log) {}
    bool start(const QString &program) override
    {
        started->append(program);
        return true;
    }
};

// An executable shell script that appends its own path to `record` each time it runs.
inline bool writeRecordingProgram(const QString &path, const QString &record)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("#!/bin/sh\necho \"$0\" >> '%1'\n").arg(record).toUtf8());
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

inline QStringList recordedStarts(const QString &record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace tsgxlaunch::testing
