#include "toggle_group.h"

#include <QTimer>

namespace tsgxcalc {

ToggleGroup::ToggleGroup(QObject *parent) : QButtonGroup(parent)
{
    connect(this, &QButtonGroup::idClicked, this, [this](int id) {
        toggledWithoutClick_ = -1;
        emit chosen(id);
    });
    // A click toggles the button and then reports the click in the same
    // call; a toggle still unclaimed once control returns came without one.
    connect(this, &QButtonGroup::idToggled, this, [this](int id, bool down) {
        if (!down)
            return;
        toggledWithoutClick_ = id;
        QTimer::singleShot(0, this, [this, id] {
            if (toggledWithoutClick_ == id) {
                toggledWithoutClick_ = -1;
                emit chosen(id);
            }
        });
    });
}

}  // namespace tsgxcalc
