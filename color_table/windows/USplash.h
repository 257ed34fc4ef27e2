#pragma once
// The borderless picture shown while the main window is being built.

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "jpeg_decoder.h"

namespace tintgrid {

class TSplashForm : public QWidget {
    Q_OBJECT
public:
    // A picture that does not decode leaves the window empty, never fails.
    explicit TSplashForm(std::span<const std::uint8_t> jpeg, QWidget *parent = nullptr);
    // The picture decoded beforehand; none leaves the window empty.
    explicit TSplashForm(const std::optional<RgbPicture> &picture, QWidget *parent = nullptr);
    // The picture made ready by SplashImage; a null image leaves the window empty.
    explicit TSplashForm(const QImage &picture, QWidget *parent = nullptr);

    // Shows the window and paints it before returning, so it is on screen
    // while the caller goes on working without an event loop.
    void ShowAndPaint();

    bool hasPicture() const { return hasPicture_; }

    QLabel *splash = nullptr;

private:
    bool hasPicture_ = false;
};

// A decoded picture as the splash window shows it (none gives a null image).
// Needs no application object, so it can run on a thread of its own.
QImage SplashImage(const std::optional<RgbPicture> &picture);

// Shows the splash over the build of the main window: hidden and freed
// afterwards, also when building throws (the exception then goes on).
std::unique_ptr<QWidget> BuildBehindSplash(std::span<const std::uint8_t> jpeg,
                                           const std::function<std::unique_ptr<QWidget>()> &build);
std::unique_ptr<QWidget> BuildBehindSplash(const QImage &picture,
                                           const std::function<std::unique_ptr<QWidget>()> &build);

}  // namespace tintgrid
