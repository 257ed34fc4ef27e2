// Random input on the adding machine, through the window as the window system
// delivers it: clicks on every control (and on the check marks and grip items
// most of all), keys, wheel turns. It has no edit box, so there is nothing to
// paste into. After every step the total is a fresh sum of the ticked
// positions for the chosen grip, the status text lists the first five, Clear
// keeps its rule, ticks and grip change only where the user acted on them,
// Copy alone fills the clipboard, About alone opens the About box, and only
// Exit, Esc or Alt+X close the window.

#include <QtTest>

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <optional>

#include "about_box.h"
#include "adder_controls.h"
#include "adder_window.h"
#include "click_label.h"
#include "message_recorder.h"
#include "number_text.h"
#include "soak_kit.h"
#include "tension_model.h"
#include "test_main.h"
#include "url_opener.h"

using namespace tsgxadd;
using tsgxadd::testing::AdderControls;
using gravix::test::SoakRun;

namespace {

using KeyStroke = std::pair<Qt::Key, Qt::KeyboardModifiers>;
// A mnemonic clicks its button a tenth of a second later; kept rarer than
// the other keys so the soak spends its time on steps, not on waiting.
const std::vector<KeyStroke> kMnemonics = {{Qt::Key_A, Qt::AltModifier}, {Qt::Key_X, Qt::AltModifier},
                                           {Qt::Key_C, Qt::AltModifier}};
// Up, Down and Space appear twice, so picking from the list lands on them more often. No Alt keys
// are here, so Alt+A, Alt+X and Alt+C come only from kMnemonics.
const std::vector<KeyStroke> kKeys = {
    {Qt::Key_Tab, {}},           {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},         {Qt::Key_Up, {}},                     {Qt::Key_Down, {}},
    {Qt::Key_Up, {}},            {Qt::Key_Down, {}},                   {Qt::Key_PageUp, {}},
    {Qt::Key_PageDown, {}},      {Qt::Key_Home, {}},                   {Qt::Key_End, {}},
    {Qt::Key_Delete, {}},        {Qt::Key_Backspace, {}},              {Qt::Key_Return, {}},
    {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, {}},        {Qt::Key_Space, {}},
    {Qt::Key_Space, {}},         {Qt::Key_Space, Qt::ShiftModifier},   {Qt::Key_Space, Qt::ControlModifier},
    {Qt::Key_1, {}},
    {Qt::Key_2, {}},             {Qt::Key_O, {}},                      {Qt::Key_I, {}},
    {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Home, Qt::ControlModifier},
    {Qt::Key_F1, {}},            {Qt::Key_Menu, {}},
};

// What the user can see and the checks compare before and after a step. ticks[i] holds position
// i+1. The defaulted == compares all three fields.
struct Observed {
    std::array<bool, gravix::kPositionCount> ticks{};
    QString grip;
    bool clearShown = false;
    bool operator==(const Observed &) const = default;
};

// The total and the status text worked out afresh from the tension table.
std::pair<QString, QString> freshTally(const Observed &seen)
{
    // A grip counts as outer only if its text contains "Outer"; any other text, even an empty one,
    // is treated as the inner grip.
    const bool outer = seen.grip.contains(QLatin1String("Outer"));
    double sum = 0.0;
    int count = 0;
    QString status;
    for (int k = 1; k <= gravix::kPositionCount; ++k) {
        if (!seen.ticks[std::size_t(k - 1)])
            continue;
        // The tension table is indexed by position number k, while ticks uses k-1, so this loop
        // never reads entry 0.
        const double inner = gravix::kSpringTension[std::size_t(k)];
        sum += inner;
        // Only the first five ticked positions reach the status text, each followed by two spaces.
        // With seven ticks, the total adds all seven but the status shows five.
        if (++count <= 5) {
            const double shown = outer ? double(inner * gravix::kOuterGripFactor) : inner;
            status += QString::fromStdString(gravix::formatGeneral(shown)) + QStringLiteral("  ");
        }
    }
    // The outer factor is applied once to the inner sum, while each status entry is scaled on its
    // own.
    const double total = outer ? double(sum * gravix::kOuterGripFactor) : sum;
    return {QString::fromStdString(gravix::formatGeneral(total)), status};
}

// One seeded run against the adder window. Counters and expectedOpened are never reset when a
// closed window is reopened, so they add up over the whole seed.
struct Soak {
    SoakRun run;
    std::unique_ptr<AdderWindow> window;
    std::optional<AdderControls> ui;
    QList<QUrl> opened;
    int expectedOpened = 0;
    int aboutBoxes = 0;
    // Once set, this is returned by every later check, so the step in which the About box
    // misbehaved fails.
    QString inDialog;  // a failure seen inside the About box
    // Hands each modal window it reports to insideDialog. It is made before the first window
    // opens.
    std::unique_ptr<gravix::test::ModalGuard> guard;
    int closes = 0;
    int copies = 0;

