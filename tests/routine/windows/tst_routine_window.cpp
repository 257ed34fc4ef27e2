/*
 * Drives the routine window as a user would, through clicks on the menu bar, key presses, wheel
 * turns and thumb drags, and checks its layout, menus, accessible names and the cycle it builds.
 * Each test makes its own RoutineWindow. Tests that open the preview pass services from
 * PreviewRecorder or an inline lambda, so the preview callback runs instead of a shown dialog;
 * realModalPreviewClosesAndIsFreed instead uses the default services and cancels the real dialog.
 * Error boxes are caught by a MessageRecorder, and expected grids come from builtCycle with the
 * same maximum, spring count, grip and intensity. Tests that click menus or rely on focus first
 * show the window and wait for it to become active.
 */
#include <QtTest>

#include <QAccessible>
#include <QWindow>

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <optional>

#include "numeric_edit.h"
#include "page_view.h"
#include "panel_status_bar.h"
#include "thin_slider.h"
#include "about_box.h"
#include "preview_dialog.h"
#include "routine_window.h"
#include "accessible_tree.h"
#include "preview_controls.h"
#include "routine_controls.h"
#include "application_frame.h"
#include "built_cycle.h"
#include "cycle_page.h"
#include "german_locale.h"
#include "message_boxes.h"
#include "message_recorder.h"
#include "modal_dialog.h"
#include "test_main.h"

using namespace tsgxroutine;
using gravix::GripPosition;
using gravix::test::MessageRecorder;
using namespace routine_test;

namespace {

// The preview is not shown; each one handed over is counted.
struct PreviewRecorder {
    // Number of times the window asked for a preview; tests expect 1 after one Training Cycle
    // command and 0 when no preview should open.
    int shown = 0;
    // The callback captures this, so the recorder must outlive any window built from these
    // services; tests declare it before the window, so it is destroyed after the window.
    RoutineServices services()
    {
        return {.showPreview = [this](PreviewDialog &) { ++shown; }};
    }
};

// Opens the item's menu from the menu bar and clicks the item, as a user does.
void chooseFromMenu(RoutineWindow &form, QAction *item)
{
    // Stays null unless some top-level menu holds the item; the loop keeps the last match, so an
    // item held by two menus would be opened through the later one.
    QAction *title = nullptr;
    for (QAction *top : mainMenu(form)->actions())
        if (top->menu() && top->menu()->actions().contains(item))
            title = top;
    // QVERIFY returns only from this helper on failure; QtTest records the failure, but the
    // caller's next checks still run.
    QVERIFY(title);
    QMenu *menu = title->menu();
    // Clicks the centre of the title in the menu bar, which opens its drop-down as a separate
    // popup window.
    QTest::mouseClick(mainMenu(form), Qt::LeftButton, {}, mainMenu(form)->actionGeometry(title).center());
    // The item's geometry only holds once the popup is laid out and exposed, so the click on the
    // item waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // The popup closes through the event loop after the action fires, so QTRY_VERIFY polls until
    // it hides; without this the next chooseFromMenu could click into a menu that is still open.
    QTRY_VERIFY(!menu->isVisible());
}

// Sends one wheel event to the widget's centre; delta is in eighths of a degree, so 120 is one
// standard notch, and the tests use +120 for up and -120 for down.
void turnWheel(QWidget *widget, int delta)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // The pixel delta is empty and the angle delta vertical, so the widget sees a plain wheel
    // step; sendEvent delivers it synchronously, so the value has already changed when turnWheel
    // returns.
    QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &e);
}

// Presses the thumb, moves it to x and lets go.
void dragThumb(QSlider *slider, int x)
{
    // The option copies the slider's orientation, range and position, so subControlRect places the
    // handle where the slider currently draws it.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QPoint thumb = slider->style()
                             ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
                             .center();
    QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
    // Only x changes while y stays on the handle's row, so the drag is horizontal; the tests move
    // to column 0 or width() - 1 and expect the minimum or maximum.
    QTest::mouseMove(slider, QPoint(x, thumb.y()));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(x, thumb.y()));
}

// Lists the widgets that Tab would visit, in order, by walking the focus chain once round from the
// window back to itself.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    QWidget *w = window;
    do {
        // The chain is circular, so the loop ends when it comes back to window.
        w = w->nextInFocusChain();
        // Widgets without TabFocus, hidden within the window or disabled are skipped, as Tab skips
        // them.
        if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(window) && w->isEnabled())
            chain << w;
    } while (w != window);
    return chain;
}

}  // namespace

