#pragma once
// The small box a whole number of pounds is typed into (the calculator's
// wanted tension, the routine designer's estimated maximum): centred text,
// and of the keys that type characters only the digits and Backspace get
// through (typed_key.h).
//
// Keys are judged by their key code, not by the text they carry
// (isEditingKey): navigation and editing keys work as in any edit box.
// Control+letter types that letter's control character (Ctrl+V is 22) and is
// refused with the rest; only Ctrl+H types one the box takes, Backspace's. A
// key held with Alt types nothing. Pasting (Shift+Insert, the context menu) is
// no typing and is not filtered, up to the box's length limit; a paste cut
// short there keeps whole characters, never the first half of one that takes
// two UTF-16 units.

#include <QLineEdit>

namespace gravix {

class NumericEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace gravix
