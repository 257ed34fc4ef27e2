#pragma once
// A single-line edit whose text is aligned left, right or centred.

#include <QLineEdit>

namespace gravix {

class TAlignEdit : public QLineEdit {
    Q_OBJECT
public:
    enum TAlignment : unsigned char { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)

    explicit TAlignEdit(QWidget *parent = nullptr);

    TAlignment Alignment() const { return alignment_; }
    // A new value takes effect at once and keeps the text; the same value does nothing.
    void SetAlignment(TAlignment alignment);

private:
    TAlignment alignment_ = taLeftJustify;
};

}  // namespace gravix
