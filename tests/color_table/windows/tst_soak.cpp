// Random input on the colour table, through the window as the window system
// delivers it: clicks on bars, glyph cells and every other control, keys
// (Tab, arrows, Home/End, Enter, Space, Esc, accelerators, ...), wheel turns,
// pointer moves. It has no edit box, so there is nothing to paste into.
// After every step the panels and the magnifier show the bar last activated
// and its neighbours, every bar carries the glyph selected when it was last
// activated, the selected glyph shows (an arrow in the grid chooses one), a
// glyph cell is white exactly while the pointer is over it, the strip and the
// grid are one keyboard stop each, and only Exit or Alt+X close the window.

#include <QtTest>

#include <QPushButton>
#include <memory>

#include "color_table_controls.h"
#include "font_substitutions.h"
#include "glyph_text.h"
#include "keyboard_moves.h"
#include "number_text.h"
#include "qt_colors.h"
#include "soak_kit.h"
#include "url_opener.h"

using namespace tintgrid;
using gravix::test::SoakRun;
using tintgrid::testing::ColorTableControls;

namespace {

using KeyStroke = std::pair<Qt::Key, Qt::KeyboardModifiers>;
// The 32 strokes a key step draws from. Plain Left, Right, Up, Down, Return and Space each appear
// twice, so they count double. Delete, Backspace, X, 1, Ctrl+C and F1 neither press anything nor
// move in step, so the model expects them to change nothing.
const std::vector<KeyStroke> kKeys = {
    {Qt::Key_Tab, {}},           {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},         {Qt::Key_Up, {}},                     {Qt::Key_Down, {}},
    {Qt::Key_Left, {}},          {Qt::Key_Right, {}},                  {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},          {Qt::Key_PageUp, {}},                 {Qt::Key_PageDown, {}},
    {Qt::Key_Home, {}},          {Qt::Key_End, {}},                    {Qt::Key_Home, Qt::ControlModifier},
    {Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Delete, {}},          {Qt::Key_Backspace, {}},
    {Qt::Key_Return, {}},        {Qt::Key_Return, {}},                 {Qt::Key_Enter, Qt::KeypadModifier},
    {Qt::Key_Escape, {}},        {Qt::Key_Space, {}},                  {Qt::Key_Space, {}},
    {Qt::Key_Space, Qt::ShiftModifier}, {Qt::Key_Return, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ControlModifier}, {Qt::Key_X, {}},             {Qt::Key_1, {}},
    {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_F1, {}},
};
// Drawn instead of kKeys with chance 0.03. Alt+X is the only stroke that step counts as a close
// whatever has focus. Alt+A leaves the model untouched.
const std::vector<KeyStroke> kMnemonics = {{Qt::Key_X, Qt::AltModifier}, {Qt::Key_A, Qt::AltModifier}};

// Maps a key to a strip or grid move only with no modifier or exactly Ctrl. Shift+Left yields
// nothing because Shift is neither, and Ctrl with an arrow yields nothing too. Home and End give
// RowStart and RowEnd, or First and Last with Ctrl.
std::optional<GridMove> moveOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !ctrl)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Left: return ctrl ? std::nullopt : std::optional(GridMove::Left);
    case Qt::Key_Right: return ctrl ? std::nullopt : std::optional(GridMove::Right);
    case Qt::Key_Up: return ctrl ? std::nullopt : std::optional(GridMove::Up);
    case Qt::Key_Down: return ctrl ? std::nullopt : std::optional(GridMove::Down);
    case Qt::Key_Home: return ctrl ? GridMove::First : GridMove::RowStart;
    case Qt::Key_End: return ctrl ? GridMove::Last : GridMove::RowEnd;
    default: return std::nullopt;
    }
}

// Flattens a setting in the order positions, inner, outer, which is the list the panels' texts()
// is compared against in check.
QStringList entryTexts(const SettingEntry &entry)
{
    const PanelTexts texts = panelTextsOf(entry);
    QStringList out;
    for (const auto &position : texts.positions)
        out << QString::fromStdString(position);
    return out << QString::fromStdString(texts.inner) << QString::fromStdString(texts.outer);
}

// Swatches and glyph cells are judged by the Window role of their palette.
QColor fill(const QWidget *w) { return w->palette().color(QPalette::Window); }

