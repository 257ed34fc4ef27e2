#pragma once
// The borderless picture shown while the main window is being built.

#include <QImage>
#include <QSplashScreen>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "jpeg_decoder.h"

namespace tintgrid {

// Qt's splash screen, made from the stored picture, that is on screen once
// shown: the program builds its window with no event loop running.
class SplashScreen : public QSplashScreen {
    Q_OBJECT
public:
    // A picture that does not decode leaves the window empty, never fails.
    explicit SplashScreen(std::span<const std::uint8_t> jpeg);
    // The picture decoded beforehand; none leaves the window empty.
    explicit SplashScreen(const std::optional<RgbPicture> &picture);
    // The picture made ready by splashImage; a null image leaves the window empty.
    explicit SplashScreen(const QImage &picture);

    // Shows the window and paints it before returning, so it is on screen
    // while the caller goes on working without an event loop.
    void showAndPaint();

    bool hasPicture() const { return !pixmap().isNull(); }
};

// A decoded picture as the splash window shows it (none gives a null image).
// Needs no application object, so it can run on a thread of its own.
QImage splashImage(const std::optional<RgbPicture> &picture);

// Shows the splash over the build of the main window: hidden and freed
// afterwards, also when building throws (the exception then goes on).
std::unique_ptr<QWidget> buildBehindSplash(std::span<const std::uint8_t> jpeg,
                                           const std::function<std::unique_ptr<QWidget>()> &build);
std::unique_ptr<QWidget> buildBehindSplash(const QImage &picture,
                                           const std::function<std::unique_ptr<QWidget>()> &build);

}  // namespace tintgrid
