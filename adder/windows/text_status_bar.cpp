#include "text_status_bar.h"

#include <QLabel>

namespace tsgxadd {

TextStatusBar::TextStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("statusText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setContentsMargins(2, 0, 0, 0);
    // A label is the accessible way to read the text; a temporary message
    // would be painted by the bar and invisible to screen readers.
    addWidget(text_, 1);
}

QString TextStatusBar::text() const { return text_->text(); }

void TextStatusBar::setText(const QString &text) { text_->setText(text); }

}  // namespace tsgxadd
