// Random input on the main window through real events only: clicks on every
// control, keys to the control with the focus (Tab, arrows, Page keys,
// Home/End, Delete, Backspace, Enter, Esc, typed characters), the
// accelerators, wheel turns, drags, pastes of random text, F1. After every
// step the window is checked against tension tables built here from the
// chosen spring count and grip, with the search and the list worked out
// here too. Modal dialogs are closed as they come up.
//
// GRAVIX_SOAK_STEPS (steps per seed), GRAVIX_SOAK_SEEDS (comma-separated) and
// GRAVIX_SOAK_ACCELERATORS (accelerator steps per thousand, at most 200) make
// longer runs; a failure names its seed, its step and the steps before.

#include <QtTest>

#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <deque>
#include <map>
#include <cstdio>
#include <random>

#include "bevel_panel.h"
#include "calculator_fixture.h"
#include "calculator_rules.h"
#include "help_window.h"
#include "modal_dialog.h"
#include "test_main.h"

using gravix::GripPosition;
using tsgxcalc::test::Calculator;

namespace {

// Steps per seed when GRAVIX_SOAK_STEPS is unset or not a positive number.
constexpr int kDefaultSteps = 1200;
// Each comma-separated seed here becomes one data row of randomInput, run with its own Soak and
// window.
const char *const kDefaultSeeds = "11,5081";
// How many step descriptions a failure report carries; older ones are dropped from the front of
// recent_ once this many are held.
constexpr std::size_t kStepsRemembered = 25;

// Fifteen significant digits in 'g' form, the text both the shown tension and the list items are
// compared against; 161.75 gives "161.75" and 45 gives "45".
QString shownNumber(double tension) { return QString::number(tension, 'g', 15); }

// A wanted value as the search reads it: blanks around it, a sign, digits
// with a point and fraction, an exponent; anything else counts as 190.1.
double wantedFrom(const QString &text)
{
    // \A and \z: a newline before the end is no blank.
    static const QRegularExpression number(
        QStringLiteral("\\A[ \\t]*([+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?)[ \\t]*\\z"));
    // The whole text must match, so " 12 " reads as 12, "1e2" as 100 and "5." as 5, while "4,5",
    // "abc" or an empty text fall back to 190.1.
    const auto match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 190.1;
}

// The first entry (1-based) whose tension reaches `wanted`, else the last.
int firstReaching(const gravix::SettingTable &table, double wanted)
{
    // Entries are numbered from 1 to size(); with an empty table the loop never runs and 0, the
    // size, comes back.
    for (int k = 1; k <= table.size(); ++k)
        if (table.entry(k).tension >= wanted)
            return k;
    return table.size();
}

// The three spring label texts for an entry: the first always shows its number, even 0, while the
// second and third are blank when 0, so positions 3, 11, 0 give "3", "11", "".
QStringList springTexts(const gravix::SettingEntry &entry)
{
    QStringList texts;
    for (int i = 0; i < 3; ++i) {
        const int p = entry.setting.positions[std::size_t(i)];
        texts << ((i == 0 || p != 0) ? QString::number(p) : QString());
    }
    return texts;
}

// A spring count and grip naming one of the six tables; the defaults, 2 and Inner, are what the
// window's radio buttons show at the start, and equality is used to tell whether the radios now
// differ from the table the slider browses.
struct Choice {
    int springs = 2;
    GripPosition grip = GripPosition::Inner;
    bool operator==(const Choice &) const = default;
};

// Used in failure reports, for example "2 Inner".
QString choiceText(const Choice &c)
{
    return QStringLiteral("%1 %2").arg(c.springs).arg(c.grip == GripPosition::Outer ? "Outer" : "Inner");
}

// One seeded run on one window: step() sends a random input and records what it asked for, run()
// updates the model of which tables the slider and list show, and check() compares every visible
// control against that model.
class Soak {
public:
    // The generator is seeded with the reported seed, so a failing run repeats step for step with
    // the same seed and step count.
    Soak(unsigned seed) : seed_(seed), random_(seed)
    {
        // All six tables are built up front, so table() finds any choice the radio buttons can
        // make.
        for (int n = 1; n <= 3; ++n)
            for (GripPosition g : {GripPosition::Inner, GripPosition::Outer})
                tables_[{n, int(g)}] = gravix::buildSettingTable(n, g);
        // Each time the slider gets the focus counts as a take-up; run reads this count to know
        // the slider switched to the chosen table.
        QObject::connect(c_.tensionSlider(), &gravix::ThinSlider::focusEntered, [this] { ++takeUps_; });
        // The moves the slider itself reports (the window's own settings of
        // its position come with its signals blocked).
        QObject::connect(c_.tensionSlider(), &QSlider::valueChanged, [this] { ++moves_; });
    }