// Each private slot is one QtTest function; a slot whose name ends in _data supplies the rows for
// the slot of the same name, and QFETCH reads them row by row.
class TestRoutineWindow : public QObject {
    Q_OBJECT

private slots:
    // Checks the freshly shown window against fixed values: the client area size under the menu
    // bar, a fixed size with no maximize button, the edit's text, limits and styling, the
    // captions, the two status panels, the tab order and the designer's starting state.
    void windowAtStart()
    {
        RoutineWindow form;
        form.show();
        // Focus checks need an active window; qWaitForWindowActive spins the event loop until the
        // window is activated.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("TSGX Routine Designer"));
        QCOMPARE(clientArea(form)->size(), QSize(347, 206));
        QCOMPARE(clientArea(form)->y(), form.menuBar()->height());
        // The height is the client area plus the menu bar, e.g. a 20-pixel menu bar gives 347 by
        // 226.
        QCOMPARE(form.size(), QSize(347, 206 + form.menuBar()->height()));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(0xEF, 0xEF, 0xEF));

        QCOMPARE(maximumEdit(form)->text(), QStringLiteral("196"));
        QCOMPARE(maximumEdit(form)->maxLength(), 3);
        QCOMPARE(maximumEdit(form)->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(maximumEdit(form)->toolTip(), QStringLiteral("Tension in Pounds"));
        QCOMPARE(maximumEdit(form)->palette().color(QPalette::Text), QColor(0x80, 0, 0));
        QCOMPARE(maximumEdit(form)->palette().color(QPalette::Base), QColor(0xEE, 0xEE, 0xFF));
        QVERIFY(maximumEdit(form)->font().bold());
        QCOMPARE(maximumEdit(form)->font().pixelSize(), 16);
        // Focus starts in the maximum box, which is also the first widget of the tab order checked
        // below.
        QCOMPARE(QApplication::focusWidget(), maximumEdit(form));

        QCOMPARE(maximumLabel(form)->text(), QStringLiteral("Estimated Maximum :"));
        QVERIFY(instructionsLabel(form)->wordWrap());
        QCOMPARE(instructionsLabel(form)->text(), QStringLiteral("Enter a value in pounds then click the button "
                                                     "to view a suggested eight week training cycle."));
        QCOMPARE(trainingCycleButton(form)->text(), QStringLiteral("Training Cycle"));
        QCOMPARE(aboutButton(form)->text(), QStringLiteral("&About"));
        QCOMPARE(exitButton(form)->text(), QStringLiteral("-- E&xit --"));
        QCOMPARE(settingsGroup(form)->title(), QStringLiteral(" Settings "));
        QCOMPARE(springCountCaption(form)->text(), QStringLiteral("Spring Count : "));
        QCOMPARE(springCountLabel(form)->text(), QStringLiteral("2"));
        QCOMPARE(gripCaption(form)->text(), QStringLiteral("Grip Position  : "));
        QCOMPARE(gripLabel(form)->text(), QStringLiteral("Inner"));
        QCOMPARE(intensityLabel(form)->text(), QStringLiteral("Heavy"));
        QCOMPARE(intensityLabel(form)->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
        QCOMPARE(intensitySlider(form)->minimum(), 0);
        QCOMPARE(intensitySlider(form)->maximum(), 2);
        QCOMPARE(intensitySlider(form)->value(), 2);

        QCOMPARE(statusBar(form)->panelCount(), 2);
        QCOMPARE(statusBar(form)->panel(0)->width(), 210);
        QCOMPARE(statusBar(form)->panel(0)->text(), QString());
        QCOMPARE(statusBar(form)->panel(1)->width(), 120);
        QCOMPARE(statusBar(form)->panel(1)->text(), QStringLiteral(" Tazmer Sports"));

        const QList<QWidget *> order = {maximumEdit(form), trainingCycleButton(form), intensitySlider(form),
                                        aboutButton(form), exitButton(form)};
        // The chain holds only widgets that take Tab focus, are visible and enabled, so the labels
        // and the group box are absent and the slider sits between the Training Cycle and About
        // buttons.
        QCOMPARE(tabChain(&form), order);

        QCOMPARE(form.designer().currentSpringCount(), 2);
        QCOMPARE(form.designer().currentGrip(), GripPosition::Inner);
        QCOMPARE(form.cycleBuilder().table(2).size(), 55);
        // The cycle is the empty default grid until a command builds one; later tests compare with
        // it to show that changing a menu builds nothing.
        QCOMPARE(form.cycle(), CycleGrid{});
    }

    void controlGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Each row names a control and gives its expected position and size in pixels; the row
        // name is also the control's object name, which the test uses for the lookup.
        QTest::newRow("maximumEdit") << "maximumEdit" << QRect(9, 20, 41, 26);
        QTest::newRow("trainingCycleButton") << "trainingCycleButton" << QRect(8, 65, 120, 23);
        QTest::newRow("aboutButton") << "aboutButton" << QRect(8, 89, 120, 22);
        QTest::newRow("exitButton") << "exitButton" << QRect(8, 112, 120, 22);
        QTest::newRow("settingsGroup") << "settingsGroup" << QRect(139, 57, 201, 77);
        QTest::newRow("intensitySlider") << "intensitySlider" << QRect(8, 137, 265, 40);
        QTest::newRow("statusBar") << "statusBar" << QRect(0, 184, 347, 22);
        QTest::newRow("instructionsLabel") << "instructionsLabel" << QRect(138, 4, 200, 49);
        // Labels grow with their text but keep their place and least width.
        QTest::newRow("maximumLabel") << "maximumLabel" << QRect(8, 4, 101, 13);
        QTest::newRow("springCountCaption") << "springCountCaption" << QRect(8, 22, 106, 22);
        QTest::newRow("springCountLabel") << "springCountLabel" << QRect(120, 25, 10, 18);
        QTest::newRow("gripCaption") << "gripCaption" << QRect(8, 46, 114, 22);
        QTest::newRow("gripLabel") << "gripLabel" << QRect(120, 49, 50, 18);
        QTest::newRow("intensityLabel") << "intensityLabel" << QRect(283, 148, 43, 19);
    }

