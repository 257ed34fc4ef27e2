// The main window without a mouse: keys for what only the mouse could do
// (the picture and toggle buttons never take the focus, the shown tension is
// no control of the keyboard order), and what a screen reader says about
// each control beside the value it shows.

#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShortcutEvent>
#include <QToolButton>

#include "numeric_edit.h"
#include "thin_slider.h"
#include "bevel_panel.h"
#include "calculator_window.h"
#include "click_label.h"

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

void TForm1::wireKeyboard()
{
    giveKey(SpeedButtonCenter, Qt::ALT | Qt::Key_N, SpeedButtonCenter->accessibleName(),
            QStringLiteral("Moves the calculator to the middle of the screen"));
    giveKey(SpeedButtonDateTime, Qt::ALT | Qt::Key_D, SpeedButtonDateTime->accessibleName(),
            QStringLiteral("Shows the date and the time"));
    giveKey(SpeedButtonP1, Qt::ALT | Qt::Key_P, SpeedButtonP1->accessibleName(),
            QStringLiteral("Shows 40 to 160 percent of the tension in hand"));
    giveKey(SpeedButtonConv, Qt::ALT | Qt::Key_C, SpeedButtonConv->accessibleName(),
            QStringLiteral("Shows the tension in hand in pounds, slugs, kilograms and newtons"));

    // Page sizes 2, 3, 5, 10 on Ctrl+2, 3, 5, 0; list ranges 1 to 6 on Alt+1 to 6.
    const Qt::Key pageKeys[] = {Qt::Key_2, Qt::Key_3, Qt::Key_5, Qt::Key_0};
    for (std::size_t i = 0; i < PageSizeButtons.size(); ++i) {
        QToolButton *b = PageSizeButtons[i];
        giveKey(b, Qt::CTRL | pageKeys[i], QStringLiteral("Page step %1").arg(b->text()),
                QStringLiteral("Page Up, Page Down and clicks beside the slider's thumb move it by %1")
                    .arg(b->text()));
    }
    for (std::size_t i = 0; i < RangeButtons.size(); ++i) {
        QToolButton *b = RangeButtons[i];
        const ListRange range = RangeForButton(int(i) + 1);
        const QString tensions = QStringLiteral("tensions over %1 up to %2").arg(range.Low).arg(range.High);
        giveKey(b, Qt::ALT | Qt::Key(Qt::Key_1 + int(i)), QStringLiteral("List the %1").arg(tensions),
                QStringLiteral("The list shows the %1 pounds").arg(tensions));
    }

    // A button's key clicks it at once, as a click does: keys typed in a row
    // then act in their order (a page size chosen before the Page Up that
    // follows it), where the toolkit would first show the button pressed for
    // a moment and click it later.
    QAbstractButton *keyed[] = {Button1, Button3, Button2, ButtonAbout, SpeedButtonCenter,
                                SpeedButtonDateTime, SpeedButtonP1, SpeedButtonConv};
    for (QAbstractButton *b : keyed)
        b->installEventFilter(this);
    for (QAbstractButton *b : PageSizeButtons)
        b->installEventFilter(this);
    for (QAbstractButton *b : RangeButtons)
        b->installEventFilter(this);

    auto *enterValue = new QShortcut(QKeySequence(kEnterValueKey), this);
    enterValue->setContext(Qt::WindowShortcut);
    connect(enterValue, &QShortcut::activated, this, [this] {
        if (!TensionResult->isHidden())
            TensionResultClick();
    });
}

bool TForm1::clickOnKey(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (event->type() != QEvent::Shortcut || !button
        || static_cast<QShortcutEvent *>(event)->isAmbiguous())
        return false;
    button->click();
    return true;
}

void TForm1::describeForScreenReaders()
{
    // Labels that show a value keep it as their name (their text); what they
    // are goes into the description. The shown tension's description is its
    // tool tip, and the label above it names it ("Resulting Tension").
    ResultLabel->setBuddy(TensionResult);
    Spring1Label->setAccessibleDescription(QStringLiteral("Position of the first spring"));
    Spring2Label->setAccessibleDescription(QStringLiteral("Position of the second spring"));
    Spring3Label->setAccessibleDescription(QStringLiteral("Position of the third spring"));
    tbPosLabel->setAccessibleDescription(
        QStringLiteral("Slider position: the setting's number in order of tension"));

    SpringGroup1->setAccessibleName(SpringGroup1->title().trimmed());
    GripGroup2->setAccessibleName(GripGroup2->title().trimmed());
    for (QRadioButton *item : SpringItems)
        item->setAccessibleDescription(QStringLiteral("Spring count %1; takes effect when the slider is "
                                                      "taken up, the list shown or a range chosen")
                                           .arg(item->text()));
    for (QRadioButton *item : GripItems)
        item->setAccessibleDescription(QStringLiteral("Grip position %1; takes effect when the slider is "
                                                      "taken up, the list shown or a range chosen")
                                           .arg(item->text()));

    Edit1->setAccessibleDescription(QStringLiteral("Whole pounds, up to three digits; Alt+F finds the settings"));
    TrackBar1->setAccessibleDescription(
        QStringLiteral("Runs through the settings of the chosen spring count in order of tension; "
                       "%1 enters a value of your own")
            .arg(keyText(QKeySequence(kEnterValueKey))));
    ListBox1->setAccessibleDescription(
        QStringLiteral("The tensions of the chosen range; choosing one puts its pounds into the edit"));
    Button1->setAccessibleDescription(QStringLiteral("Shows the first setting that reaches the wanted tension"));
    Button3->setAccessibleDescription(QStringLiteral("Shows the list of tensions beside the window"));
    Button2->setAccessibleDescription(QStringLiteral("Closes the list of tensions"));
    ButtonAbout->setAccessibleDescription(QStringLiteral("About this calculator"));
}

}  // namespace tsgxcalc
