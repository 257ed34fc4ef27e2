#include "edit_keys.h"

#include <QKeyEvent>

#include "typed_key.h"

namespace tsgxcalc {

namespace {

bool refused(char16_t typed) { return gravix::DigitKeyPress(typed) == gravix::kRefusedChar; }

}  // namespace

bool IsEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Menu:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return key >= Qt::Key_F1 && key <= Qt::Key_F35;
    }
}

bool RefusesKeyPress(const QKeyEvent &event)
{
    const int key = event.key();
    if (event.modifiers() & Qt::ControlModifier) {
        // Only Ctrl+H types a character the edit takes: Backspace's.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return refused(char16_t(key - Qt::Key_A + 1));
        return false;  // word moves, Ctrl+Insert and the like
    }
    if (IsEditingKey(key))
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
