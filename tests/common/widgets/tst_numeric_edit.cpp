// The numeric box of the calculator and the routine designer, reached by the
// keys, the clipboard and the context menu as a user reaches it. Keys carry
// the characters X11 attaches to them where that matters.

#include <QtTest>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include "numeric_edit.h"
#include "test_main.h"

namespace {

// Both programs' boxes take at most three characters.
constexpr int kBoxLength = 3;

// The box between two buttons, as it sits in the keyboard order of a window.
class BoxWindow : public QWidget {
public:
    BoxWindow()
    {
        before = new QPushButton(QStringLiteral("before"), this);
        box = new gravix::NumericEdit(this);
        box->setMaxLength(kBoxLength);
        box->move(0, 30);
        after = new QPushButton(QStringLiteral("after"), this);
        after->move(0, 60);
    }

    QPushButton *before = nullptr;
    gravix::NumericEdit *box = nullptr;
    QPushButton *after = nullptr;
};

// Counts the key presses that reach a widget, but for the modifier keys
// themselves, which QTest presses first as a keyboard does.
class KeyCounter : public QObject {
public:
    KeyCounter(QWidget *w, int &count) : widget_(w), count_(count) { w->installEventFilter(this); }
    ~KeyCounter() override { widget_->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            count_ += key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Shift && key != Qt::Key_Meta;
        }
        return false;
    }

private:
    QWidget *widget_;
    int &count_;
};

}  // namespace

class NumericEditTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void textIsCentred();
    void typedCharacters_data();
    void typedCharacters();
    void refusedKeys_data();
    void refusedKeys();
    void editingKeysAsInAnyEdit_data();
    void editingKeysAsInAnyEdit();
    void focusKeysLeaveTheBox_data();
    void focusKeysLeaveTheBox();
    void pasteIsNoTyping_data();
    void pasteIsNoTyping();
    void pasteCutAtTheLimitKeepsWholeCharacters_data();
    void pasteCutAtTheLimitKeepsWholeCharacters();

private:
    // The window shown and active, the box with the focus.
    void show(BoxWindow &window);
};

void NumericEditTest::init() { QApplication::clipboard()->clear(); }

void NumericEditTest::show(BoxWindow &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.box->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), window.box);
}

void NumericEditTest::textIsCentred()
{
    gravix::NumericEdit box;
    QCOMPARE(box.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}

void NumericEditTest::typedCharacters_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("digits") << "" << "42" << "42";
    QTest::newRow("letter") << "19" << "a" << "19";
    QTest::newRow("minus") << "19" << "-" << "19";
    QTest::newRow("point") << "19" << "." << "19";
    QTest::newRow("comma") << "19" << "," << "19";
    QTest::newRow("blank") << "19" << " " << "19";
    QTest::newRow("dollar") << "" << "$F" << "";
    QTest::newRow("fourth digit") << "196" << "7" << "196";
    QTest::newRow("mixed") << "" << "1x2y3z" << "123";
    QTest::newRow("signs and blanks between digits") << "" << "a1 -+.b2" << "12";
}

void NumericEditTest::typedCharacters()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    BoxWindow window;
    show(window);
    window.box->setText(start);
    window.box->setCursorPosition(int(start.size()));
    QTest::keyClicks(window.box, typed);
    QCOMPARE(window.box->text(), result);
}

// Keys that type a character the box does not take: the text, the cursor
// and the clipboard stay as they were, and the window hears nothing of them.
void NumericEditTest::refusedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<bool>("selectAll");
    const int ctrl = Qt::ControlModifier;
    // Control+letter arrives on X11 as the letter's control character;
    // other sources send the bare letter. Either way the key decides.
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "\x16" << false;
    QTest::newRow("Ctrl+V, bare letter") << int(Qt::Key_V) << ctrl << "v" << false;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "\x18" << true;
    QTest::newRow("Ctrl+X, bare letter") << int(Qt::Key_X) << ctrl << "x" << true;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "\x03" << true;
    QTest::newRow("Ctrl+C, bare letter") << int(Qt::Key_C) << ctrl << "c" << true;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "\x01" << false;
    // A key held with Alt types nothing, a digit neither.
    QTest::newRow("Alt+5") << int(Qt::Key_5) << int(Qt::AltModifier) << "5" << false;
    QTest::newRow("Alt+letter") << int(Qt::Key_Q) << int(Qt::AltModifier) << "q" << false;
    // Every character a key types is judged, not just the first.
    QTest::newRow("digit with a letter") << int(Qt::Key_1) << int(Qt::NoModifier) << "1a" << false;
    QTest::newRow("emoji") << int(Qt::Key_unknown) << int(Qt::NoModifier) << "\U0001F4AA" << false;
}

