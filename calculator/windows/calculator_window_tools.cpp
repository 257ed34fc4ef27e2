// The main window's tool buttons: percentages and conversion of the tension
// in hand, the date and time, and centring the window on the screen.

#include <QToolButton>
#include <ctime>
#include <exception>
#include <memory>

#include "application_frame.h"
#include "calculator_window.h"
#include "click_label.h"
#include "conversion_dialog.h"
#include "message_boxes.h"
#include "numeric_edit.h"
#include "percentage_dialog.h"
#include "qt_text.h"
#include "screen_centring.h"
#include "tool_values.h"

namespace tsgxcalc {

namespace {

const QString kInvalidInput =
    QStringLiteral("Invalid input.\n\nAvoid this error by entering integers only.");
const QString kEditAfterError = QStringLiteral("170");
const QString kDesktopPlacesWindows = QStringLiteral("This desktop places windows itself.");

}  // namespace

void CalculatorWindow::wireToolButtons()
{
    connect(percentagesButton_, &QToolButton::clicked, this, &CalculatorWindow::onPercentagesClicked);
    connect(conversionButton_, &QToolButton::clicked, this, &CalculatorWindow::onConversionClicked);
    connect(dateTimeButton_, &QToolButton::clicked, this, &CalculatorWindow::onDateTimeClicked);
    connect(centreButton_, &QToolButton::clicked, this, &CalculatorWindow::onCentreClicked);
}

QString CalculatorWindow::tensionInHand() const
{
    return state_.browsing() ? shownTensionLabel_->text() : wantedTensionEdit_->text();
}

void CalculatorWindow::reportInvalidInput()
{
    gravix::showErrorMessage(this, kInvalidInput);
    if (!wantedTensionEdit_->isHidden())
        wantedTensionEdit_->setText(kEditAfterError);
}

void CalculatorWindow::onPercentagesClicked()
{
    const char sep = gravix::decimalSeparator();
    const auto base = readPercentageBase(tensionInHand().toStdString(), state_.browsing(), sep);
    if (!base) {
        reportInvalidInput();
        return;
    }
    try {
        auto dialog = std::make_unique<PercentageDialog>(this);
        dialog->setLines(percentageLines(*base, sep));
        gravix::centreOverWindow(dialog.get(), this);
        dialog->exec();
    } catch (const std::exception &) {
        reportInvalidInput();
    }
}

void CalculatorWindow::onConversionClicked()
{
    const char sep = gravix::decimalSeparator();
    const auto pounds = readConversionValue(tensionInHand().toStdString(), sep);
    if (!pounds) {
        reportInvalidInput();
        return;
    }
    try {
        auto dialog = std::make_unique<ConversionDialog>(this);
        dialog->setValues(convertPounds(*pounds, sep));
        gravix::centreOverWindow(dialog.get(), this);
        dialog->exec();
    } catch (const std::exception &) {
        reportInvalidInput();
    }
}

void CalculatorWindow::onDateTimeClicked()
{
    // The user's own formats are the C library's (what `date +%x` prints),
    // not the toolkit's short ones for the language.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    gravix::showInformationMessage(this, QString::fromLocal8Bit(dateAndTimeText(local)));
}

void CalculatorWindow::onCentreClicked()
{
    // Where the desktop ignores positions, say so rather than do nothing.
    if (!services_.canPlaceWindows()) {
        gravix::showInformationMessage(this, kDesktopPlacesWindows);
        return;
    }
    // The shared centring reads the real frame from the window manager, so it
    // needs no second pass once Qt has learnt the frame.
    gravix::centreOnScreen(this);
}

}  // namespace tsgxcalc
