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
#include "calculator_window.h"
#include "choice_list.h"
#include "click_label.h"
#include "numeric_edit.h"
#include "thin_slider.h"

namespace tsgxcalc {

namespace {

// The shown tension is clicked to enter a value; Alt+E does the same.
constexpr QKeyCombination kEnterValueKey = Qt::ALT | Qt::Key_E;

QString keyText(const QKeySequence &keys) { return keys.toString(QKeySequence::PortableText); }

// A button that never takes the focus gets a key; its tool tip and its
// description for screen readers name the key.
void giveKey(QAbstractButton *button, QKeyCombination key, const QString &tip, const QString &does)
{
    const QKeySequence keys(key);
    button->setShortcut(keys);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(tip, keyText(keys)));
    button->setAccessibleDescription(QStringLiteral("%1 (%2)").arg(does, keyText(keys)));
}

}  // namespace

void CalculatorWindow::wireKeyboard()
{
    giveKey(centreButton_, Qt::ALT | Qt::Key_N, centreButton_->accessibleName(),
            QStringLiteral("Moves the calculator to the middle of the screen"));
    giveKey(dateTimeButton_, Qt::ALT | Qt::Key_D, dateTimeButton_->accessibleName(),
            QStringLiteral("Shows the date and the time"));
    giveKey(percentagesButton_, Qt::ALT | Qt::Key_P, percentagesButton_->accessibleName(),
            QStringLiteral("Shows 40 to 160 percent of the tension in hand"));
    giveKey(conversionButton_, Qt::ALT | Qt::Key_C, conversionButton_->accessibleName(),
            QStringLiteral("Shows the tension in hand in pounds, slugs, kilograms and newtons"));

    // Page sizes 2, 3, 5, 10 on Ctrl+2, 3, 5, 0; list ranges 1 to 6 on Alt+1 to 6.
    const Qt::Key pageKeys[] = {Qt::Key_2, Qt::Key_3, Qt::Key_5, Qt::Key_0};
    for (std::size_t i = 0; i < pageSizeButtons_.size(); ++i) {
        QToolButton *b = pageSizeButtons_[i];
        giveKey(b, Qt::CTRL | pageKeys[i], QStringLiteral("Page step %1").arg(b->text()),
                QStringLiteral("Page Up, Page Down and clicks beside the slider's thumb move it by %1")
                    .arg(b->text()));
    }
    for (std::size_t i = 0; i < listRangeButtons_.size(); ++i) {
        QToolButton *b = listRangeButtons_[i];
        const ListRange range = listRangeForButton(int(i) + 1);
        const QString tensions = QStringLiteral("tensions over %1 up to %2").arg(range.low).arg(range.high);
        giveKey(b, Qt::ALT | Qt::Key(Qt::Key_1 + int(i)), QStringLiteral("List the %1").arg(tensions),
                QStringLiteral("The list shows the %1 pounds").arg(tensions));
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

    auto *enterValue = new QShortcut(QKeySequence(kEnterValueKey), this);
    enterValue->setContext(Qt::WindowShortcut);
    connect(enterValue, &QShortcut::activated, this, [this] {
        if (!shownTensionLabel_->isHidden())
            onShownTensionClicked();
    });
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
        QStringLiteral("Whole pounds, up to three digits; Alt+F finds the settings"));
    tensionSlider_->setAccessibleDescription(
        QStringLiteral("Runs through the settings of the chosen spring count in order of tension; "
                       "%1 enters a value of your own")
            .arg(keyText(QKeySequence(kEnterValueKey))));
    tensionList_->setAccessibleDescription(
        QStringLiteral("The tensions of the chosen range; choosing one puts its pounds into the edit"));
    findSettingsButton_->setAccessibleDescription(
        QStringLiteral("Shows the first setting that reaches the wanted tension"));
    showListButton_->setAccessibleDescription(QStringLiteral("Shows the list of tensions beside the window"));
    hideListButton_->setAccessibleDescription(QStringLiteral("Closes the list of tensions"));
    aboutButton_->setAccessibleDescription(QStringLiteral("About this calculator"));
}

}  // namespace tsgxcalc
