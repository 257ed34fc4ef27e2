#include "form_convert.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "font_substitutions.h"
#include "qt_colors.h"

namespace tsgxcalc {

namespace {

constexpr gravix::BgrColor kDialogColor = 0x00E4E4E4;

QGroupBox *makeGroup(QWidget *parent, const QString &name, const QString &caption, int top)
{
    auto *group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    group->setGeometry(8, top, 152, 81);
    return group;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &geometry,
                  const QString &text = {})
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TFormConvert::SetValue(label, text);
    return label;
}

}  // namespace

TFormConvert::TFormConvert(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormConvert"));
    setWindowTitle(QStringLiteral("Conversion"));
    setFixedSize(168, 215);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, gravix::ToQColor(kDialogColor));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(gravix::PixelFont(QStringLiteral("Tahoma"), 11));

    GroupBox1 = makeGroup(this, QStringLiteral("GroupBox1"), QStringLiteral(" English Units "), 8);
    Label1 = makeLabel(GroupBox1, QStringLiteral("Label1"), QRect(18, 25, 35, 13),
                       QStringLiteral("Pounds"));
    PoundLabel = makeLabel(GroupBox1, QStringLiteral("PoundLabel"), QRect(81, 25, 48, 13));
    Label2 = makeLabel(GroupBox1, QStringLiteral("Label2"), QRect(18, 51, 25, 13),
                       QStringLiteral("Slugs"));
    SlugLabel = makeLabel(GroupBox1, QStringLiteral("SlugLabel"), QRect(81, 52, 48, 13));

    GroupBox2 = makeGroup(this, QStringLiteral("GroupBox2"), QStringLiteral(" Metric Units "), 95);
    Label3 = makeLabel(GroupBox2, QStringLiteral("Label3"), QRect(18, 24, 45, 13),
                       QStringLiteral("Kilograms"));
    KilogLabel = makeLabel(GroupBox2, QStringLiteral("KilogLabel"), QRect(81, 24, 48, 13));
    Label4 = makeLabel(GroupBox2, QStringLiteral("Label4"), QRect(18, 51, 42, 13),
                       QStringLiteral("Newtons"));
    NewtonLabel = makeLabel(GroupBox2, QStringLiteral("NewtonLabel"), QRect(81, 51, 48, 13));

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(44, 182, 81, 23);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormConvert::SetValue(QLabel *label, const QString &text)
{
    label->setText(text);
    const int wanted = label->sizeHint().width();
    if (wanted > label->width())
        label->resize(wanted, label->height());
}

}  // namespace tsgxcalc
