/*
 * Builds the percentages dialog: a read-only, unfocusable, borderless plain-text box with no
 * scroll bars and no wrapping, coloured like the dialog, and an OK button that accepts. PercMemo
 * is public and the constructor leaves it empty, so whoever shows the dialog writes its lines.
 */
#include "form_percentage.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "colors.h"
#include "form_kit.h"

namespace tsgxcalc {

namespace {

constexpr gravix::BgrColor kDialogColor = 0x00DCDCDC;
constexpr QSize kClient(134, 224);
// One pixel around the text, so the thirteen lines fit without scrolling.
constexpr int kMemoMargin = 1;

}  // namespace

TFormPercentage::TFormPercentage(QWidget *owner) : QDialog(owner)
{
    gravix::setUpFixedDialog(this, "FormPercentage", QStringLiteral("Percentages"), kClient,
                             kDialogColor, {.face = QStringLiteral("Trebuchet MS"), .pixels = 11});

    PercMemo = new QPlainTextEdit(this);
    PercMemo->setObjectName(QStringLiteral("PercMemo"));
    PercMemo->setAccessibleName(QStringLiteral("Percentages"));
    PercMemo->setAccessibleDescription(QStringLiteral("40 to 160 percent of the tension in hand, one line each"));
    PercMemo->setGeometry(6, 8, 122, 185);
    PercMemo->setFrameShape(QFrame::NoFrame);
    PercMemo->setReadOnly(true);
    // With no focus policy the box never takes keyboard focus, so Tab lands on OK and the text
    // cannot be reached by keys.
    PercMemo->setFocusPolicy(Qt::NoFocus);
    PercMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PercMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PercMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    PercMemo->document()->setDocumentMargin(kMemoMargin);
    gravix::applyLook(PercMemo, {.face = QStringLiteral("Lucida Sans"), .pixels = 11, .text = gravix::kNavy});
    // Giving the box the dialog's own colour lets the frameless text sit on the dialog's
    // background with no visible edge.
    gravix::setBaseColor(PercMemo, kDialogColor);

    BitBtn1 = gravix::makeButton(this, "BitBtn1", {29, 199, 75, 21}, QStringLiteral("OK"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tsgxcalc