    explicit Soak(quint32 seed) : run(seed)
    {
        guard = std::make_unique<gravix::test::ModalGuard>([this](QWidget *modal) { insideDialog(modal); });
        open();
    }

    // ui is dropped before the window it wraps is replaced, so the controls never refer to a
    // destroyed window. The clipboard gets a marker text so that any write to it shows as a
    // change.
    void open()
    {
        ui.reset();
        window = std::make_unique<AdderWindow>();
        ui.emplace(*window);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QGuiApplication::clipboard()->setText(QStringLiteral("not copied yet"));
    }

    Observed observe() const
    {
        Observed seen;
        for (int i = 0; i < gravix::kPositionCount; ++i)
            seen.ticks[std::size_t(i)] = ui->springPositionList->isChecked(i);
        seen.grip = ui->gripList->selectedText();
        seen.clearShown = !ui->clearButton->isHidden();
        return seen;
    }

    // What the About box may see of a user: a few keys and clicks, links
    // opened, Esc that does nothing, then OK, Enter or the close box.
    void insideDialog(QWidget *modal)
    {
        // Any other modal window is recorded as a failure and left as it is.
        auto *box = qobject_cast<gravix::AboutBox *>(modal);
        if (!box) {
            inDialog = QStringLiteral("a modal window other than the About box came up: %1").arg(modal->objectName());
            return;
        }
        ++aboutBoxes;
        auto *okButton = box->findChild<QPushButton *>(QStringLiteral("okButton"));
        auto *communityLink = box->findChild<QWidget *>(QStringLiteral("communityLink"));
        auto *makerLink = box->findChild<QWidget *>(QStringLiteral("makerLink"));
        // A random number of actions below five, possibly none, before the box is ended.
        for (int n = run.below(5); n > 0; --n) {
            const int what = run.below(4);
            if (what == 0) {
                auto *link = run.chance(0.5) ? communityLink : makerLink;
                run.note(QStringLiteral("  About: click on %1").arg(link->objectName()));
                gravix::test::clickAt(box, link->mapTo(box, link->rect().center()));
                // Each link click must open exactly one address, which the test's URL opener
                // records in opened.
                ++expectedOpened;
            } else {
                const KeyStroke stroke = what == 1 ? KeyStroke{Qt::Key_Tab, {}}
                                                   : what == 2 ? KeyStroke{Qt::Key_Escape, {}}
                                                               : KeyStroke{Qt::Key_Space, {}};
                // Keys reach the box's focus widget, active window or not.
                QWidget *focused = box->focusWidget();
                // The step is skipped and not counted, so the box is ended only by the switch
                // below.
                if (stroke.first == Qt::Key_Space && focused == okButton)
                    continue;  // that would end the box; the end comes below
                run.note(QStringLiteral("  About: key %1 on %2")
                             .arg(gravix::test::keyText(stroke.first, stroke.second))
                             .arg(gravix::test::controlName(focused)));
                // Space on a focused link is expected to open its address, just like a click.
                if (stroke.first == Qt::Key_Space && (focused == communityLink || focused == makerLink))
                    ++expectedOpened;
                gravix::test::pressKey(box, stroke.first, stroke.second);
                // Tab, Esc and Space must all leave the box open; Esc here is meant to do nothing.
                if (!box->isVisible()) {
                    inDialog = QStringLiteral("the About box closed on %1")
                                   .arg(gravix::test::keyText(stroke.first, stroke.second));
                    return;
                }
            }
        }
        switch (run.below(3)) {
        case 0:
            run.note(QStringLiteral("  About: click OK"));
            gravix::test::clickAt(box, okButton->mapTo(box, okButton->rect().center()));
            break;
        case 1:
            run.note(QStringLiteral("  About: Enter"));
            // Enter goes to the focus widget, so OK is focused first to make Return press it.
            okButton->setFocus(Qt::TabFocusReason);
            gravix::test::pressKey(box, Qt::Key_Return);
            break;
        default:
            run.note(QStringLiteral("  About: close box"));
            box->close();
        }
        if (box->isVisible())
            inDialog = QStringLiteral("the About box stayed open after being ended");
    }