void NumericEditTest::refusedKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, keyText);
    QFETCH(bool, selectAll);
    BoxWindow window;
    show(window);
    QApplication::clipboard()->setText(QStringLiteral("7"));
    window.box->setText(QStringLiteral("12"));
    if (selectAll)
        window.box->selectAll();
    const int cursor = window.box->cursorPosition();
    const QString selected = window.box->selectedText();
    int reachedWindow = 0;
    KeyCounter counter(&window, reachedWindow);
    QTest::sendKeyEvent(QTest::Click, window.box, Qt::Key(key), keyText, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window.box->text(), QStringLiteral("12"));
    QCOMPARE(window.box->cursorPosition(), cursor);
    QCOMPARE(window.box->selectedText(), selected);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7"));
    QCOMPARE(reachedWindow, 0);
    QCOMPARE(QApplication::focusWidget(), window.box);
}

// Navigation and editing keys do to the box what they do to any edit box,
// with the characters X11 attaches to them; a plain edit of the same length
// limit is the yardstick.
void NumericEditTest::editingKeysAsInAnyEdit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursorAfter");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Left") << "196" << 2 << int(Qt::Key_Left) << none << "" << "196" << 1;
    QTest::newRow("Right") << "196" << 1 << int(Qt::Key_Right) << none << "" << "196" << 2;
    QTest::newRow("Home") << "196" << 2 << int(Qt::Key_Home) << none << "" << "196" << 0;
    QTest::newRow("End") << "196" << 0 << int(Qt::Key_End) << none << "" << "196" << 3;
    QTest::newRow("Shift+Home selects") << "196" << 3 << int(Qt::Key_Home) << shift << "" << "196" << 0;
    QTest::newRow("Up") << "196" << 1 << int(Qt::Key_Up) << none << "" << "196" << 1;
    QTest::newRow("Down") << "196" << 1 << int(Qt::Key_Down) << none << "" << "196" << 1;
    QTest::newRow("Page Up") << "196" << 1 << int(Qt::Key_PageUp) << none << "" << "196" << 1;
    QTest::newRow("Delete with DEL") << "196" << 1 << int(Qt::Key_Delete) << none << "\x7f" << "16" << 1;
    QTest::newRow("Delete bare") << "196" << 0 << int(Qt::Key_Delete) << none << "" << "96" << 0;
    QTest::newRow("Backspace") << "196" << 2 << int(Qt::Key_Backspace) << none << "\b" << "16" << 1;
    QTest::newRow("Return") << "196" << 1 << int(Qt::Key_Return) << none << "\r" << "196" << 1;
    QTest::newRow("keypad Enter") << "196" << 1 << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r"
                                  << "196" << 1;
    QTest::newRow("Esc") << "196" << 1 << int(Qt::Key_Escape) << none << "\x1b" << "196" << 1;
    QTest::newRow("Shift+Insert pastes") << "1" << 1 << int(Qt::Key_Insert) << shift << "" << "142" << 3;
    // A typed character the rule takes goes in like any other.
    QTest::newRow("digit") << "19" << 2 << int(Qt::Key_6) << none << "6" << "196" << 3;
}

