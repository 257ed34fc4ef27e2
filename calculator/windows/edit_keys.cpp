#include "edit_keys.h"

#include <QKeyEvent>

#include "editing_keys.h"
#include "typed_key.h"

namespace tsgxcalc {

namespace {

bool refused(char16_t typed) { return gravix::DigitKeyPress(typed) == gravix::kRefusedChar; }

}  // namespace

bool RefusesKeyPress(const QKeyEvent &event)
{
    const int key = event.key();
    if (event.modifiers() & Qt::ControlModifier) {
        // Only Ctrl+H types a character the edit takes: Backspace's.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return refused(char16_t(key - Qt::Key_A + 1));
        return false;  // word moves, Ctrl+Insert and the like
    }
    if (gravix::isEditingKey(key))
        return false;
    // A key held with Alt is an accelerator or nothing: it types no character.
    if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return !event.text().isEmpty();
    for (const QChar typed : event.text())
        if (refused(typed.unicode()))
            return true;
    return false;
}

}  // namespace tsgxcalc
