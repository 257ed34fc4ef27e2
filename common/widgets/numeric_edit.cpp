#include "numeric_edit.h"

#include <QKeyEvent>
#include <QValidator>

#include "editing_keys.h"
#include "typed_key.h"

namespace gravix {

namespace {

// Drops the lone half of a surrogate pair that a paste cut short at the
// length limit leaves at the end; every text is acceptable once whole.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        for (qsizetype i = 0; i < input.size();) {
            const bool pair =
                input.at(i).isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
            if (pair) {
                i += 2;
            } else if (input.at(i).isSurrogate()) {
                input.remove(i, 1);
                if (pos > i)
                    --pos;
            } else {
                ++i;
            }
        }
        return Acceptable;
    }
};

bool refusesKeyPress(const QKeyEvent &event)
{
    const int key = event.key();
    if (event.modifiers() & Qt::ControlModifier) {
        // Only Ctrl+H types a character the box takes: Backspace's.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return !isDigitOrBackspace(char16_t(key - Qt::Key_A + 1));
        return false;  // word moves, Ctrl+Insert and the like
    }
    if (isEditingKey(key))
        return false;
    // A key held with Alt is an accelerator or nothing: it types no character.
    if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return !event.text().isEmpty();
    for (const QChar typed : event.text())
        if (!isDigitOrBackspace(typed.unicode()))
            return true;
    return false;
}

}  // namespace

NumericEdit::NumericEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setValidator(new WholeCharacters(this));
}

void NumericEdit::keyPressEvent(QKeyEvent *event)
{
    if (refusesKeyPress(*event)) {
        event->accept();  // the box never sees it, nor does the window
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace gravix
