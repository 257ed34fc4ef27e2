// The main window without a mouse or without sight: keys for what only the
// mouse could do (the picture and toggle buttons never take the focus, the
// shown tension is no control of the keyboard order), and what a screen
// reader says about each control beside the value it shows.

#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShortcutEvent>
#include <QToolButton>

#include "bevel_panel.h"
#include "calculator_keys.h"
#include "calculator_window.h"
#include "choice_list.h"
#include "click_label.h"
#include "numeric_edit.h"
#include "thin_slider.h"

namespace tsgxcalc {

namespace {

QKeySequence keyOf(std::string_view portable)
{
    return QKeySequence::fromString(QString::fromLatin1(portable.data(), qsizetype(portable.size())),
                                    QKeySequence::PortableText);
}

QString keyText(const QKeySequence &keys) { return keys.toString(QKeySequence::PortableText); }

// A button that never takes the focus gets a key, named in its description
// for screen readers; its tool tip stays the window's own text, and the
// help's Keyboard topic lists the key.
void giveKey(QAbstractButton *button, std::string_view key, const QString &does)
{
    const QKeySequence keys = keyOf(key);
    button->setShortcut(keys);
    button->setAccessibleDescription(QStringLiteral("%1 (%2)").arg(does, keyText(keys)));
}

}  // namespace

void CalculatorWindow::wireKeyboard()
{
    giveKey(centreButton_, kCentreKey, QStringLiteral("Moves the calculator to the middle of the screen"));
    giveKey(dateTimeButton_, kDateTimeKey, QStringLiteral("Shows the date and the time"));
    giveKey(percentagesButton_, kPercentagesKey,
            QStringLiteral("Shows 40 to 160 percent of the tension in hand"));
    giveKey(conversionButton_, kConversionKey,
            QStringLiteral("Shows the tension in hand in pounds, slugs, kilograms and newtons"));

    // The toggle buttons have no tool tip of their own: their panel's shows.
    for (std::size_t i = 0; i < pageSizeButtons_.size(); ++i) {
        QToolButton *b = pageSizeButtons_[i];
        giveKey(b, kPageSizeKeys[i],
                QStringLiteral("Page Up, Page Down and clicks beside the slider's thumb move it by %1")
                    .arg(b->text()));
    }
    for (std::size_t i = 0; i < listRangeButtons_.size(); ++i) {
        const ListRange range = listRangeForButton(int(i) + 1);
        giveKey(listRangeButtons_[i], kListRangeKeys[i],
                QStringLiteral("The list shows the tensions over %1 up to %2 pounds").arg(range.low).arg(range.high));
    }

    // A button's key clicks it at once, as a click does: keys typed in a row
    // then act in their order (a page size chosen before the Page Up that
    // follows it), where the toolkit would first show the button pressed for
    // a moment and click it later.
    QAbstractButton *keyed[] = {findSettingsButton_, showListButton_,   hideListButton_,    aboutButton_,
                                centreButton_,       dateTimeButton_,   percentagesButton_, conversionButton_};
    for (QAbstractButton *b : keyed)
        b->installEventFilter(this);
    for (QAbstractButton *b : pageSizeButtons_)
        b->installEventFilter(this);
    for (QAbstractButton *b : listRangeButtons_)
        b->installEventFilter(this);

    auto *enterValue = new QShortcut(keyOf(kEnterValueKey), this);
    enterValue->setContext(Qt::WindowShortcut);
    connect(enterValue, &QShortcut::activated, this, [this] {
        if (!shownTensionLabel_->isHidden())
            onShownTensionClicked();
    });
    // A screen reader presses the shown tension as the mouse clicks it.
    shownTensionLabel_->offerClickAction(keyOf(kEnterValueKey));
}

bool CalculatorWindow::clickOnKey(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (event->type() != QEvent::Shortcut || !button
        || static_cast<QShortcutEvent *>(event)->isAmbiguous())
        return false;
    button->click();
    return true;
}

void CalculatorWindow::describeForScreenReaders()
{
    // Labels that show a value keep it as their name (their text); what they
    // are goes into the description. The shown tension's description is its
    // tool tip, and the label above it names it ("Resulting Tension").
    tensionCaptionLabel_->setBuddy(shownTensionLabel_);
    springPositionLabels_[0]->setAccessibleDescription(QStringLiteral("Position of the first spring"));
    springPositionLabels_[1]->setAccessibleDescription(QStringLiteral("Position of the second spring"));
    springPositionLabels_[2]->setAccessibleDescription(QStringLiteral("Position of the third spring"));
    sliderPositionLabel_->setAccessibleDescription(
        QStringLiteral("Slider position: the setting's number in order of tension"));

    springCountGroup_->setAccessibleName(springCountGroup_->title().trimmed());
    gripPositionGroup_->setAccessibleName(gripPositionGroup_->title().trimmed());
    for (QRadioButton *item : springCountItems_)
        item->setAccessibleDescription(QStringLiteral("Spring count %1; takes effect when the slider is "
                                                      "taken up, the list shown or a range chosen")
                                           .arg(item->text()));
    for (QRadioButton *item : gripPositionItems_)
        item->setAccessibleDescription(QStringLiteral("Grip position %1; takes effect when the slider is "
                                                      "taken up, the list shown or a range chosen")
                                           .arg(item->text()));

    wantedTensionEdit_->setAccessibleDescription(
        QStringLiteral("Whole pounds, up to three digits; Alt+F finds the settings, Alt+S shows the list"));
    tensionSlider_->setAccessibleDescription(
        QStringLiteral("Runs through the settings of the chosen spring count in order of tension; "
                       "%1 enters a value of your own")
            .arg(keyText(keyOf(kEnterValueKey))));
    tensionList_->setAccessibleDescription(
        QStringLiteral("The tensions of the chosen range; choosing one puts its pounds into the edit. "
                       "The arrows, Home and End choose the tension they move to, Space and Enter the "
                       "marked one; Alt+1 to Alt+6 choose the range"));
    findSettingsButton_->setAccessibleDescription(
        QStringLiteral("Shows the first setting that reaches the wanted tension"));
    showListButton_->setAccessibleDescription(QStringLiteral("Shows the list of tensions beside the window"));
    hideListButton_->setAccessibleDescription(QStringLiteral("Closes the list of tensions (Alt+H)"));
    aboutButton_->setAccessibleDescription(QStringLiteral("About this calculator (Alt+A)"));
}

}  // namespace tsgxcalc