// Holds one seeded run, the window under test and a model of what the window must show. step
// updates the model before sending the input, and check then compares the window against it.
struct Soak {
    SoakRun run;
    const BarTable table = buildBarTable();
    std::unique_ptr<ColorTableWindow> window;
    std::unique_ptr<ColorTableControls> c;
    // The model the window is held to.
    std::optional<int> activated;
    int selected = 1;
    // One glyph code per bar at index k-1, zero at first. Each bar's text must equal glyphText of
    // its mark.
    std::array<std::uint8_t, kBarCount> marks{};
    // Filled by the URL opener that randomInput installs, and compared against expectedOpened.
    QList<QUrl> opened;
    int expectedOpened = 0;
    // closes and activations persist across reopenings and only feed the summary line.
    int closes = 0;
    int activations = 0;

    explicit Soak(quint32 seed) : run(seed) { open(); }

    // Replaces the window with a fresh one and resets the model to match, so it also runs after
    // each close.
    void open()
    {
        // The controls object is built from *window, so it is released before that window is
        // replaced.
        c.reset();
        window = std::make_unique<ColorTableWindow>();
        c = std::make_unique<ColorTableControls>(*window);
        window->show();
        window->activateWindow();
        // QVERIFY returns from open on failure, so a window that never becomes active fails the
        // test here.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        activated.reset();
        selected = 1;
        marks = {};
    }

    // barOf and glyphOf return 0 for a widget that is not a bar or cell, and press and step test
    // that 0 as false.
    int barOf(const QWidget *w) const { return c->barNumber(w); }
    int glyphOf(const QWidget *w) const { return c->glyphNumber(w); }

    // The mark copies the glyph selected at this moment, and later choices leave it alone. For
    // example, choosing glyph 3 and then activating bar 5 sets marks[4] to glyphCode(3).
    void activate(int k)
    {
        activated = k;
        marks[std::size_t(k - 1)] = glyphCode(selected);
        ++activations;
    }

    // What a click, or Enter or Space, on this control does to the model.
    void press(QWidget *control, bool &closing)
    {
        // Tried in this order. A widget that is none of a bar, a glyph cell, the link or Exit
        // leaves the model as it is.
        if (const int k = barOf(control))
            activate(k);
        else if (const int g = glyphOf(control))
            selected = g;
        else if (control == c->makerLink)
            ++expectedOpened;
        else if (control == c->exitButton)
            closing = true;
    }

    QPoint pickPoint()
    {
        // Values 0-3 aim inside a random bar, 4-5 inside a random glyph cell, and the rest at any
        // control. Clicks, wheel turns and moves all share this choice.
        const int where = run.below(10);
        if (where < 4) {
            const QRect bar = c->bar(1 + run.below(kBarCount))->geometry();
            return {bar.left() + run.below(bar.width()), bar.top() + run.below(bar.height())};
        }
        if (where < 6) {
            const QRect cell = c->glyphCell(1 + run.below(kGlyphCount))->geometry();
            return {cell.left() + run.below(cell.width()), cell.top() + run.below(cell.height())};
        }
        QPoint at = gravix::test::pointOnSomeControl(run, window.get());
        // Exit is rarer than the rest: a close starts the window afresh.
        if (window->childAt(at) == c->exitButton && !run.chance(0.2))
            at = QPoint(300, 180);
        return at;
    }

