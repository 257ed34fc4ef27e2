/*
 * Maps the three alignments onto Qt's horizontal flags, always vertically centred; the stored
 * value starts as left, matching the constructor.
 */
#include "AlignEdit.h"

namespace gravix {

TAlignEdit::TAlignEdit(QWidget *parent) : QLineEdit(parent)
{
    QLineEdit::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TAlignEdit::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == taRightJustify)
        horizontal = Qt::AlignRight;
    else if (alignment == taCenter)
        horizontal = Qt::AlignHCenter;
    QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
}

}  // namespace gravix