    // Runs the steps; false with a report at the first broken rule.
    bool run(int steps, QString &report);
    // How often each kind of step and event came up.
    QString figures() const;

private:
    // Throws if the pair is missing, which cannot happen for a spring count of 1 to 3 after the
    // constructor.
    const gravix::SettingTable &table(const Choice &c) const { return tables_.at({c.springs, int(c.grip)}); }
    // Uniform over 0 to n - 1; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // True with a chance of percent in a hundred, for example chance(25) when pick(100) falls in
    // 0..24.
    bool chance(int percent) { return pick(100) < percent; }
    // Reads the radio buttons as they stand now, which may differ from slider_ until a take-up.
    Choice chosen() const;
    // Browse is the state in which the slider is not hidden; entry shows the edit instead.
    bool browsing() const { return !c_.tensionSlider()->isHidden(); }
    bool listShown() const { return !c_.tensionList()->isHidden(); }
    // A null pointer, as for the accelerators that name no button, never matches.
    bool isListRangeButton(const QObject *w) const
    {
        for (int button = 1; button <= tsgxcalc::kListRangeCount; ++button)
            if (c_.listRangeButton(button) == w)
                return true;
        return false;
    }

    void step();
    QString randomText();
    void clickSomething();
    void pressKey();
    void accelerator();
    void wheelSomewhere();

    // Fills problem and returns false at the first rule the window breaks.
    bool check(QString &problem);
    // The last note of a step is what recent_ and the failure report show for it.
    void note(const QString &what) { done_ = what; }
    void count(const char *what) { ++counts_[QString::fromLatin1(what)]; }

    unsigned seed_;
    std::mt19937 random_;
    // Read once per Soak; step() widens the accelerator band by this many out of each thousand and
    // shifts the wheel band after it.
    int acceleratorShare_ = qEnvironmentVariableIsSet("GRAVIX_SOAK_ACCELERATORS")
                                ? qEnvironmentVariableIntValue("GRAVIX_SOAK_ACCELERATORS")
                                : 80;  // per thousand steps
    Calculator c_;
    std::map<std::pair<int, int>, gravix::SettingTable> tables_;
    int takeUps_ = 0;
    int moves_ = 0;