    // One step; the focus move an arrow key must make, if any, comes back.
    bool step(std::optional<std::pair<QWidget *, QWidget *>> &focusMove)
    {
        // Of the hundred values of kind, 0-44 click, 45-89 press a key, 90-95 turn the wheel and
        // 96-99 move the pointer.
        bool closing = false;
        const int kind = run.below(100);
        if (kind < 45) {
            const QPoint at = pickPoint();
            const bool twice = run.chance(0.08);
            const Qt::KeyboardModifiers modifiers = run.chance(0.1) ? Qt::ShiftModifier : Qt::NoModifier;
            // The model is updated from the widget under the point before the click is sent. With
            // no child there, the click changes nothing.
            QWidget *hit = window->childAt(at);
            run.note(QStringLiteral("%1 at %2,%3 on %4")
                         .arg(twice ? "double-click" : "click")
                         .arg(at.x())
                         .arg(at.y())
                         .arg(gravix::test::controlName(hit ? hit : window.get())));
            // A double click is two clicks, to labels and buttons alike.
            for (int n = twice ? 2 : 1; hit && n > 0; --n)
                press(hit, closing);
            gravix::test::clickAt(window.get(), at, modifiers, twice);
        } else if (kind < 90) {
            auto [key, modifiers] = run.chance(0.03) ? run.pick(kMnemonics) : run.pick(kKeys);
            QWidget *focused = QApplication::focusWidget();
            // The keypad flag is ignored, so keypad Enter counts as unmodified Enter.
            const bool unmodified = (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
            const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) && unmodified;
            // Enter or Space on a focused Exit becomes a plain Tab four times in five, keeping
            // closes rare.
            if (focused == c->exitButton && (enter || key == Qt::Key_Space) && !run.chance(0.2))
                key = Qt::Key_Tab, modifiers = {};
            run.note(QStringLiteral("key %1 on %2")
                         .arg(gravix::test::keyText(key, modifiers))
                         .arg(gravix::test::controlName(focused)));
            // Unmodified Return or Enter presses the focused control. Space does so only without
            // modifiers, except on Exit, where any Space presses, so Shift+Space closes but does
            // nothing on a bar.
            const bool pressing = ((key == Qt::Key_Return || key == Qt::Key_Enter) && unmodified)
                                  || (key == Qt::Key_Space && (modifiers == Qt::NoModifier || focused == c->exitButton));
            if (focused && pressing)
                press(focused, closing);
            if (key == Qt::Key_X && modifiers == Qt::AltModifier)
                closing = true;
            // In the strip an arrow only moves focus and activates nothing. In the grid it also
            // chooses the glyph the focus lands on.
            if (const auto move = moveOf(key, modifiers)) {
                if (const int k = barOf(focused))
                    focusMove = std::pair<QWidget *, QWidget *>{focused, c->bar(barAfterMove(k, *move))};
                else if (const int g = glyphOf(focused)) {
                    // In the grid an arrow chooses, as in a group of radio buttons.
                    selected = glyphAfterMove(g, *move);
                    focusMove = std::pair<QWidget *, QWidget *>{focused, c->glyphCell(selected)};
                }
            }
            gravix::test::pressKey(window.get(), key, modifiers);
        } else if (kind < 96) {
            gravix::test::turnWheelAtRandom(run, window.get(), pickPoint());
        } else {
            gravix::test::moveToNoted(run, window.get(), pickPoint());
        }
        // Lets clicks settle before check reads the window.
        gravix::test::letAnimatedClicksFinish(window.get());
        return closing;
    }

