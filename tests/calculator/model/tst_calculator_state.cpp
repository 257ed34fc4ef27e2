// The calculator window's states as a transition table: from a state reached
// by the user's steps, one event, to a state, with what the window shows
// afterwards. Expected values are read off the tension table, not computed.

#include <QtTest>

#include <algorithm>

#include "calculator_state.h"

using tsgxcalc::CalculatorState;
using tsgxcalc::FocusMove;
using tsgxcalc::StateControl;
using tsgxcalc::WindowState;

namespace {

// Paths from a new window to each state. The slider is taken up once when the
// window first shows, and again whenever Find Settings hands it the focus.
const QString kBrowse = QStringLiteral("enter");
const QString kEntry = QStringLiteral("enter; tension");
const QString kEntryWithList = QStringLiteral("enter; tension; show");
const QString kBrowseWithList = QStringLiteral("enter; tension; show; find; enter");

QString stateName(WindowState state)
{
    switch (state) {
    case WindowState::Browse: return QStringLiteral("browse");
    case WindowState::Entry: return QStringLiteral("entry");
    case WindowState::BrowseWithList: return QStringLiteral("browse with list");
    case WindowState::EntryWithList: return QStringLiteral("entry with list");
    }
    return {};
}

QString focusName(FocusMove focus)
{
    switch (focus) {
    case FocusMove::None: return {};
    case FocusMove::Slider: return QStringLiteral("slider");
    case FocusMove::Edit: return QStringLiteral("edit");
    }
    return {};
}

QString shownControls(const CalculatorState &s)
{
    static const std::pair<StateControl, const char *> names[] = {
        {StateControl::Slider, "slider"},
        {StateControl::PageSizePanel, "pagesize"},
        {StateControl::ShownTension, "tension"},
        {StateControl::WantedTensionEdit, "edit"},
        {StateControl::FindSettingsButton, "find"},
        {StateControl::ShowListButton, "showlist"},
        {StateControl::TensionList, "list"},
        {StateControl::TensionListPanel, "listpanel"}};
    QStringList shown;
    for (const auto &[control, name] : names)
        if (s.shows(control))
            shown << QString::fromLatin1(name);
    return shown.join(' ');
}

QString positions(const CalculatorState &s)
{
    QStringList p;
    for (const auto &text : s.springTexts())
        if (!text.empty())
            p << QString::fromStdString(text);
    return p.join('-');
}

// "count: first..last", or "0:" for an empty list.
QString listSummary(const CalculatorState &s)
{
    const auto &items = s.listItems();
    if (items.empty())
        return QStringLiteral("0:");
    return QStringLiteral("%1: %2..%3")
        .arg(items.size())
        .arg(QString::fromStdString(items.front()), QString::fromStdString(items.back()));
}

// Applies "step; step; ..." as the user's events.
void apply(CalculatorState &s, const QString &path)
{
    for (const QString &raw : path.split(';', Qt::SkipEmptyParts)) {
        const QString step = raw.trimmed();
        const QString verb = step.section(' ', 0, 0);
        const QString arg = step.section(' ', 1);
        if (verb == "enter")
            s.takeUpSlider();
        else if (verb == "tension")
            s.clickTension();
        else if (verb == "find")
            s.findSettings();
        else if (verb == "show")
            s.showList();
        else if (verb == "hide")
            s.hideList();
        else if (verb == "type")
            s.editChanged(arg.toStdString());
        else if (verb == "springs")
            s.chooseSpringCount(arg.toInt());
        else if (verb == "grip")
            s.chooseGrip(arg == "Outer" ? gravix::GripPosition::Outer : gravix::GripPosition::Inner);
        else if (verb == "slide")
            s.moveSlider(arg.toInt());
        else if (verb == "range")
            s.chooseListRange(arg.toInt());
        else if (verb == "page")
            s.choosePageSize(arg.toInt());
        else if (verb == "choose") {
            const auto &items = s.listItems();
            const auto it = std::find(items.begin(), items.end(), arg.toStdString());
            if (it == items.end())
                qFatal("no list item %s", qPrintable(arg));
            s.chooseListItem(int(it - items.begin()));
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

struct Look {
    QSize client;
    QString caption;
    QString result;
    QString shown;
};

// What each state looks like, whichever way it was reached.
Look lookOf(const QString &state)
{
    if (state == "browse")
        return {{270, 305}, "  Tazmer Sports", "Resulting Tension", "slider pagesize tension"};
    if (state == "entry")
        return {{225, 259}, "  Tazmer Sports", "Enter a value", "edit find showlist"};
    if (state == "browse with list")
        return {{362, 361}, "  Tazmer Sports Gravix", "Resulting Tension",
                "slider pagesize tension list listpanel"};
    if (state == "entry with list")
        return {{362, 361}, "  Tazmer Sports Gravix", "Enter a value", "edit find list listpanel"};
    qFatal("unknown state %s", qPrintable(state));
}

// What an event leaves behind besides the state itself.
struct Outcome {
    QString focus;      // where the focus is handed: "", "slider", "edit"
    QString edit;       // the edit's text
    QString tension;    // the shown tension
    QString positions;  // the spring labels, joined by "-"
    QString slider;     // "position/maximum"
    QString label;      // the slider's position label
    QString list;       // "count: first..last"
};

}  // namespace

Q_DECLARE_METATYPE(Outcome)

class CalculatorStateTest : public QObject {
    Q_OBJECT
private slots:
    void newWindow();
    void transitions_data();
    void transitions();
    void pageSizes();
    void decimalSeparatorOfTheUser();
};

void CalculatorStateTest::newWindow()
{
    const CalculatorState s;
    QCOMPARE(stateName(s.state()), QString("browse"));
    QCOMPARE(s.shownTension(), std::string("45"));
    QCOMPARE(positions(s), QString("1-3"));
    QCOMPARE(s.sliderPosition(), 1);
    QCOMPARE(s.sliderMaximum(), 55);
    QCOMPARE(s.positionText(), std::string("1"));
    QCOMPARE(s.editText(), std::string("2"));
    QCOMPARE(s.pageStep(), 2);
    QCOMPARE(s.listRange(), (tsgxcalc::ListRange{2, 452}));
    QCOMPARE(s.chosenSpringCount(), 2);
    QVERIFY(s.chosenGrip() == gravix::GripPosition::Inner);
    QVERIFY(s.listItems().empty());
    const Look look = lookOf("browse");
    QCOMPARE((QSize{s.clientSize().width, s.clientSize().height}), look.client);
    QCOMPARE(QString::fromStdString(s.caption()), look.caption);
}

void CalculatorStateTest::transitions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("to");
    QTest::addColumn<Outcome>("outcome");

    const QString list2 = "55: 45..345.12";  // every tension of two springs, inner grip
    auto row = [](const char *name, const QString &path, const char *from, const char *event,
                  const char *to, const Outcome &outcome) {
        QTest::newRow(name) << path << QString(from) << QString(event) << QString(to) << outcome;
    };

    // Taking up the slider: rebuild the chosen table, refill a shown list, find the shown tension.
    row("first show", "", "browse", "enter", "browse",
        {"", "2", "45", "1-3", "1/55", "1", "0:"});
    row("take up, 3 springs", kBrowse + "; springs 3", "browse", "enter", "browse",
        {"", "2", "100.865", "1-3-5", "1/120", "1", "0:"});
    row("take up, outer grip", kBrowse + "; grip Outer", "browse", "enter", "browse",
        {"", "2", "45.024", "2-4", "3/55", "3", "0:"});
    row("take up, tie goes to its first entry", kBrowse + "; springs 3; enter; slide 19", "browse",
        "enter", "browse", {"", "2", "190.385", "1-6-8", "18/120", "18", "0:"});
    row("take up, 1 spring pulls the slider back", kBrowse + "; springs 3; enter; slide 40; springs 1",
        "browse", "enter", "browse", {"", "2", "197.125", "12", "12/12", "12", "0:"});
    row("take up with the list refills it", kBrowseWithList + "; springs 1", "browse with list", "enter",
        "browse with list", {"", "45", "55.865", "5", "5/12", "5", "12: 13.715..197.125"});

    // Choosing a spring count or grip changes nothing until the next build.
    row("spring count waits", kBrowse, "browse", "springs 3", "browse",
        {"", "2", "45", "1-3", "1/55", "1", "0:"});
    row("grip waits", kBrowse, "browse", "grip Outer", "browse",
        {"", "2", "45", "1-3", "1/55", "1", "0:"});

    // Moving the slider shows that entry of the table it was last taken up with.
    row("slide", kBrowse, "browse", "slide 23", "browse",
        {"", "2", "161.71", "1-10", "23/55", "23", "0:"});
    row("slide after a list build with another grip keeps the slider's table",
        kBrowseWithList + "; grip Outer; range 1; grip Inner", "browse with list", "slide 2",
        "browse with list", {"", "45", "56.41", "1-4", "2/55", "2", "55: 31.5..241.584"});
    // A move while another count or grip is chosen (the wheel moves the slider
    // without taking it up): taken up first, then the same step from there.
    row("slide, outer chosen: 45.024 is entry 3, two on", kBrowse + "; grip Outer", "browse", "slide 3",
        "browse", {"", "2", "54.243", "2-5", "5/55", "5", "0:"});
    row("slide, 3 springs chosen: entry 1, four on", kBrowse + "; springs 3", "browse", "slide 5", "browse",
        {"", "2", "135.105", "2-4-6", "5/120", "5", "0:"});
    row("slide, 1 spring chosen: stops at the last entry", kBrowse + "; springs 1", "browse", "slide 30",
        "browse", {"", "2", "197.125", "12", "12/12", "12", "0:"});
    row("slide, with the list: refilled too", kBrowseWithList + "; springs 1", "browse with list",
        "slide 2", "browse with list", {"", "45", "70.785", "6", "6/12", "6", "12: 13.715..197.125"});
    row("slide with the list", kBrowseWithList, "browse with list", "slide 2", "browse with list",
        {"", "45", "56.41", "1-4", "2/55", "2", list2});

    // Clicking the shown tension: entry, with its whole part in the edit.
    row("click tension", kBrowse, "browse", "tension", "entry",
        {"edit", "45", "", "", "1/55", "1", "0:"});
    row("click 9.6005 puts 9", kBrowse + "; springs 1; grip Outer; enter; slide 1", "browse", "tension",
        "entry", {"edit", "9", "", "", "1/12", "1", "0:"});
    row("click 197.125 puts 197", kBrowse + "; springs 1; enter; slide 12", "browse", "tension", "entry",
        {"edit", "197", "", "", "12/12", "12", "0:"});
    row("click with the list", kBrowseWithList, "browse with list", "tension", "entry with list",
        {"edit", "45", "", "", "1/55", "1", list2});
    row("click does not build", kBrowse + "; springs 3", "browse", "tension", "entry",
        {"edit", "45", "", "", "1/55", "1", "0:"});

    // Find Settings: the typed text (or 30) becomes the shown tension and the
    // slider gets the focus; taking it up then searches.
    row("find typed", kEntry + "; type 161", "entry", "find", "browse",
        {"slider", "161", "161", "", "1/55", "1", "0:"});
    row("find empty shows 30", kEntry + "; type", "entry", "find", "browse",
        {"slider", "", "30", "", "1/55", "1", "0:"});
    row("find with the list", kEntryWithList + "; type 200", "entry with list", "find",
        "browse with list", {"slider", "200", "200", "", "1/55", "1", list2});
    row("after find 161", kEntry + "; type 161; find", "browse", "enter", "browse",
        {"", "161", "161.71", "1-10", "23/55", "23", "0:"});
    row("after find empty: 30", kEntry + "; type; find", "browse", "enter", "browse",
        {"", "", "45", "1-3", "1/55", "1", "0:"});
    row("after find 999: last", kEntry + "; type 999; find", "browse", "enter", "browse",
        {"", "999", "345.12", "10-12", "55/55", "55", "0:"});
    row("after find 0: first", kEntry + "; type 0; find", "browse", "enter", "browse",
        {"", "0", "45", "1-3", "1/55", "1", "0:"});
    row("after find of no number: 190.1", kEntry + "; type x!?; find", "browse", "enter", "browse",
        {"", "x!?", "190.69", "4-10", "31/55", "31", "0:"});

    // Show List and Hide List.
    row("show list", kEntry, "entry", "show", "entry with list",
        {"", "45", "", "", "1/55", "1", list2});
    row("show list builds the chosen table", kEntry + "; springs 3", "entry", "show", "entry with list",
        {"", "45", "", "", "1/55", "1", "120: 100.865..451.005"});
    row("hide list in entry", kEntryWithList, "entry with list", "hide", "entry",
        {"", "45", "", "", "1/55", "1", list2});
    row("hide list in browse hands the slider the focus", kBrowseWithList + "; springs 3",
        "browse with list", "hide", "browse", {"slider", "45", "45", "1-3", "1/55", "1", list2});
    row("after hide list in browse", kBrowseWithList + "; springs 3; hide", "browse", "enter", "browse",
        {"", "45", "100.865", "1-3-5", "1/120", "1", list2});

    // A list choice: from browse it switches to entry; the item's whole part goes into the edit.
    row("choose while browsing", kBrowseWithList, "browse with list", "choose 161.75", "entry with list",
        {"", "161", "", "", "1/55", "1", list2});
    row("choose in entry", kEntryWithList + "; type 99", "entry with list", "choose 228.41",
        "entry with list", {"", "228", "", "", "1/55", "1", list2});
    row("after choose and find", kBrowseWithList + "; choose 161.75; find", "browse with list", "enter",
        "browse with list", {"", "161", "161.71", "1-10", "23/55", "23", list2});

    // Range buttons: set the range, build, refill; the slider stays.
    row("range 3", kEntryWithList, "entry with list", "range 3", "entry with list",
        {"", "45", "", "", "1/55", "1", "21: 157.35..228.41"});
    row("range 3, 1 spring outer: empty", kEntryWithList + "; springs 1; grip Outer", "entry with list",
        "range 3", "entry with list", {"", "45", "", "", "1/55", "1", "0:"});
    row("range 6, 3 springs, browsing", kBrowseWithList + "; springs 3", "browse with list", "range 6",
        "browse with list", {"", "45", "45", "1-3", "1/55", "1", "45: 296.575..451.005"});
}

void CalculatorStateTest::transitions()
{
    QFETCH(QString, path);
    QFETCH(QString, from);
    QFETCH(QString, event);
    QFETCH(QString, to);
    QFETCH(Outcome, outcome);

    CalculatorState s;
    apply(s, path);
    QCOMPARE(stateName(s.state()), from);
    apply(s, event);
    QCOMPARE(stateName(s.state()), to);

    const Look look = lookOf(to);
    QCOMPARE((QSize{s.clientSize().width, s.clientSize().height}), look.client);
    QCOMPARE(QString::fromStdString(s.caption()), look.caption);
    QCOMPARE(QString::fromStdString(s.resultText()), look.result);
    QCOMPARE(shownControls(s), look.shown);

    QCOMPARE(focusName(s.focus()), outcome.focus);
    QCOMPARE(QString::fromStdString(s.editText()), outcome.edit);
    QCOMPARE(QString::fromStdString(s.shownTension()), outcome.tension);
    QCOMPARE(positions(s), outcome.positions);
    QCOMPARE(QStringLiteral("%1/%2").arg(s.sliderPosition()).arg(s.sliderMaximum()), outcome.slider);
    QCOMPARE(QString::fromStdString(s.positionText()), outcome.label);
    QCOMPARE(listSummary(s), outcome.list);
}

void CalculatorStateTest::pageSizes()
{
    CalculatorState s;
    const std::pair<int, int> buttonSteps[] = {{4, 10}, {3, 5}, {2, 3}, {1, 2}};
    for (const auto &[button, step] : buttonSteps) {
        s.choosePageSize(button);
        QCOMPARE(s.pageStep(), step);
    }
    QCOMPARE(stateName(s.state()), QString("browse"));
}

void CalculatorStateTest::decimalSeparatorOfTheUser()
{
    // Shown texts, the list, the whole part and the search all use the user's separator.
    CalculatorState s(',');
    apply(s, "enter; springs 1; grip Outer; enter; slide 1");
    QCOMPARE(s.shownTension(), std::string("9,6005"));
    // Taking the slider up again reads "9,6005" back: entry 1, not the 190.1 of an unreadable text.
    apply(s, "enter");
    QCOMPARE(s.sliderPosition(), 1);
    apply(s, "tension");
    QCOMPARE(s.editText(), std::string("9"));
    apply(s, "show; range 2");
    QCOMPARE(QString::fromStdString(s.listItems().front()), QString("9,6005"));
    apply(s, "choose 9,6005");
    QCOMPARE(s.editText(), std::string("9"));
}

QTEST_APPLESS_MAIN(CalculatorStateTest)
#include "tst_calculator_state.moc"
