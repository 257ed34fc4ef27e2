/*
 * Builds the same conversion dialog under the class TFormConvert, with every widget a public
 * member, so the caller fills the value labels itself. The constructor lays out two group boxes of
 * caption and value labels and an OK button that accepts. SetValue sets a label's text and widens
 * the label to its size hint when the text needs more room, never narrowing it.
 */
#include "form_convert.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "form_kit.h"

namespace tsgxcalc {

namespace {

constexpr gravix::BgrColor kDialogColor = 0x00E4E4E4;
constexpr QSize kClient(168, 215);

// A caption or value label that grows to fit its text.
QLabel *makeLabel(QWidget *parent, const char *name, QRect place, const QString &text = {})
{
    auto *label = gravix::makeLabel(parent, name, place);
    TFormConvert::SetValue(label, text);
    return label;
}

}  // namespace

TFormConvert::TFormConvert(QWidget *owner) : QDialog(owner)
{
    gravix::setUpFixedDialog(this, "FormConvert", QStringLiteral("Conversion"), kClient, kDialogColor,
                             {.face = QStringLiteral("Tahoma"), .pixels = 11});

    GroupBox1 = gravix::makeGroupBox(this, "GroupBox1", {8, 8, 152, 81}, QStringLiteral(" English Units "));
    Label1 = makeLabel(GroupBox1, "Label1", {18, 25, 35, 13}, QStringLiteral("Pounds"));
    PoundLabel = makeLabel(GroupBox1, "PoundLabel", {81, 25, 48, 13});
    Label2 = makeLabel(GroupBox1, "Label2", {18, 51, 25, 13}, QStringLiteral("Slugs"));
    SlugLabel = makeLabel(GroupBox1, "SlugLabel", {81, 52, 48, 13});

    GroupBox2 = gravix::makeGroupBox(this, "GroupBox2", {8, 95, 152, 81}, QStringLiteral(" Metric Units "));
    Label3 = makeLabel(GroupBox2, "Label3", {18, 24, 45, 13}, QStringLiteral("Kilograms"));
    KilogLabel = makeLabel(GroupBox2, "KilogLabel", {81, 24, 48, 13});
    Label4 = makeLabel(GroupBox2, "Label4", {18, 51, 42, 13}, QStringLiteral("Newtons"));
    NewtonLabel = makeLabel(GroupBox2, "NewtonLabel", {81, 51, 48, 13});

    // Each value label shows its number (its name for a screen reader); the
    // unit it is in goes into its description.
    const std::pair<QLabel *, QLabel *> valueAndUnit[] = {
        {PoundLabel, Label1}, {SlugLabel, Label2}, {KilogLabel, Label3}, {NewtonLabel, Label4}};
    for (const auto &[value, unit] : valueAndUnit)
        value->setAccessibleDescription(unit->text());

    BitBtn1 = gravix::makeButton(this, "BitBtn1", {44, 182, 81, 23}, QStringLiteral("OK"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// It is static and acts on any label it is given. The hint is read after setText, so it measures
// the new text: a 48-pixel label whose new hint is 52 becomes 52 wide with its height unchanged,
// and one whose hint is 40 stays 48.
void TFormConvert::SetValue(QLabel *label, const QString &text)
{
    label->setText(text);
    const int wanted = label->sizeHint().width();
    if (wanted > label->width())
        label->resize(wanted, label->height());
}

}  // namespace tsgxcalc
