#include "screen_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace gravix {

void CentreOnScreen(QWidget *window)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

namespace {

class FirstShowCentring : public QObject {
public:
    explicit FirstShowCentring(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            CentreOnScreen(window);
        } else if (event->type() == QEvent::Paint && shown_) {
            window->removeEventFilter(this);
            if (window->frameGeometry().size() != window->size())
                CentreOnScreen(window);
            deleteLater();
        }
        return false;
    }

private:
    bool shown_ = false;
};

}  // namespace

void CentreOnFirstShow(QWidget *window) { new FirstShowCentring(window); }

}  // namespace gravix