void NumericEditTest::editingKeysAsInAnyEdit()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, keyText);
    QFETCH(QString, text);
    QFETCH(int, cursorAfter);
    QApplication::clipboard()->setText(QStringLiteral("42"));
    BoxWindow window;
    show(window);
    QWidget plainWindow;
    QLineEdit plain(&plainWindow);
    plain.setMaxLength(kBoxLength);

    struct Outcome {
        QString text;
        int cursor = 0;
        QString selected;
        int reachedParent = 0;
        int returnPressed = 0;
    };
    const auto press = [&](QLineEdit *edit) {
        edit->setText(start);
        edit->setCursorPosition(cursor);
        Outcome out;
        KeyCounter parent(edit->parentWidget(), out.reachedParent);
        QSignalSpy returns(edit, &QLineEdit::returnPressed);
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), keyText, Qt::KeyboardModifiers(modifiers));
        out.text = edit->text();
        out.cursor = edit->cursorPosition();
        out.selected = edit->selectedText();
        out.returnPressed = int(returns.count());
        return out;
    };
    const Outcome box = press(window.box);
    const Outcome yardstick = press(&plain);
    QCOMPARE(box.text, text);
    QCOMPARE(box.cursor, cursorAfter);
    QCOMPARE(box.text, yardstick.text);
    QCOMPARE(box.cursor, yardstick.cursor);
    QCOMPARE(box.selected, yardstick.selected);
    // Return and Esc go on to the window as from any edit box.
    QCOMPARE(box.reachedParent, yardstick.reachedParent);
    QCOMPARE(box.returnPressed, yardstick.returnPressed);
    QCOMPARE(QApplication::focusWidget(), window.box);
}

// Tab and Shift+Tab leave the box in the keyboard order, with or without
// the tab character X11 attaches.
void NumericEditTest::focusKeysLeaveTheBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "\t" << "after";
    QTest::newRow("Tab bare") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "" << "after";
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "\t" << "before";
    QTest::newRow("Shift+Tab bare") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "" << "before";
}

void NumericEditTest::focusKeysLeaveTheBox()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, keyText);
    QFETCH(QString, focus);
    BoxWindow window;
    show(window);
    window.box->setText(QStringLiteral("196"));
    QTest::sendKeyEvent(QTest::Click, window.box, Qt::Key(key), keyText, Qt::KeyboardModifiers(modifiers));
    auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
    QVERIFY(focused);
    QCOMPARE(focused->text(), focus);
    QCOMPARE(window.box->text(), QStringLiteral("196"));
}

// Pasting is no typing: the context menu's Paste and Shift+Insert get past
// the rule, up to the box's three characters.
void NumericEditTest::pasteIsNoTyping_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("context menu") << true << "9x8765" << "9x8";
    QTest::newRow("context menu, letters only") << true << "abcdef" << "abc";
    QTest::newRow("Shift+Insert") << false << "7.5 pounds" << "7.5";
}

void NumericEditTest::pasteIsNoTyping()
{
    QFETCH(bool, fromMenu);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    BoxWindow window;
    show(window);
    QApplication::clipboard()->setText(pasted);
    if (fromMenu) {
        const QPoint at = window.box->rect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, window.box->mapToGlobal(at));
        QSpontaneKeyEvent::setSpontaneous(&menuEvent);
        QApplication::sendEvent(window.box, &menuEvent);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QString pasteItem;
        for (QAction *action : menu->actions())
            if (action->text().contains("Paste")) {
                pasteItem = action->text();
                action->trigger();
            }
        menu->close();
        QVERIFY2(!pasteItem.isEmpty(), "the context menu offered no Paste");
    } else {
        QTest::keyClick(window.box, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(window.box->text(), kept);
}

// A paste cut short at the length limit never leaves half a character behind.
void NumericEditTest::pasteCutAtTheLimitKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("two emoji into an empty box") << "" << "\U0001F4AA\U0001F4AA" << "\U0001F4AA";
    QTest::newRow("emoji after two digits") << "19" << "\U0001F4AA" << "19";
    QTest::newRow("digit and emoji") << "1" << "2\U0001F4AA" << "12";
    QTest::newRow("emoji fits") << "1" << "\U0001F4AA" << "1\U0001F4AA";
}

void NumericEditTest::pasteCutAtTheLimitKeepsWholeCharacters()
{
    QFETCH(QString, start);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    BoxWindow window;
    show(window);
    window.box->setText(start);
    window.box->setCursorPosition(int(start.size()));
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(window.box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(window.box->text(), kept);
}

GRAVIX_TEST_MAIN(NumericEditTest)
#include "tst_numeric_edit.moc"
