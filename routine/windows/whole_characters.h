#pragma once
// Keeps an edit box's text made of whole characters: a paste cut short at the
// box's length limit can end in the first half of a character that takes two
// UTF-16 units (an emoji, say); that half is dropped instead of kept.

#include <QValidator>

namespace tsgxroutine {

class WholeCharacters : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

}  // namespace tsgxroutine
