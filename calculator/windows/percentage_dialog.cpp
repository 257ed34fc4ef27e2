/*
 * Builds the percentages dialog with private widgets: a borderless, read-only, unfocusable
 * plain-text box sized to show its lines without scrolling, and an OK button that accepts. The
 * caller fills the box through setLines, which replaces whatever it showed before.
 */
#include "percentage_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "colors.h"
#include "button_keys.h"
#include "form_kit.h"
#include "qt_text.h"

namespace tsgxcalc {

namespace {

constexpr gravix::BgrColor kDialogColor = 0x00DCDCDC;
constexpr QSize kClient(134, 224);
// One pixel around the text, so the thirteen lines fit without scrolling.
constexpr int kMemoMargin = 1;

}  // namespace

PercentageDialog::PercentageDialog(QWidget *owner) : QDialog(owner)
{
    gravix::setUpFixedDialog(this, "percentageDialog", QStringLiteral("Percentages"), kClient,
                             kDialogColor, {.face = QStringLiteral("Trebuchet MS"), .pixels = 11});

    percentageLines_ = new QPlainTextEdit(this);
    percentageLines_->setObjectName(QStringLiteral("percentageLines"));
    percentageLines_->setAccessibleName(QStringLiteral("Percentages"));
    percentageLines_->setAccessibleDescription(QStringLiteral("40 to 160 percent of the tension in hand, one line each"));
    percentageLines_->setGeometry(6, 8, 122, 185);
    percentageLines_->setFrameShape(QFrame::NoFrame);
    percentageLines_->setReadOnly(true);
    // NoFocus keeps the box out of the Tab order, so the keyboard goes straight to OK and the text
    // cannot be selected by keys.
    percentageLines_->setFocusPolicy(Qt::NoFocus);
    percentageLines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    percentageLines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    percentageLines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    percentageLines_->document()->setDocumentMargin(kMemoMargin);
    gravix::applyLook(percentageLines_, {.face = QStringLiteral("Lucida Sans"), .pixels = 11, .text = gravix::kNavy});
    // The base colour matches the dialog, so the frameless box blends into the background.
    gravix::setBaseColor(percentageLines_, kDialogColor);

    okButton_ = gravix::makeButton(this, "okButton", {29, 199, 75, 21}, QStringLiteral("OK"));
    okButton_->setDefault(true);
    gravix::enterPressesWhenFocused(okButton_);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

// The box is cleared first, so a repeated call replaces the lines rather than adding to them, and
// an empty vector leaves it blank. Each string becomes one line, because appendPlainText starts a
// new paragraph. With no wrap and no scroll bars, text beyond the box's width or height is simply
// not seen.
void PercentageDialog::setLines(const std::vector<std::string> &lines)
{
    percentageLines_->clear();
    for (const auto &line : lines)
        percentageLines_->appendPlainText(gravix::toQString(line));
}

}  // namespace tsgxcalc