    // What the checks expect, kept up to date from what each step did.
    Choice slider_;      // the table the slider browses
    Choice list_;        // the table the list was last filled from
    // Set by a click, key or accelerator that presses Find Settings; check then verifies the
    // search result if the window is back in browse.
    bool findSettings_ = false;  // this step asked for Find Settings
    bool rangeChosen_ = false;   // this step pressed a range button or its key
    QString key_;                // the key this step pressed, if any
    // These snapshots, taken before each input, let check judge Tab, Delete and typed characters
    // by what they did to the edit.
    QWidget *focusBefore_ = nullptr;
    bool browseBefore_ = true;
    QString editBefore_;
    int cursorBefore_ = 0;
    bool selectionBefore_ = false;
    QString done_;
    QString stepProblem_;  // what went wrong inside a step
    // The most recent step descriptions, at most kStepsRemembered, oldest first.
    std::deque<QString> recent_;
    std::map<QString, int> counts_;
};

// The map keeps names sorted, so the tallies print in alphabetical order, for example "412 clicks,
// 30 modal dialogs closed".
QString Soak::figures() const
{
    QStringList parts;
    for (const auto &[what, n] : counts_)
        parts << QStringLiteral("%1 %2").arg(n).arg(what);
    return parts.join(", ");
}

// If more than one spring item were checked the last wins; if none is, the default 2 stays.
Choice Soak::chosen() const
{
    Choice c;
    for (int springs = 1; springs <= 3; ++springs)
        if (c_.springCountItem(springs)->isChecked())
            c.springs = springs;
    c.grip = c_.outerGripItem()->isChecked() ? GripPosition::Outer : GripPosition::Inner;
    return c;
}

// Builds one to three pieces from the list; one time in twenty the result is replaced by 1000 to
// 100999 copies of one digit, text that check's three-character limit on the edit is tested
// against.
QString Soak::randomText()
{
    static const QStringList pieces = {
        "0", "7", "45", "161", "999", "1000", "-5", "+3", "1e2", "9e9", "2E-1", " 12 ", "4.5", "4,5",
        ".5", "5.", "e", "-", "+", ".", ",", "x!?", "abc", "\t7", "7\n", "\x01\x16", "\x7f",
        QString::fromUtf8("\u0663\u0664\u0665"), QString::fromUtf8("\u00bd"), QString::fromUtf8("\U0001D7D1"),
        QString::fromUtf8("\u00a0" "12"), QString::fromUtf8("\u200b" "3")};
    QString text;
    const int parts = 1 + pick(3);
    for (int i = 0; i < parts; ++i)
        text += pieces.at(pick(int(pieces.size())));
    if (chance(5))
        text = QString(1000 + pick(100000), QChar('0' + pick(10)));
    return text;
}

// Picks one visible control and clicks it, with special handling for list items and slider drags.
void Soak::clickSomething()
{
    std::vector<std::pair<QWidget *, QString>> targets;
    // Only visible widgets are offered, so every click lands on something on screen.
    auto offer = [&](QWidget *w, const QString &name) {
        if (w->isVisible())
            targets.emplace_back(w, name);
    };
    for (int springs = 1; springs <= 3; ++springs)
        offer(c_.springCountItem(springs), "radio " + c_.springCountItem(springs)->text());
    for (auto *item : {c_.innerGripItem(), c_.outerGripItem()})
        offer(item, "radio " + item->text());
    offer(c_.shownTensionLabel(), "the shown tension");
    offer(c_.wantedTensionEdit(), "the edit");
    offer(c_.findSettingsButton(), "Find Settings");
    offer(c_.showListButton(), "Show List");
    offer(c_.hideListButton(), "Hide List");
    offer(c_.aboutButton(), "About");
    offer(c_.centreButton(), "Center");
    offer(c_.dateTimeButton(), "Date and Time");
    offer(c_.percentagesButton(), "Percentages");
    offer(c_.conversionButton(), "Conversion");
    for (int button = 1; button <= tsgxcalc::kPageSizeCount; ++button) {
        auto *b = c_.pageSizeButton(tsgxcalc::pageSizeForButton(button));
        offer(b, "page size " + b->text());
    }
    for (int button = 1; button <= tsgxcalc::kListRangeCount; ++button)
        offer(c_.listRangeButton(button), "range " + c_.listRangeButton(button)->text());
    offer(c_.tensionSlider(), "the slider");
    offer(c_.tensionList(), "the list");
    offer(c_.sliderPositionLabel(), "the position label");
    offer(c_.springPositionLabel(1), "a spring label");
    offer(c_.window.get(), "the window");
    // A quarter of the clicks go to what switches browse and entry, so that
    // searches and list choices come up often.
    std::vector<std::pair<QWidget *, QString>> switching;
    for (const auto &target : targets)
        if (target.first == c_.shownTensionLabel() || target.first == c_.findSettingsButton()
            || target.first == c_.tensionList())
            switching.push_back(target);
    // When any of the shown tension, Find Settings or the list is visible, one pick in four is
    // made among those alone.
    const auto &from = (!switching.empty() && chance(25)) ? switching : targets;
    const auto &[w, name] = from.at(std::size_t(pick(int(from.size()))));
    QListWidget *list = c_.tensionList();
    // The list gets a click on a random item 85 percent of the time, scrolled into view first so
    // its rectangle lies in the viewport; otherwise it falls through to a plain click at a random
    // point.
    if (w == list && list->count() > 0 && chance(85)) {
        const int row = pick(list->count());
        list->scrollToItem(list->item(row));
        note(QStringLiteral("click list item %1").arg(list->item(row)->text()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        return;
    }
    // A horizontal drag at half height between two random points, sent in place of a click 40
    // percent of the time; it sets no flags, and run sees its effect through the slider's moves.
    if (w == c_.tensionSlider() && chance(40)) {
        const QPoint from(pick(w->width()), w->height() / 2), to(pick(w->width()), w->height() / 2);
        note(QStringLiteral("drag the slider from %1 to %2").arg(from.x()).arg(to.x()));
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QTest::mouseMove(w, to);
        QTest::mouseRelease(w, Qt::LeftButton, {}, to);
        return;
    }
    // Only a click on Find Settings itself counts as a search; check verifies the result in
    // browse.
    if (w == c_.findSettingsButton())
        findSettings_ = true;
    if (isListRangeButton(w))
        rangeChosen_ = true;
    // Radio buttons are clicked six pixels from their left edge at half height; every other widget
    // at a random point inside it.
    const QPoint at = qobject_cast<QRadioButton *>(w) ? QPoint(6, w->height() / 2)
                                                      : QPoint(pick(w->width()), pick(w->height()));
    note(QStringLiteral("click %1 at %2,%3").arg(name).arg(at.x()).arg(at.y()));
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

void Soak::pressKey()
{
    static const std::pair<Qt::Key, const char *> keys[] = {
        {Qt::Key_Tab, "Tab"},          {Qt::Key_Backtab, "Shift+Tab"}, {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},      {Qt::Key_Up, "Up"},             {Qt::Key_Down, "Down"},
        {Qt::Key_PageUp, "PageUp"},    {Qt::Key_PageDown, "PageDown"}, {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},          {Qt::Key_Delete, "Delete"},     {Qt::Key_Backspace, "Backspace"},
        {Qt::Key_Return, "Enter"},     {Qt::Key_Escape, "Esc"},        {Qt::Key_Space, "Space"},
        {Qt::Key_0, "0"},              {Qt::Key_3, "3"},               {Qt::Key_9, "9"},
        {Qt::Key_A, "a"},              {Qt::Key_E, "e"},               {Qt::Key_Period, "."},
        {Qt::Key_Comma, ","},          {Qt::Key_Minus, "-"},           {Qt::Key_Plus, "+"},
        {Qt::Key_F1, "F1"}};
    // Each of the keys in the table is equally likely.
    const auto &[key, name] = keys[pick(int(std::size(keys)))];
    QWidget *focus = Calculator::focused();
    note(QStringLiteral("key %1 on %2").arg(name, focus ? focus->objectName() : QStringLiteral("nothing")));
    // check matches on these names, so the names in the table and in check must agree.
    key_ = QString::fromLatin1(name);
    // Space or Enter on a focused Find Settings is a search just as a click is.
    if ((key == Qt::Key_Space || key == Qt::Key_Return) && focus == c_.findSettingsButton())
        findSettings_ = true;
    if (key == Qt::Key_Backtab)
        c_.backtab();
    else
        c_.key(key);
    // F1 may open the help window; it is waited for, closed with Esc and the calculator made
    // active again, each wait up to two seconds.
    if (key == Qt::Key_F1) {
        // The help comes up as a window of its own: read, then closed with Esc.
        if (auto *help = c_.window->helpWindow(); help && help->isVisible()) {
            // A failed wait is recorded in stepProblem_, which run reports in place of the window
            // checks.
            if (!QTest::qWaitFor([&] { return help->isActiveWindow(); }, 2000))
                stepProblem_ = "the help window never became active";
            QTest::keyClick(help, Qt::Key_Escape);
            if (!QTest::qWaitFor([&] { return !help->isVisible(); }, 2000))
                stepProblem_ = "Esc left the help window open";
            // Without this the next keys could go to no window or the wrong one.
            QApplication::setActiveWindow(c_.window.get());
            if (!QTest::qWaitFor([&] { return c_.window->isActiveWindow(); }, 2000))
                stepProblem_ = "the calculator did not become active again";
        }
    }
}

void Soak::accelerator()
{
    // One accelerator and the button it should press.
    struct Key {
        QKeyCombination keys;
        QAbstractButton *button;  // waits for its press to come up; nullptr for none
    };
    // Twenty-two combinations, each equally likely; Alt+E and the clipboard keys name no button.
    const Key accelerators[] = {
        {Qt::ALT | Qt::Key_F, c_.findSettingsButton()},  {Qt::ALT | Qt::Key_S, c_.showListButton()},
        {Qt::ALT | Qt::Key_H, c_.hideListButton()},      {Qt::ALT | Qt::Key_A, c_.aboutButton()},
        {Qt::ALT | Qt::Key_E, nullptr},                  {Qt::ALT | Qt::Key_P, c_.percentagesButton()},
        {Qt::ALT | Qt::Key_C, c_.conversionButton()},    {Qt::ALT | Qt::Key_D, c_.dateTimeButton()},
        {Qt::ALT | Qt::Key_N, c_.centreButton()},        {Qt::CTRL | Qt::Key_2, c_.pageSizeButton(2)},
        {Qt::CTRL | Qt::Key_3, c_.pageSizeButton(3)},    {Qt::CTRL | Qt::Key_5, c_.pageSizeButton(5)},
        {Qt::CTRL | Qt::Key_0, c_.pageSizeButton(10)},   {Qt::ALT | Qt::Key_1, c_.listRangeButton(1)},
        {Qt::ALT | Qt::Key_2, c_.listRangeButton(2)},    {Qt::ALT | Qt::Key_3, c_.listRangeButton(3)},
        {Qt::ALT | Qt::Key_4, c_.listRangeButton(4)},    {Qt::ALT | Qt::Key_5, c_.listRangeButton(5)},
        {Qt::ALT | Qt::Key_6, c_.listRangeButton(6)},    {Qt::CTRL | Qt::Key_V, nullptr},
        {Qt::CTRL | Qt::Key_C, nullptr},                 {Qt::CTRL | Qt::Key_X, nullptr}};
    const Key &k = accelerators[pick(int(std::size(accelerators)))];
    note("keys " + QKeySequence(k.keys).toString());
    // Alt+F counts as a search only when Find Settings is not hidden, since otherwise it presses
    // nothing.
    if (k.button == c_.findSettingsButton() && !c_.findSettingsButton()->isHidden())
        findSettings_ = true;
    // Marks a range choice; run counts it only if the range panel was visible before the step.
    if (isListRangeButton(k.button))
        rangeChosen_ = true;
    // Sent to the control with the focus, as a user's key would be.
    c_.key(k.keys.key(), k.keys.keyboardModifiers());
    // A button's key clicks it there and then.
    if (k.button && k.button->isDown())
        stepProblem_ = "the button's key left it down";
}

// Turns the wheel over the list 30 percent of the time, else over a spring item 20 percent of the
// rest, else over the slider: about 30, 14 and 56 percent.
void Soak::wheelSomewhere()
{
    QWidget *over = c_.tensionSlider();
    if (chance(30))
        over = c_.tensionList();
    else if (chance(20))
        over = c_.springCountItem(1 + pick(3));
    // A hidden target falls back to the slider if visible, else to the spring count group.
    if (!over->isVisible())
        over = c_.tensionSlider()->isVisible() ? static_cast<QWidget *>(c_.tensionSlider())
                                               : static_cast<QWidget *>(c_.springCountGroup());
    // One to three notches, up or down with equal odds.
    const int notches = (1 + pick(3)) * (chance(50) ? 1 : -1);
    note(QStringLiteral("wheel %1 over %2").arg(notches).arg(over->objectName()));
    c_.wheel(over, notches);
}

// Clears the flags of the previous step before the new input can set them.
void Soak::step()
{
    findSettings_ = false;
    rangeChosen_ = false;
    stepProblem_.clear();
    key_.clear();
    focusBefore_ = Calculator::focused();
    browseBefore_ = browsing();
    editBefore_ = c_.wantedTensionEdit()->text();
    cursorBefore_ = c_.wantedTensionEdit()->cursorPosition();
    selectionBefore_ = c_.wantedTensionEdit()->hasSelectedText();
    // Per thousand: clicks 380, keys 320, accelerators (80 unless set), wheel 100, pastes the rest.
    const int kind = pick(1000);
    // With the default share of 80: clicks 0–379, keys 380–699, accelerators 700–779, wheel
    // 780–879 and pastes 880–999; at a share of 200 accelerators take 700–899, the wheel 900–999
    // and no pastes are left.
    if (kind < 380) {
        count("clicks");
        clickSomething();
    } else if (kind < 700) {
        count("keys");
        pressKey();
    } else if (kind < 700 + acceleratorShare_) {
        count("accelerators");
        accelerator();
    } else if (kind < 800 + acceleratorShare_) {
        count("wheel turns");
        wheelSomewhere();
    } else {
        count("pastes");
        const QString text = randomText();
        QApplication::clipboard()->setText(text);
        // Most pastes go to the edit by clicking it first; the rest go to whatever has the focus.
        if (c_.wantedTensionEdit()->isVisible() && !c_.wantedTensionEdit()->hasFocus() && chance(80))
            QTest::mouseClick(c_.wantedTensionEdit(), Qt::LeftButton);
        // Only the first twelve characters are shown, HTML-escaped, with the full length beside
        // them.
        note(QStringLiteral("paste %1 (%2 characters) with Shift+Insert on %3")
                 .arg(text.left(12).toHtmlEscaped(), QString::number(text.size()),
                      Calculator::focused() ? Calculator::focused()->objectName() : QString()));
        // Shift+Insert pastes the clipboard text into the focused control.
        c_.key(Qt::Key_Insert, Qt::ShiftModifier);
    }
}

bool Soak::check(QString &problem)
{
    const QWidget *window = c_.window.get();
    const auto *edit = c_.wantedTensionEdit();
    const auto *slider = c_.tensionSlider();
    const auto *shown = c_.shownTensionLabel();
    // Stores the message and gives false, which the macro returns from check.
    auto fail = [&](const QString &what) {
        problem = what;
        return false;
    };
// Returns from check at the first broken rule, so later rules assume the earlier ones held.
#define SOAK_EXPECT(cond, what)                                                                    \
    if (!(cond))                                                                                   \
        return fail(what);

    const bool browse = browsing(), list = listShown();
    // Exactly one of the slider and the edit is visible at any time.
    SOAK_EXPECT(browse != edit->isVisible(), "the slider and the edit show together or neither");
    // The list decides first: 362×361 whenever it shows, else 270×305 in browse and 225×259 in
    // entry.
    const QSize client = list ? QSize(362, 361) : browse ? QSize(270, 305) : QSize(225, 259);
    SOAK_EXPECT(window->size() == client, QStringLiteral("client %1x%2").arg(window->width()).arg(window->height()));
    // The caption depends only on whether the list shows.
    SOAK_EXPECT(window->windowTitle() == (list ? "  Tazmer Sports Gravix" : "  Tazmer Sports"),
                "caption " + window->windowTitle());
    SOAK_EXPECT(c_.tensionCaptionLabel()->text() == (browse ? "Resulting Tension" : "Enter a value"),
                "result label " + c_.tensionCaptionLabel()->text());
    // The page-size panel and the shown tension belong to browse only.
    SOAK_EXPECT(c_.pageSizePanel()->isVisible() == browse && shown->isVisible() == browse,
                "page-size panel or shown tension against the state");
    // Find Settings shows only in entry, and Show List only in entry without the list.
    SOAK_EXPECT(c_.findSettingsButton()->isVisible() == !browse, "Find Settings against the state");
    SOAK_EXPECT(c_.showListButton()->isVisible() == (!browse && !list), "Show List against the state");
    SOAK_EXPECT(c_.tensionListPanel()->isVisible() == list, "list panel against the list");
    // No input, pasted text included, may leave more than three characters in the edit.
    SOAK_EXPECT(edit->text().size() <= 3, "edit holds " + edit->text());

    // Starts from the first button's page size; the last checked page-size button sets the
    // expected step.
    int pageStep = tsgxcalc::pageSizeForButton(1);
    for (int button = 1; button <= tsgxcalc::kPageSizeCount; ++button)
        if (c_.pageSizeButton(tsgxcalc::pageSizeForButton(button))->isChecked())
            pageStep = tsgxcalc::pageSizeForButton(button);
    SOAK_EXPECT(slider->pageStep() == pageStep,
                QStringLiteral("page step %1").arg(slider->pageStep()));

    // Browse is checked against slider_, not the radio buttons, because a new choice waits until
    // the slider is taken up.
    if (browse) {
        const auto &t = table(slider_);
        const int k = slider->value();
        SOAK_EXPECT(slider->maximum() == t.size(),
                    QStringLiteral("slider maximum %1 for %2").arg(slider->maximum()).arg(choiceText(slider_)));
        // Entries are numbered from 1, so the slider's value must lie in 1 to the table size.
        SOAK_EXPECT(k >= 1 && k <= t.size(), QStringLiteral("slider at %1").arg(k));
        SOAK_EXPECT(c_.sliderPositionLabel()->text() == QString::number(k), "position label " + c_.sliderPositionLabel()->text());
        SOAK_EXPECT(shown->text() == shownNumber(t.entry(k).tension),
                    QStringLiteral("shows %1, entry %2 of %3 is %4")
                        .arg(shown->text())
                        .arg(k)
                        .arg(choiceText(slider_), shownNumber(t.entry(k).tension)));
        const QStringList springs = springTexts(t.entry(k));
        const QStringList labels{c_.springPositionLabel(1)->text(), c_.springPositionLabel(2)->text(),
                                 c_.springPositionLabel(3)->text()};
        SOAK_EXPECT(labels == springs, "spring labels against entry " + springs.join('-'));
        // An empty edit searches as "30"; any other text is read with wantedFrom, so "200" looks
        // for the first entry at or above 200 and "abc" for the first reaching 190.1.
        if (findSettings_) {
            const QString typed = editBefore_.isEmpty() ? QStringLiteral("30") : editBefore_;
            const int wanted = firstReaching(t, wantedFrom(typed));
            SOAK_EXPECT(k == wanted, QStringLiteral("Find Settings for %1 shows entry %2, not %3")
                                         .arg(typed).arg(k).arg(wanted));
        }
    } else {
        // In entry the shown tension and all three spring labels are blank.
        SOAK_EXPECT(shown->text().isEmpty(), "a shown tension in entry");
        SOAK_EXPECT(c_.springPositionLabel(1)->text().isEmpty() && c_.springPositionLabel(2)->text().isEmpty()
                        && c_.springPositionLabel(3)->text().isEmpty(),
                    "spring labels in entry");
    }

    // Keys reach the controls as in any window: Tab moves on without
    // choosing anything, the edit takes its editing keys and refuses typed
    // characters other than digits.
    if (key_ == "Tab" || key_ == "Shift+Tab") {
        // Tab and Shift+Tab only move the focus: the state and the edit's text stay, and focus
        // never stays in the edit.
        SOAK_EXPECT(browse == browseBefore_, "Tab changed browse and entry");
        SOAK_EXPECT(edit->text() == editBefore_, "Tab changed the edit to " + edit->text());
        SOAK_EXPECT(focusBefore_ != edit || !edit->hasFocus(), "Tab stayed in the edit");
    }
    // The edit's key rules apply only when the edit had the focus before the key and still shows.
    if (focusBefore_ == edit && edit->isVisible()) {
        // Delete with no selection and the cursor before the end removes one character after it:
        // "123" with the cursor at 1 becomes "13".
        if (key_ == "Delete" && !selectionBefore_ && cursorBefore_ < editBefore_.size()) {
            // One character goes, which may take two UTF-16 units (a pasted "\U0001D7D1").
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, editBefore_);
            characters.setPosition(cursorBefore_);
            // The next grapheme boundary, so a character of two UTF-16 units is removed whole.
            const int next = int(characters.toNextBoundary());
            SOAK_EXPECT(edit->text() == QString(editBefore_).remove(cursorBefore_, next - cursorBefore_),
                        "Delete left " + edit->text());
        }
        // Letters, signs, the point, the comma and Space are refused, leaving the text as it was.
        if (QStringList{"a", "e", ".", ",", "-", "+", "Space"}.contains(key_))
            SOAK_EXPECT(edit->text() == editBefore_, key_ + " typed into the edit");
    }

    // The expected items come from list_, the table the list was last filled from, strictly above
    // the range's low bound and up to its high bound; the break at the first entry above high
    // treats entries as rising in tension.
    if (list) {
        // Starts at the first range; the last checked range button decides.
        int rangeButton = 1;
        for (int button = 1; button <= tsgxcalc::kListRangeCount; ++button)
            if (c_.listRangeButton(button)->isChecked())
                rangeButton = button;
        const auto [low, high] = tsgxcalc::listRangeForButton(rangeButton);
        QStringList expected;
        for (const auto &entry : table(list_).entries) {
            if (entry.tension > high)
                break;
            if (entry.tension > low)
                expected << shownNumber(entry.tension);
        }
        QStringList items;
        for (int i = 0; i < c_.tensionList()->count(); ++i)
            items << c_.tensionList()->item(i)->text();
        SOAK_EXPECT(items == expected, QStringLiteral("list of %1 items, %2 expected from %3 in range %4")
                                           .arg(items.size()).arg(expected.size())
                                           .arg(choiceText(list_)).arg(rangeButton));
    }
#undef SOAK_EXPECT
    return true;
}

bool Soak::run(int steps, QString &report)
{
    for (int i = 0; i < steps; ++i) {
        // Snapshots taken before the step, against which run judges what the step changed.
        const bool listBefore = listShown();
        const bool showListOffered = c_.showListButton()->isVisible();
        const bool rangesOffered = c_.tensionListPanel()->isVisible();
        const int valueBefore = c_.tensionSlider()->value(), maximumBefore = c_.tensionSlider()->maximum();
        const int takeUpsBefore = takeUps_, movesBefore = moves_;

        // Any modal dialog a step brings up is read and closed with Enter.
        const auto dialog = gravix::test::whileShown<QDialog>(
            [&] { step(); }, [](QDialog *d) { QTest::keyClick(d, Qt::Key_Return); }, {}, 5000);
        // Delivers events the step posted before anything is read from the window.
        QCoreApplication::processEvents();
        recent_.push_back(QStringLiteral("%1: %2%3").arg(i).arg(done_, dialog.shown ? " (dialog closed)" : ""));
        if (recent_.size() > kStepsRemembered)
            recent_.pop_front();
        // Makes the calculator active again if a closed dialog or window left no active window.
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(c_.window.get());

        // What the step did to the tables the checks expect.
        const bool sliderMoved = moves_ != movesBefore || c_.tensionSlider()->value() != valueBefore
                                 || c_.tensionSlider()->maximum() != maximumBefore;
        // A take-up is either a focusEntered on the slider or a move while the radios name another
        // table than slider_, since moving shows the new table.
        const bool takenUp = takeUps_ != takeUpsBefore || (sliderMoved && !(chosen() == slider_));
        if (takenUp || sliderMoved)
            slider_ = chosen();
        if (takenUp)
            count("take-ups");
        if (dialog.shown)
            count("modal dialogs closed");
        if (findSettings_ && browsing())
            count("searches checked");
        if (browsing() != browseBefore_)
            count(browsing() ? "entry to browse" : "browse to entry");
        // A range press counts only when the ranges were offered before the step.
        const bool rangeChosen = rangesOffered && rangeChosen_;
        // The list appeared this step through Show List, which must have been visible before it.
        const bool listShownNow = !listBefore && listShown() && showListOffered;
        // The list is refilled from the current choice when it first appears, or while it shows on
        // a take-up or a range choice.
        if (listShownNow || (listShown() && (takenUp || rangeChosen))) {
            list_ = chosen();
            count("list fills checked");
        }

        QString problem;
        // A dialog left open is reported first, then a problem inside the step, and only then the
        // window checks.
        if (dialog.timedOut)
            problem = "a modal dialog stayed up";
        else if (!stepProblem_.isEmpty())
            problem = stepProblem_;
        else
            check(problem);
        if (!problem.isEmpty()) {
            // The report names the seed and step, the three choices and the remembered steps,
            // enough to repeat the run.
            report = QStringLiteral("seed %1, step %2: %3\nchosen %4, slider table %5, list table %6\n"
                                    "last steps:\n  %7")
                         .arg(seed_)
                         .arg(i)
                         .arg(problem, choiceText(chosen()), choiceText(slider_), choiceText(list_),
                              QStringList(recent_.begin(), recent_.end()).join("\n  "));
            return false;
        }
    }
    return true;
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    // The help file is set once for all rows, so F1 steps can open the help window.
    void initTestCase() { tsgxcalc::setHelpFile(QStringLiteral(CALCULATOR_HELP_FILE)); }
    void randomInput_data();
    void randomInput();
};

void SoakTest::randomInput_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("steps");
    // GRAVIX_SOAK_SEEDS replaces the default seeds when set.
    const QString seeds = qEnvironmentVariable("GRAVIX_SOAK_SEEDS", QString::fromLatin1(kDefaultSeeds));
    // A missing, zero, negative or non-numeric GRAVIX_SOAK_STEPS gives the default.
    const int steps = qEnvironmentVariableIntValue("GRAVIX_SOAK_STEPS") > 0
                          ? qEnvironmentVariableIntValue("GRAVIX_SOAK_STEPS")
                          : kDefaultSteps;
    // Empty pieces are skipped; each seed is trimmed, and a piece that is no number reads as seed
    // 0.
    for (const QString &seed : seeds.split(',', Qt::SkipEmptyParts))
        QTest::newRow(qPrintable("seed " + seed.trimmed())) << seed.trimmed().toUInt() << steps;
}

void SoakTest::randomInput()
{
    QFETCH(unsigned, seed);
    QFETCH(int, steps);
    QElapsedTimer clock;
    clock.start();
    Soak soak(seed);
    QString report;
    const bool passed = soak.run(steps, report);
    // Printed past QtTest's limit on messages, which the offscreen platform's
    // warnings soon reach.
    std::fprintf(stderr, "seed %u: %d steps in %lld ms: %s\n", seed, steps, clock.elapsed(),
                 qPrintable(soak.figures()));
    // The test fails with the report from run when any rule broke.
    QVERIFY2(passed, qPrintable(report));
}

GRAVIX_TEST_MAIN_TITLED(SoakTest, "Tazmer Sports Gravix Calculator")

#include "tst_soak.moc"