    void controlGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        RoutineWindow form;
        // qPrintable's buffer lives only until the end of this full expression, so it is passed
        // straight into the call.
        auto *w = requiredControl<QWidget>(form, qPrintable(name));
        // Position and height must match exactly for every control.
        QCOMPARE(w->pos(), geometry.topLeft());
        QCOMPARE(w->height(), geometry.height());
        // Labels without word wrap size to their text, so they may be wider than the row says, but
        // never narrower than the row or than their text needs; every other widget, including the
        // word-wrapped instructions label, must have the exact width.
        if (qobject_cast<QLabel *>(w) && !static_cast<QLabel *>(w)->wordWrap()) {
            QVERIFY(w->width() >= geometry.width());
            QVERIFY(w->width() >= w->sizeHint().width());
        } else {
            QCOMPARE(w->width(), geometry.width());
        }
    }

    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("value");  // what the designer state takes for the item
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("checked");
        // Rows with radio true are the checkable items of the Spring Count and Grip Position
        // menus, and checked marks the starting choice, two springs and the inner grip; the plain
        // commands and the separator carry data 0.
        QTest::newRow("printItem") << "File" << "printItem" << "&Print..." << 0 << false << false;
        QTest::newRow("fileMenuSeparator") << "File" << "fileMenuSeparator" << "" << 0 << false << false;
        QTest::newRow("exitItem") << "File" << "exitItem" << "E&xit" << 0 << false << false;
        QTest::newRow("oneSpringItem") << "Spring Count" << "oneSpringItem" << "1" << 1 << true << false;
        QTest::newRow("twoSpringsItem") << "Spring Count" << "twoSpringsItem" << "2" << 2 << true << true;
        QTest::newRow("threeSpringsItem") << "Spring Count" << "threeSpringsItem" << "3" << 3 << true << false;
        QTest::newRow("innerGripItem") << "Grip Position" << "innerGripItem" << "Inner" << 1 << true << true;
        QTest::newRow("outerGripItem") << "Grip Position" << "outerGripItem" << "Outer" << 2 << true << false;
        QTest::newRow("aboutItem") << "Help" << "aboutItem" << "&About" << 0 << false << false;
    }

    // Finds the top-level menu by its visible title, then the item by object name; if no title
    // matches, the failure message is that title.
    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, value);
        QFETCH(bool, radio);
        QFETCH(bool, checked);
        RoutineWindow form;
        QMenu *owner = nullptr;
        for (QAction *top : mainMenu(form)->actions())
            if (top->text() == menu)
                owner = top->menu();
        QVERIFY2(owner, qPrintable(menu));
        QAction *item = nullptr;
        for (QAction *a : owner->actions())
            if (a->objectName() == name)
                item = a;
        QVERIFY(item);
        // A separator has no caption to compare, so only its kind is checked; its data must still
        // be 0.
        if (name == QLatin1String("fileMenuSeparator"))
            QVERIFY(item->isSeparator());
        else
            QCOMPARE(item->text(), caption);
        QCOMPARE(item->data().toInt(), value);
        QCOMPARE(item->isCheckable(), radio);
        QCOMPARE(item->isChecked(), checked);
        // Checkable items must share an exclusive QActionGroup, which unchecks the others when one
        // is chosen and keeps a checked item checked when it is chosen again.
        if (radio)
            QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
    }

    // The menu bar holds exactly the four titles in this order, and the File menu holds exactly
    // print, separator and exit, so any extra action fails the comparison.
    void menuOrder()
    {
        RoutineWindow form;
        QStringList titles;
        for (QAction *top : mainMenu(form)->actions())
            titles << top->text();
        QCOMPARE(titles, (QStringList{"File", "Spring Count", "Grip Position", "Help"}));
        const QList<QAction *> file = {printItem(form), fileMenuSeparator(form), exitItem(form)};
        // The File menu is taken as the first title, which the comparison above has just checked.
        QMenu *fileMenu = mainMenu(form)->actions().at(0)->menu();
        QCOMPARE(fileMenu->actions(), file);
    }

    // The menus by mouse: the chosen item is checked alone in its group and
    // its label follows; choosing it again changes nothing; nothing is
    // recomputed.
    void springCountMenu()
    {
        RoutineWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Three twice in a row: the second choice hits the item that is already checked, and it
        // must stay checked with the label unchanged.
        chooseFromMenu(form, threeSpringsItem(form));
        QVERIFY(threeSpringsItem(form)->isChecked());
        QVERIFY(!twoSpringsItem(form)->isChecked());
        QVERIFY(!oneSpringItem(form)->isChecked());
        QCOMPARE(springCountLabel(form)->text(), QStringLiteral("3"));
        QCOMPARE(form.designer().currentSpringCount(), 3);
        chooseFromMenu(form, threeSpringsItem(form));
        QVERIFY(threeSpringsItem(form)->isChecked());
        QCOMPARE(springCountLabel(form)->text(), QStringLiteral("3"));
        chooseFromMenu(form, oneSpringItem(form));
        QVERIFY(oneSpringItem(form)->isChecked() && !threeSpringsItem(form)->isChecked());
        QCOMPARE(form.designer().currentSpringCount(), 1);
        QCOMPARE(springCountLabel(form)->text(), QStringLiteral("1"));
        QCOMPARE(form.cycle(), CycleGrid{});
    }

    // The same pattern for the grip: outer, then inner. After the change to Outer, the label's
    // width is checked so that it fits the new word.
    void gripMenu()
    {
        RoutineWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        chooseFromMenu(form, outerGripItem(form));
        QVERIFY(outerGripItem(form)->isChecked() && !innerGripItem(form)->isChecked());
        QCOMPARE(gripLabel(form)->text(), QStringLiteral("Outer"));
        QCOMPARE(form.designer().currentGrip(), GripPosition::Outer);
        QVERIFY(gripLabel(form)->width() >= gripLabel(form)->sizeHint().width());
        chooseFromMenu(form, innerGripItem(form));
        QVERIFY(innerGripItem(form)->isChecked() && !outerGripItem(form)->isChecked());
        QCOMPARE(gripLabel(form)->text(), QStringLiteral("Inner"));
        QCOMPARE(form.designer().currentGrip(), GripPosition::Inner);
        QCOMPARE(form.cycle(), CycleGrid{});
    }

    // The intensity word follows the slider moved by keys, wheel and mouse.
    void slider_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("word");
        // start is the value set before the input and position the value expected after it; the
        // word is the label text for that position, so 0, 1 and 2 read Light, Medium and Heavy.
        QTest::newRow("Home") << 2 << "Home" << 0 << "Light";
        QTest::newRow("Left") << 2 << "Left" << 1 << "Medium";
        QTest::newRow("Right") << 1 << "Right" << 2 << "Heavy";
        QTest::newRow("End") << 0 << "End" << 2 << "Heavy";
        // A wheel notch down lowers the value by one step, from 2 to 1; a notch up raises it from
        // 0 to 1.
        QTest::newRow("wheel down") << 2 << "wheel down" << 1 << "Medium";
        QTest::newRow("wheel up") << 0 << "wheel up" << 1 << "Medium";
        QTest::newRow("drag to the left end") << 2 << "drag left" << 0 << "Light";
        QTest::newRow("drag to the right end") << 0 << "drag right" << 2 << "Heavy";
    }

    void slider()
    {
        QFETCH(int, start);
        QFETCH(QString, input);
        QFETCH(int, position);
        QFETCH(QString, word);
        RoutineWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        gravix::ThinSlider *slider = intensitySlider(form);
        // Set before the focus moves, so the input starts from the row's value; at 2, Right or End
        // would not move the slider, which is why those rows start lower.
        slider->setValue(start);
        // Tab from the button before it, as the keyboard order has it.
        trainingCycleButton(form)->setFocus();
        QTest::keyClick(trainingCycleButton(form), Qt::Key_Tab);
        // Confirms that the tab order reaches the slider right after the Training Cycle button.
        QCOMPARE(QApplication::focusWidget(), slider);
        if (input == "Home")
            QTest::keyClick(slider, Qt::Key_Home);
        else if (input == "End")
            QTest::keyClick(slider, Qt::Key_End);
        else if (input == "Left")
            QTest::keyClick(slider, Qt::Key_Left);
        else if (input == "Right")
            QTest::keyClick(slider, Qt::Key_Right);
        else if (input.startsWith("wheel"))
            turnWheel(slider, input == "wheel up" ? 120 : -120);
        else
            dragThumb(slider, input == "drag left" ? 0 : slider->width() - 1);
        QCOMPARE(slider->value(), position);
        QCOMPARE(intensityLabel(form)->text(), word);
        // The label must be wide enough for its new word, e.g. after a change from Heavy to
        // Medium.
        QVERIFY(intensityLabel(form)->width() >= intensityLabel(form)->sizeHint().width());
    }

    // A screen reader hears the values the labels show, with what they are
    // as the description, also after the menus and the slider change them.
    void valueLabelsSpeakTheirValues()
    {
        RoutineWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Joins the accessible name and description with " / ", and returns an empty string when
        // the label has no interface, so a missing interface fails the comparison instead of
        // dereferencing null.
        const auto spoken = [](QLabel *label) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
            return iface ? iface->text(QAccessible::Name) + " / " + iface->text(QAccessible::Description)
                         : QString();
        };
        QCOMPARE(spoken(springCountLabel(form)), QStringLiteral("2 / Spring count"));
        QCOMPARE(spoken(gripLabel(form)), QStringLiteral("Inner / Grip position"));
        QCOMPARE(spoken(intensityLabel(form)), QStringLiteral("Heavy / Intensity"));
        chooseFromMenu(form, threeSpringsItem(form));
        chooseFromMenu(form, outerGripItem(form));
        // The slider is focused directly because only the key's effect matters here; Left from 2
        // gives 1, Medium.
        intensitySlider(form)->setFocus();
        QTest::keyClick(intensitySlider(form), Qt::Key_Left);
        QCOMPARE(spoken(springCountLabel(form)), QStringLiteral("3 / Spring count"));
        QCOMPARE(spoken(gripLabel(form)), QStringLiteral("Outer / Grip position"));
        QCOMPARE(spoken(intensityLabel(form)), QStringLiteral("Medium / Intensity"));
    }

    // Every control has a name that says what it is (its caption where it
    // has one), the menus and their items included; no label hides its text.
    void screenReaderNames()
    {
        RoutineWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QList<gravix::test::AccessibleNode> tree = gravix::test::AccessibleTree(&form);
        const QStringList problems = gravix::test::accessibleNameProblems(tree);
        // The problems are joined one per line, so a failure shows all of them at once.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // The walk met the menus' items, not just the window's widgets.
        QStringList names;
        for (const auto &node : tree)
            names << node.name;
        // Captions are expected without ampersands and trailing colon, e.g. "&About" as "About"
        // and "Estimated Maximum :" as "Estimated Maximum". Inner is listed twice, once for the
        // menu item and once for the grip label, although contains needs only one node.
        for (const char *name : {"Training Cycle", "About", "-- Exit --", "Estimated Maximum", "Intensity",
                                 "File", "Print...", "Exit", "Spring Count", "Grip Position", "Inner", "Outer",
                                 "Help", "Heavy", "Inner", "1", "2", "3"})
            QVERIFY2(names.contains(QString::fromUtf8(name)), name);
        // The edit's tooltip text must also be its accessible description.
        QCOMPARE(QAccessible::queryAccessibleInterface(maximumEdit(form))->text(QAccessible::Description),
                 QStringLiteral("Tension in Pounds"));
    }

    // The box is the shared numeric edit (its keys are tested with it),
    // wired with the window's length limit.
    void keyFilter()
    {
        RoutineWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Cleared first because the box starts with 196 and holds at most three characters, so any
        // typed digit would otherwise be refused.
        maximumEdit(form)->clear();
        // The letters are dropped and the digits kept, which gives 123.
        QTest::keyClicks(maximumEdit(form), QStringLiteral("1x2y3z"));
        QCOMPARE(maximumEdit(form)->text(), QStringLiteral("123"));
        // A fourth digit would pass the length limit of 3, so the text stays 123.
        QTest::keyClicks(maximumEdit(form), QStringLiteral("4"));
        QCOMPARE(maximumEdit(form)->text(), QStringLiteral("123"));
    }

    void maximumText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        // Two springs, inner, medium: neighbouring maxima from 98 up give
        // different cycles, so a misread number shows.
        QTest::newRow("empty means 196") << "" << 196;
        QTest::newRow("196") << "196" << 196;
        QTest::newRow("leading blank") << " 99" << 99;
        QTest::newRow("plus") << "+99" << 99;
        // A dollar or 0x prefix reads as hex, $FF as 255 and 0xF as 15; a leading minus keeps its
        // sign, giving -99.
        QTest::newRow("hex dollar") << "$FF" << 255;
        QTest::newRow("hex 0x") << "0xF" << 15;
        QTest::newRow("minus") << "-99" << -99;
        QTest::newRow("zero") << "0" << 0;
    }

    // The text is set directly, so blanks, signs and hex prefixes that the key filter would refuse
    // reach the conversion.
    void maximumText()
    {
        QFETCH(QString, text);
        QFETCH(int, maximum);
        PreviewRecorder preview;
        RoutineWindow form(preview.services());
        MessageRecorder messages;
        // Medium intensity, with the default two springs and inner grip, gives the settings passed
        // to builtCycle below.
        intensitySlider(form)->setValue(1);
        maximumEdit(form)->setText(text);  // pasted, not typed
        QTest::mouseClick(trainingCycleButton(form), Qt::LeftButton);
        // The recorder exists before the click, so any error box would be caught; none may appear
        // for these rows.
        QVERIFY(messages.records.empty());
        QCOMPARE(preview.shown, 1);
        QCOMPARE(form.cycle(), builtCycle(maximum, 2, GripPosition::Inner, Intensity::Medium));
        // For maxima of 98 and above, the grid for the negated value must differ, so the check
        // shows the sign was read, e.g. "+99" must not build the -99 grid.
        if (maximum >= 98)
            QVERIFY(form.cycle() != builtCycle(-maximum, 2, GripPosition::Inner, Intensity::Medium));
    }

    void cycleUsesTheMenusAndSlider()
    {
        PreviewRecorder preview;
        RoutineWindow form(preview.services());
        maximumEdit(form)->setText(QStringLiteral("999"));
        intensitySlider(form)->setValue(2);
        // trigger() fires the actions directly, so no menu is opened and the window need not be
        // shown.
        threeSpringsItem(form)->trigger();
        outerGripItem(form)->trigger();
        QTest::mouseClick(trainingCycleButton(form), Qt::LeftButton);
        // Cell 1,1 reflects 999 pounds, three springs, outer grip and heavy intensity.
        QCOMPARE(form.cycle().at(1, 1).settingText, std::string("8 * 10 * 12"));
        QCOMPARE(form.cycle().at(1, 1).tensionText, std::string("315.7"));
        // The builder's table at index 3 records the outer grip chosen above.
        QCOMPARE(form.cycleBuilder().table(3).grip, GripPosition::Outer);
    }

    // A decimal-comma user gets the tensions with a comma; the maximum is
    // read as before.
    void decimalCommaLocale()
    {
        // The locale object is held in an optional, so its lifetime ends at reset() right after
        // the click and not at the end of the test.
        std::optional<gravix::test::GermanQtLocale> german(std::in_place);
        PreviewRecorder preview;
        RoutineWindow form(preview.services());
        MessageRecorder messages;
        maximumEdit(form)->setText(QStringLiteral("196"));
        QTest::mouseClick(trainingCycleButton(form), Qt::LeftButton);
        german.reset();
        QVERIFY(messages.records.empty());
        // The expected grid is built with ',' as its decimal separator; with the default settings,
        // cell 1,1 reads 127,5.
        QCOMPARE(form.cycle(), builtCycle(196, 2, GripPosition::Inner, Intensity::Heavy, ','));
        QCOMPARE(form.cycle().at(1, 1).tensionText, std::string("127,5"));
    }

    // Which texts are refused is the model's table (tst_designer_state); here
    // the wiring: the box names the text as typed, blanks included.
    void conversionError_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("trailing blank") << "12 ";
    }

    void conversionError()
    {
        QFETCH(QString, text);
        PreviewRecorder preview;
        RoutineWindow form(preview.services());
        MessageRecorder messages;
        QTest::mouseClick(trainingCycleButton(form), Qt::LeftButton);  // a cycle to keep
        const CycleGrid before = form.cycle();
        QCOMPARE(before, builtCycle(196, 2, GripPosition::Inner, Intensity::Heavy));
        // The spring count changes after the first cycle, so a failed conversion that still
        // rebuilt would no longer match the two-spring grid kept in before.
        oneSpringItem(form)->trigger();
        maximumEdit(form)->setText(text);
        QTest::mouseClick(trainingCycleButton(form), Qt::LeftButton);
        // Exactly one box is counted, from the recorder's creation before the first click.
        QCOMPARE(messages.records.size(), std::size_t(1));
        const gravix::MessageRecord &box = messages.records.front();
        QCOMPARE(box.kind, gravix::MessageKind::Error);
        QCOMPARE(box.caption, QStringLiteral("Tazmer Sports Gravix"));
        // The message quotes the box's own text, so the trailing blank of "12 " appears inside the
        // quotes.
        QCOMPARE(box.text, QStringLiteral("'%1' is not a valid integer value.").arg(maximumEdit(form)->text()));
        QCOMPARE(form.cycle(), before);
        QCOMPARE(preview.shown, 1);  // only the first command opened one
    }

    void printItemRunsTheCommand()
    {
        // A QPointer clears itself when its object is deleted, which is how the test sees that the
        // preview was freed after the callback.
        QPointer<PreviewDialog> seen;
        Page drawn;
        QWidget *owner = nullptr;
        // Nothing is shown, so the callback makes the pages itself and copies page 1 while the
        // dialog still exists.
        RoutineWindow form({.showPreview = [&](PreviewDialog &preview) {
            seen = &preview;
            owner = preview.parentWidget();
            preview.makePages();
            drawn = preview_test::pageView(preview)->pageAt(1);
        }});
        maximumEdit(form)->setText(QStringLiteral("412"));
        intensitySlider(form)->setValue(0);
        threeSpringsItem(form)->trigger();
        // The print item builds the cycle, as Training Cycle does, from 412 pounds, three springs,
        // inner grip and intensity 0, Light.
        printItem(form)->trigger();
        const CycleGrid expected = builtCycle(412, 3, GripPosition::Inner, Intensity::Light);
        QCOMPARE(form.cycle(), expected);
        // The preview dialog's parent is the window.
        QCOMPARE(owner, &form);
        // The preview drew its page from the window's cycle, then was freed.
        QVERIFY(drawn == drawCyclePage(expected));
        QVERIFY(seen.isNull());
    }

    void previewFailureIsTrapped()
    {
        // The callback throws; the click must not let the exception escape, and the window reports
        // one generic error box instead.
        RoutineWindow form({.showPreview = [](PreviewDialog &) { throw std::runtime_error("no display"); }});
        MessageRecorder messages;
        maximumEdit(form)->setText(QStringLiteral("300"));
        QTest::mouseClick(trainingCycleButton(form), Qt::LeftButton);
        QCOMPARE(messages.records.size(), std::size_t(1));
        QCOMPARE(messages.records.front().kind, gravix::MessageKind::Error);
        QCOMPARE(messages.records.front().caption, QStringLiteral("Error"));
        QCOMPARE(messages.records.front().text, QStringLiteral("Something went wrong."));
        // The new cycle stays.
        QCOMPARE(form.cycle(), builtCycle(300, 2, GripPosition::Inner, Intensity::Heavy));
        // No preview dialog is left as a child of the window after the throw.
        QVERIFY(form.findChildren<PreviewDialog *>().isEmpty());
    }

    void realModalPreviewClosesAndIsFreed()
    {
        RoutineWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QPointer<QWidget> modal;
        QString caption;
        QWindow *transientFor = nullptr;
        int pages = -1;
        // The first lambda opens the preview with the button, the second reads the dialog and
        // presses Cancel, and the third is the condition it waits for first.
        const auto shown = gravix::test::whileShown<PreviewDialog>(
            [&] { QTest::mouseClick(trainingCycleButton(form), Qt::LeftButton); },
            [&](PreviewDialog *preview) {
                modal = preview;
                caption = preview->windowTitle();
                // Read before Cancel, because the dialog is deleted once its modal loop returns.
                transientFor = preview->windowHandle()->transientParent();
                pages = preview_test::pageView(*preview)->pageCount();
                QTest::mouseClick(preview_test::cancelButton(*preview), Qt::LeftButton);
            },
            // Once the page is made.
            [](PreviewDialog *preview) {
                return !preview->isFirstActivationPending() && !preview_test::pageView(*preview)->isMakingPages();
            });
        // The result must show that the dialog appeared, was closed by the second lambda and did
        // not time out.
        QVERIFY(shown.shown && shown.closedByAct && !shown.timedOut);
        QVERIFY(modal.isNull());  // destroyed once the modal loop returned
        QCOMPARE(pages, 1);
        QCOMPARE(caption, QStringLiteral("Tazmer Sports Gravix"));
        QCOMPARE(transientFor, form.windowHandle());
        QVERIFY(form.findChildren<PreviewDialog *>().isEmpty());
    }

    void aboutBoxFromButtonAndMenu_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("button") << false;
        QTest::newRow("Help menu") << true;
    }

    void aboutBoxFromButtonAndMenu()
    {
        QFETCH(bool, fromMenu);
        RoutineWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QPointer<gravix::AboutBox> about;
        QWidget *owner = nullptr;
        QWindow *transientFor = nullptr;
        const auto shown = gravix::test::whileShown<gravix::AboutBox>(
            [&] {
                if (fromMenu)
                    chooseFromMenu(form, aboutItem(form));
                else
                    QTest::mouseClick(aboutButton(form), Qt::LeftButton);
            },
            [&](gravix::AboutBox *box) {
                about = box;
                owner = box->parentWidget();
                transientFor = box->windowHandle()->transientParent();
                // Closes the box with its OK button, found by object name.
                QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
            });
        QVERIFY(shown.shown && shown.closedByAct && !shown.timedOut);
        // Owned, so that the desktop never lets the main window over it.
        QCOMPARE(owner, &form);
        QCOMPARE(transientFor, form.windowHandle());
        QVERIFY(about.isNull());  // freed when it closed
    }

    void exitButtonAndItemClose()
    {
        // Two passes, each with a fresh window: pass 0 clicks the Exit button, pass 1 triggers the
        // File menu's Exit item.
        for (int via = 0; via < 2; ++via) {
            RoutineWindow form;
            form.show();
            // Exposed is enough here, since neither path needs focus.
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            if (via == 0)
                QTest::mouseClick(exitButton(form), Qt::LeftButton);
            else
                exitItem(form)->trigger();
            // Closing hides the window; the form object itself lives until the end of the pass.
            QVERIFY(!form.isVisible());
        }
    }

    // Tabbed to, each button is pressed by Return and by keypad Enter, as by Space.
    void enterPressesFocusedButton_data()
    {
        QTest::addColumn<int>("tabs");  // from the maximum box
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Keys and modifiers are stored as ints and cast back to Qt::Key and Qt::KeyboardModifiers
        // in the test.
        const int ret = Qt::Key_Return, enter = Qt::Key_Enter, keypad = int(Qt::KeypadModifier);
        // The Tab counts follow the start order: 1 reaches Training Cycle, 3 reaches About past
        // the slider, and 4 reaches Exit.
        QTest::newRow("Training Cycle, Return") << 1 << "trainingCycleButton" << ret << 0;
        QTest::newRow("Training Cycle, keypad Enter") << 1 << "trainingCycleButton" << enter << keypad;
        QTest::newRow("About, Return") << 3 << "aboutButton" << ret << 0;
        QTest::newRow("About, keypad Enter") << 3 << "aboutButton" << enter << keypad;
        QTest::newRow("Exit, Return") << 4 << "exitButton" << ret << 0;
        QTest::newRow("Exit, keypad Enter") << 4 << "exitButton" << enter << keypad;
        QTest::newRow("Space") << 1 << "trainingCycleButton" << int(Qt::Key_Space) << 0;
    }

    void enterPressesFocusedButton()
    {
        QFETCH(int, tabs);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        PreviewRecorder preview;
        RoutineWindow form(preview.services());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Each Tab goes to whichever widget has focus at that moment, so the presses walk the
        // chain from the maximum box.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), requiredControl<QPushButton>(form, qPrintable(button)));
        const auto press = [&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        // The About press opens a box that whileShown closes, so the test can go on afterwards.
        if (button == QLatin1String("aboutButton")) {
            const auto shown = gravix::test::whileShown<gravix::AboutBox>(
                press, [](gravix::AboutBox *box) { box->close(); });
            QVERIFY(shown.shown && shown.closedByAct && !shown.timedOut);
        } else {
            press();
        }
        // Only the Training Cycle rows open a preview, and only the Exit rows hide the window.
        QCOMPARE(preview.shown, button == QLatin1String("trainingCycleButton") ? 1 : 0);
        QCOMPARE(form.isVisible(), button != QLatin1String("exitButton"));
    }

    // In the open menu, typing an item's first character chooses it, as a
    // click does: the item is checked, its label follows, the menu closes.
    void firstCharacterChoosesMenuItem_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        // Each row gives the menu by object name, the character to type, the item it must check,
        // and the label that must then show the item's text; o and O both choose Outer, so case
        // does not matter.
        QTest::newRow("1") << "springCountMenu" << "1" << "oneSpringItem" << "springCountLabel" << "1";
        QTest::newRow("3") << "springCountMenu" << "3" << "threeSpringsItem" << "springCountLabel" << "3";
        QTest::newRow("o") << "gripPositionMenu" << "o" << "outerGripItem" << "gripLabel" << "Outer";
        QTest::newRow("O") << "gripPositionMenu" << "O" << "outerGripItem" << "gripLabel" << "Outer";
    }

    void firstCharacterChoosesMenuItem()
    {
        QFETCH(QString, menu);
        QFETCH(QString, typed);
        QFETCH(QString, item);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        RoutineWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The menu is opened through its title in the menu bar, found from its menuAction.
        auto *opened = requiredControl<QMenu>(form, qPrintable(menu));
        QTest::mouseClick(mainMenu(form), Qt::LeftButton, {},
                          mainMenu(form)->actionGeometry(opened->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        // The keys go to the open popup, which must choose the matching item and close.
        QTest::keyClicks(opened, typed);
        QTRY_VERIFY(!opened->isVisible());
        QVERIFY(requiredControl<QAction>(form, qPrintable(item))->isChecked());
        QCOMPARE(requiredControl<QLabel>(form, qPrintable(label))->text(), shown);

        // Back by its own first character.
        QTest::mouseClick(mainMenu(form), Qt::LeftButton, {},
                          mainMenu(form)->actionGeometry(opened->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        // Then types the first character of the starting choice, 2 or i, to go back to it.
        QTest::keyClicks(opened, menu == QLatin1String("springCountMenu") ? "2" : "i");
        QTRY_VERIFY(!opened->isVisible());
        QCOMPARE(requiredControl<QLabel>(form, qPrintable(label))->text(),
                 menu == QLatin1String("springCountMenu") ? QString("2") : QString("Inner"));
        // No command ran, so the grid is still empty.
        QCOMPARE(form.cycle(), CycleGrid{});
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this source file.
GRAVIX_TEST_MAIN(TestRoutineWindow)
#include "tst_routine_window.moc"