    // What the user's step allows. about and copy count the expected activations. clear and
    // closing require those effects. mayTick and mayChooseGrip only permit changes without
    // requiring them.
    struct Expect {
        int about = 0;
        int copy = 0;
        bool clear = false;
        bool closing = false;
        bool mayTick = false;
        bool mayChooseGrip = false;
    };

    // A double-click counts twice for About and Copy. Clear and Exit only set a flag. Any other
    // button adds nothing.
    void activated(QPushButton *button, int times, Expect &expect) const
    {
        if (button == ui->aboutButton)
            expect.about += times;
        else if (button == ui->copyButton)
            expect.copy += times;
        else if (button == ui->clearButton)
            expect.clear = true;
        else if (button == ui->exitButton)
            expect.closing = true;
    }

    // Four picks in ten land near a check mark, one in ten anywhere in the grip list's viewport,
    // and five in ten on some control. Points in viewport coordinates are mapped to window
    // coordinates.
    QPoint pickPoint()
    {
        const int where = run.below(10);
        if (where < 4) {  // on or about a check mark
            const QRect mark = ui->springPositionList->checkRect(run.below(gravix::kPositionCount));
            // x runs from one pixel left of the mark to four pixels past its right edge, so the
            // mark's edges and the space just beside it are also hit.
            const QPoint inList(mark.left() - 1 + run.below(mark.width() + 6), mark.top() + run.below(mark.height()));
            return ui->springPositionList->viewport()->mapTo(window.get(), inList);
        }
        if (where < 5) {  // on a grip item or the strip below them
            QListWidget *list = ui->gripList;
            const QPoint inList(run.below(list->viewport()->width()), run.below(list->viewport()->height()));
            return list->viewport()->mapTo(window.get(), inList);
        }
        return gravix::test::pointOnSomeControl(run, window.get());
    }

    // The control's rectangle in window coordinates, which is what the click points use.
    static bool within(QWidget *control, QWidget *window, QPoint at)
    {
        return QRect(control->mapTo(window, QPoint(0, 0)), control->size()).contains(at);
    }

