/*
 * Builds the conversion dialog as a fixed layout: two group boxes, each with two caption labels
 * and two value labels, and an OK button that accepts the dialog. The constructor makes every
 * widget and gives each value label its caption's text as its accessible description. setValues,
 * called once the dialog exists, puts the four ConversionTexts strings into the value labels. A
 * label is widened when its text needs more room than its placed rectangle and is never narrowed,
 * so a shorter later value keeps the width a longer one gave.
 */
#include "conversion_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "button_keys.h"
#include "form_kit.h"
#include "qt_text.h"

namespace tsgxcalc {

namespace {

constexpr gravix::BgrColor kDialogColor = 0x00E4E4E4;
constexpr QSize kClient(168, 215);

// Labels size themselves to their text: one grows to fit a longer one.
void setTextGrowing(QLabel *label, const QString &text)
{
    label->setText(text);
    const int wanted = label->sizeHint().width();
    if (wanted > label->width())
        label->resize(wanted, label->height());
}

// Captions get their text here and may already grow; value labels take the default empty text and
// keep their placed width until setValues fills them.
QLabel *makeLabel(QWidget *parent, const char *name, QRect place, const QString &text = {})
{
    auto *label = gravix::makeLabel(parent, name, place);
    setTextGrowing(label, text);
    return label;
}

}  // namespace

ConversionDialog::ConversionDialog(QWidget *owner) : QDialog(owner)
{
    gravix::setUpFixedDialog(this, "conversionDialog", QStringLiteral("Conversion"), kClient, kDialogColor,
                             {.face = QStringLiteral("Tahoma"), .pixels = 11});

    englishUnitsGroup_ = gravix::makeGroupBox(this, "englishUnitsGroup", {8, 8, 152, 81},
                                              QStringLiteral(" English Units "));
    poundsUnitLabel_ = makeLabel(englishUnitsGroup_, "poundsUnitLabel", {18, 25, 35, 13}, QStringLiteral("Pounds"));
    poundsValueLabel_ = makeLabel(englishUnitsGroup_, "poundsValueLabel", {81, 25, 48, 13});
    slugsUnitLabel_ = makeLabel(englishUnitsGroup_, "slugsUnitLabel", {18, 51, 25, 13}, QStringLiteral("Slugs"));
    slugsValueLabel_ = makeLabel(englishUnitsGroup_, "slugsValueLabel", {81, 52, 48, 13});

    metricUnitsGroup_ = gravix::makeGroupBox(this, "metricUnitsGroup", {8, 95, 152, 81},
                                             QStringLiteral(" Metric Units "));
    kilogramsUnitLabel_ = makeLabel(metricUnitsGroup_, "kilogramsUnitLabel", {18, 24, 45, 13},
                                    QStringLiteral("Kilograms"));
    kilogramsValueLabel_ = makeLabel(metricUnitsGroup_, "kilogramsValueLabel", {81, 24, 48, 13});
    newtonsUnitLabel_ = makeLabel(metricUnitsGroup_, "newtonsUnitLabel", {18, 51, 42, 13}, QStringLiteral("Newtons"));
    newtonsValueLabel_ = makeLabel(metricUnitsGroup_, "newtonsValueLabel", {81, 51, 48, 13});

    // Each value label shows its number (its name for a screen reader); the
    // unit it is in goes into its description.
    const std::pair<QLabel *, QLabel *> valueAndUnit[] = {{poundsValueLabel_, poundsUnitLabel_},
                                                          {slugsValueLabel_, slugsUnitLabel_},
                                                          {kilogramsValueLabel_, kilogramsUnitLabel_},
                                                          {newtonsValueLabel_, newtonsUnitLabel_}};
    // This runs once all labels exist, because each description copies the caption's text at this
    // moment; a caption changed later would leave the description as it was.
    for (const auto &[value, unit] : valueAndUnit)
        value->setAccessibleDescription(unit->text());

    okButton_ = gravix::makeButton(this, "okButton", {44, 182, 81, 23}, QStringLiteral("OK"));
    okButton_->setDefault(true);
    gravix::enterPressesWhenFocused(okButton_);
    // OK closes the dialog through accept, so an exec() call on it returns QDialog::Accepted.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

// Each call replaces all four values. Widening from an earlier call persists, because
// setTextGrowing only ever enlarges a label.
void ConversionDialog::setValues(const ConversionTexts &texts)
{
    setTextGrowing(poundsValueLabel_, gravix::toQString(texts.pounds));
    setTextGrowing(slugsValueLabel_, gravix::toQString(texts.slugs));
    setTextGrowing(kilogramsValueLabel_, gravix::toQString(texts.kilograms));
    setTextGrowing(newtonsValueLabel_, gravix::toQString(texts.newtons));
}

}  // namespace tsgxcalc
