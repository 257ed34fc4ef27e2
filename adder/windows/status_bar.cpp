#include "status_bar.h"

#include <QLabel>

namespace tsgxadd {

TStatusBar::TStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("SimpleText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setContentsMargins(2, 0, 0, 0);
    // A label is the accessible way to read the text; a temporary message
    // would be painted by the bar and invisible to screen readers.
    addWidget(text_, 1);
}

QString TStatusBar::SimpleText() const { return text_->text(); }

void TStatusBar::SetSimpleText(const QString &text) { text_->setText(text); }

}  // namespace tsgxadd
