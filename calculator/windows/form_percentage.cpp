#include "form_percentage.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "colors.h"
#include "font_substitutions.h"
#include "qt_colors.h"

namespace tsgxcalc {

namespace {
constexpr gravix::BgrColor kDialogColor = 0x00DCDCDC;
}

TFormPercentage::TFormPercentage(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormPercentage"));
    setWindowTitle(QStringLiteral("Percentages"));
    setFixedSize(134, 224);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, gravix::ToQColor(kDialogColor));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(gravix::PixelFont(QStringLiteral("Trebuchet MS"), 11));

    PercMemo = new QPlainTextEdit(this);
    PercMemo->setObjectName(QStringLiteral("PercMemo"));
    PercMemo->setAccessibleName(QStringLiteral("Percentages"));
    PercMemo->setGeometry(6, 8, 122, 185);
    PercMemo->setFrameShape(QFrame::NoFrame);
    PercMemo->setReadOnly(true);
    PercMemo->setFocusPolicy(Qt::NoFocus);
    PercMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PercMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PercMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    PercMemo->setFont(gravix::PixelFont(QStringLiteral("Lucida Sans"), 11));
    PercMemo->document()->setDocumentMargin(1);
    QPalette memoPal = PercMemo->palette();
    memoPal.setColor(QPalette::Base, gravix::ToQColor(kDialogColor));
    memoPal.setColor(QPalette::Text, gravix::ToQColor(gravix::clNavy));
    PercMemo->setPalette(memoPal);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(29, 199, 75, 21);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tsgxcalc