    Expect step()
    {
        Expect expect;
        // In 100: 45 clicks, 45 keys, 7 wheel turns and 3 pointer moves. Wheel turns and moves set
        // no expectations.
        const int kind = run.below(100);
        if (kind < 45) {
            const QPoint at = pickPoint();
            const bool twice = run.chance(0.08);
            const Qt::KeyboardModifiers modifiers =
                run.chance(0.1) ? (run.chance(0.5) ? Qt::ShiftModifier : Qt::ControlModifier) : Qt::NoModifier;
            // The target is looked up before the click, because the click may change or close the
            // window.
            QWidget *hit = window->childAt(at);
            run.note(QStringLiteral("%1%2 at %3,%4 on %5")
                         .arg(modifiers ? QStringLiteral("modified ") : QString())
                         .arg(twice ? "double-click" : "click")
                         .arg(at.x())
                         .arg(at.y())
                         .arg(gravix::test::controlName(hit ? hit : window.get())));
            // Only a direct hit on a push button counts as activating it, with or without
            // modifiers.
            if (auto *button = qobject_cast<QPushButton *>(hit))
                activated(button, twice ? 2 : 1, expect);
            // Any click inside the list's rectangle may change ticks or grip, even one that misses
            // a mark.
            expect.mayTick = within(ui->springPositionList, window.get(), at);
            expect.mayChooseGrip = within(ui->gripList, window.get(), at);
            gravix::test::clickAt(window.get(), at, modifiers, twice);
        } else if (kind < 90) {
            const auto [key, modifiers] = run.chance(0.04) ? run.pick(kMnemonics) : run.pick(kKeys);
            QWidget *focused = QApplication::focusWidget();
            run.note(QStringLiteral("key %1 on %2")
                         .arg(gravix::test::keyText(key, modifiers))
                         .arg(gravix::test::controlName(focused)));
            // The keypad flag is masked out, so keypad Enter counts as an unmodified Enter.
            const bool unmodified = (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
            if (auto *button = qobject_cast<QPushButton *>(focused)) {
                // Space activates a focused button with any modifiers. Return and Enter do so only
                // without modifiers.
                if (key == Qt::Key_Space || ((key == Qt::Key_Return || key == Qt::Key_Enter) && unmodified))
                    activated(button, 1, expect);
            }
            // Esc closes the window with any modifiers, but X closes it only with Alt alone.
            if (key == Qt::Key_Escape || (key == Qt::Key_X && modifiers == Qt::AltModifier))
                expect.closing = true;
            if (key == Qt::Key_A && modifiers == Qt::AltModifier)
                expect.about += 1;
            // A key may change ticks or grip only when the matching list has the focus.
            expect.mayTick = focused == ui->springPositionList;
            expect.mayChooseGrip = focused == ui->gripList;
            gravix::test::pressKey(window.get(), key, modifiers);
        } else if (kind < 97) {
            gravix::test::turnWheelAtRandom(run, window.get(), pickPoint());
        } else {
            gravix::test::moveToNoted(run, window.get(), pickPoint());
        }
        // Mnemonics click their button a tenth of a second later, so effects are waited for before
        // the checks run.
        gravix::test::letAnimatedClicksFinish(window.get());
        return expect;
    }

    // Returns an empty string on success or the first broken rule. Dialog failures and counts are
    // checked first. A closing step stops after the visibility check, because a closed window's
    // controls no longer apply.
    QString check(const Observed &before, const Expect &expect, int aboutBefore, const QString &clipboardBefore)
    {
        if (!inDialog.isEmpty())
            return inDialog;
        if (aboutBoxes - aboutBefore != expect.about)
            return QStringLiteral("%1 About boxes came up, %2 expected").arg(aboutBoxes - aboutBefore).arg(expect.about);
        if (opened.size() != expectedOpened)
            return QStringLiteral("%1 addresses opened, %2 expected").arg(opened.size()).arg(expectedOpened);
        if (window->isVisible() == expect.closing)
            return expect.closing ? QStringLiteral("Exit was activated but the window is open")
                                  : QStringLiteral("the window closed without Exit");
        if (expect.closing)
            return {};

        const Observed now = observe();
        const auto [total, status] = freshTally(now);
        if (ui->totalLabel->text() != total)
            return QStringLiteral("the total shows %1, the ticks make %2").arg(ui->totalLabel->text(), total);
        if (ui->singleTensionsBar->text() != status)
            return QStringLiteral("the status shows '%1', the ticks make '%2'").arg(ui->singleTensionsBar->text(), status);
        // Ticks may change only through the check list or a press of Clear.
        if (now.ticks != before.ticks && !expect.mayTick && !expect.clear)
            return QStringLiteral("the ticks changed without the user acting on the check list");
        if (now.grip != before.grip && !expect.mayChooseGrip)
            return QStringLiteral("the grip changed to %1 without the user choosing it").arg(now.grip);
        if (now.grip.isEmpty())
            return QStringLiteral("no grip is selected");
        const int count = int(std::count(now.ticks.begin(), now.ticks.end(), true));
        if (!now.clearShown && count >= 2)
            return QStringLiteral("Clear is hidden with %1 positions ticked").arg(count);
        // Clear may hide only when it was pressed, left no ticks and kept the grip.
        if (before.clearShown && !now.clearShown && (!expect.clear || count != 0 || now.grip != before.grip))
            return QStringLiteral("Clear hid itself without being pressed, or left ticks or changed the grip");
        if (expect.clear && (count != 0 || now.clearShown))
            return QStringLiteral("Clear was pressed but %1 positions stay ticked").arg(count);
        // Clear may appear with fewer than two ticks only on a step that could have changed ticks.
        if (!before.clearShown && now.clearShown && count < 2 && !expect.mayTick)
            return QStringLiteral("Clear showed without two ticks");
        const QString clipboard = QGuiApplication::clipboard()->text();
        // After any Copy, the clipboard must hold the total text; without Copy it must be
        // unchanged.
        if (expect.copy > 0 && clipboard != total)
            return QStringLiteral("Copy placed '%1' on the clipboard, the total is %2").arg(clipboard, total);
        if (expect.copy == 0 && clipboard != clipboardBefore)
            return QStringLiteral("the clipboard changed to '%1' without Copy").arg(clipboard);
        // Copies are counted only once a step has passed all checks.
        copies += expect.copy;
        return {};
    }
};

}  // namespace

class TestAdderSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gravix::test::quietPlatformNotes(); }

    // For each seed, runs a fresh Soak through the given number of steps and checks after every
    // step. A single failure ends the test with the run's report.
    void randomInput()
    {
        gravix::test::MessageRecorder messages;
        const int steps = gravix::test::soakSteps(1000);
        for (const quint32 seed : gravix::test::SoakSeeds({7, 20240612})) {
            Soak soak(seed);
            const auto previous = gravix::setUrlOpener([&soak](const QUrl &url) { soak.opened << url; });
            // Declared after soak, so the opener is restored before soak is destroyed, even when
            // QFAIL returns early.
            auto restore = qScopeGuard([&] { gravix::setUrlOpener(previous); });
            for (int i = 0; i < steps; ++i) {
                soak.run.nextStep();
                const Observed before = soak.observe();
                const int aboutBefore = soak.aboutBoxes;
                // All three "before" values are taken ahead of the step, so check compares against
                // the state the user acted on.
                const QString clipboardBefore = QGuiApplication::clipboard()->text();
                const auto expect = soak.step();
                const QString failure = soak.check(before, expect, aboutBefore, clipboardBefore);
                if (!failure.isEmpty())
                    QFAIL(qPrintable(soak.run.report(failure)));
                // Any message box recorded during the step fails the run.
                if (!messages.records.empty())
                    QFAIL(qPrintable(soak.run.report(QStringLiteral("a message box: ") + messages.records.front().text)));
                // A closing step is followed by a new window; the counters carry on.
                if (expect.closing) {
                    ++soak.closes;
                    soak.open();
                }
                gravix::test::activateLikeAWindowManager(soak.window.get());
            }
            qInfo("seed %u: %d steps, %d About boxes, %d copies, %d addresses opened, %d closes", seed, steps,
                  soak.aboutBoxes, soak.copies, int(soak.opened.size()), soak.closes);
        }
    }
};

GRAVIX_TEST_MAIN(TestAdderSoak)
#include "tst_soak.moc"