    // Returns an empty string when the window matches the model and a message otherwise. Once a
    // close is expected, only opened addresses and visibility are checked.
    QString check(bool closing, const std::optional<std::pair<QWidget *, QWidget *>> &focusMove) const
    {
        if (opened.size() != expectedOpened)
            return QStringLiteral("%1 addresses opened, %2 expected").arg(opened.size()).arg(expectedOpened);
        // The window must be hidden exactly when this step closed it.
        if (window->isVisible() == closing)
            return closing ? QStringLiteral("Exit was activated but the window is open")
                           : QStringLiteral("the window closed without Exit");
        if (closing)
            return {};

        for (int k = 1; k <= kBarCount; ++k)
            if (c->bar(k)->text() != glyphText(marks[std::size_t(k - 1)]))
                return QStringLiteral("bar %1 shows '%2', its mark is '%3'")
                    .arg(k)
                    .arg(c->bar(k)->text(), glyphText(marks[std::size_t(k - 1)]));
        if (c->selectedGlyphLabel->text() != glyphText(glyphCode(selected)))
            return QStringLiteral("the selected glyph shows '%1', glyph %2 was chosen").arg(c->selectedGlyphLabel->text()).arg(selected);
        for (int g = 1; g <= kGlyphCount; ++g) {
            HoverLabel *cell = c->glyphCell(g);
            // Only the selected cell reads as checked.
            if (cell->isChecked() != (g == selected))
                return QStringLiteral("glyph cell %1 reads as %2chosen").arg(g).arg(cell->isChecked() ? "" : "not ");
            // The hover colour must be shown while the pointer is over the cell and the window
            // colour otherwise.
            const QColor want = gravix::toQColor(cell->underMouse() ? kGlyphHoverColor : kWindowColor);
            if (fill(cell) != want)
                return QStringLiteral("glyph cell %1 is %2 with the pointer %3 it")
                    .arg(g)
                    .arg(fill(cell).name(), cell->underMouse() ? "over" : "off");
        }

        if (!activated) {
            // Before any activation, all middle panel texts joined together must be empty.
            if (!c->clickedSetting.texts().join(QString()).isEmpty())
                return QStringLiteral("the middle panel shows a setting before any bar was activated");
        } else {
            const int k = *activated;
            if (c->clickedSetting.texts() != entryTexts(table.entry(k)))
                return QStringLiteral("the middle panel shows %1, bar %2 is %3")
                    .arg(c->clickedSetting.texts().join('/'))
                    .arg(k)
                    .arg(entryTexts(table.entry(k)).join('/'));
            // Bar 1 has no left panel and bar kBarCount no right panel; every other bar shows
            // both.
            if (c->previousSettingPanel->isVisible() != (k > 1) || c->nextSettingPanel->isVisible() != (k < kBarCount))
                return QStringLiteral("side panels shown wrongly for bar %1").arg(k);
            if (k > 1 && c->previousSetting.texts() != entryTexts(table.entry(k - 1)))
                return QStringLiteral("the left panel does not show bar %1").arg(k - 1);
            if (k < kBarCount && c->nextSetting.texts() != entryTexts(table.entry(k + 1)))
                return QStringLiteral("the right panel does not show bar %1").arg(k + 1);
            if (fill(c->markedBarSwatch) != gravix::toQColor(table.entry(k).color)
                || c->markedBarSwatch->text() != glyphText(marks[std::size_t(k - 1)]))
                return QStringLiteral("the middle swatch does not show bar %1").arg(k);
            // At either end the missing neighbour's swatch takes the window colour, so for bar 1
            // the left swatch is kWindowColor.
            const QColor left = gravix::toQColor(k > 1 ? table.entry(k - 1).color : kWindowColor);
            const QColor right = gravix::toQColor(k < kBarCount ? table.entry(k + 1).color : kWindowColor);
            if (fill(c->previousBarSwatch) != left || fill(c->nextBarSwatch) != right)
                return QStringLiteral("the side swatches do not show the neighbours of bar %1").arg(k);
        }

        // One stop of the keyboard order in the strip and one in the grid.
        int barStops = 0;
        // A control is counted as a stop when its focus policy is anything but NoFocus, and
        // exactly one bar and one cell may be.
        int glyphStops = 0;
        for (int k = 1; k <= kBarCount; ++k)
            barStops += c->bar(k)->focusPolicy() != Qt::NoFocus;
        for (int g = 1; g <= kGlyphCount; ++g)
            glyphStops += c->glyphCell(g)->focusPolicy() != Qt::NoFocus;
        if (barStops != 1 || glyphStops != 1)
            return QStringLiteral("%1 bars and %2 glyph cells are keyboard stops").arg(barStops).arg(glyphStops);
        // Only set when the last key was a move with focus on a bar or cell; focus must have
        // reached the expected target.
        if (focusMove && QApplication::focusWidget() != focusMove->second)
            return QStringLiteral("the arrow key took the focus from %1 to %2, not to %3")
                .arg(gravix::test::controlName(focusMove->first), gravix::test::controlName(QApplication::focusWidget()),
                     gravix::test::controlName(focusMove->second));
        return {};
    }
};

}  // namespace

class TestColorTableSoak : public QObject {
    Q_OBJECT

private slots:
    // Runs once before randomInput.
    void initTestCase()
    {
        gravix::test::quietPlatformNotes();
        gravix::installFontSubstitutions();
    }

    void randomInput()
    {
        // Each seed runs a fresh Soak for the same number of steps.
        const int steps = gravix::test::soakSteps(1000);
        for (const quint32 seed : gravix::test::SoakSeeds({11, 20240613})) {
            Soak soak(seed);
            // The scope guard puts the previous opener back even when QFAIL returns early.
            const auto previous = gravix::setUrlOpener([&soak](const QUrl &url) { soak.opened << url; });
            auto restore = qScopeGuard([&] { gravix::setUrlOpener(previous); });
            for (int i = 0; i < steps; ++i) {
                soak.run.nextStep();
                // Starts empty each step, so a focus move is checked only on the step that made
                // it.
                std::optional<std::pair<QWidget *, QWidget *>> focusMove;
                const bool closing = soak.step(focusMove);
                const QString failure = soak.check(closing, focusMove);
                if (!failure.isEmpty())
                    QFAIL(qPrintable(soak.run.report(failure)));
                // A close reopens the window and resets the model, so the run goes on for all its
                // steps.
                if (closing) {
                    ++soak.closes;
                    soak.open();
                }
                // Runs after every step, including the one that reopened the window.
                gravix::test::activateLikeAWindowManager(soak.window.get());
            }
            // A summary per seed, so a run with no bar activations or closes can be spotted.
            qInfo("seed %u: %d steps, %d bar activations, %d addresses opened, %d closes", seed, steps,
                  soak.activations, int(soak.opened.size()), soak.closes);
        }
    }
};

QTEST_MAIN(TestColorTableSoak)
#include "tst_soak.moc"
