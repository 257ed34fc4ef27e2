#include <QtTest>

#include <QAccessible>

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
#include "print_preview.h"
#include "status_panels.h"
#include "thin_slider.h"
#include "about_box.h"
#include "U_printpreview.h"
#include "U_routine.h"
#include "accessible_tree.h"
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
using routine_test::BuiltCycle;

namespace {

// The preview is not shown; each one handed over is counted.
struct PreviewRecorder {
    int shown = 0;
    explicit PreviewRecorder(TForm1 &form)
    {
        form.SetPreviewShower([this](TForm2 &) { ++shown; });
    }
};

// Opens the item's menu from the menu bar and clicks the item, as a user does.
void ChooseFromMenu(TForm1 &form, QAction *item)
{
    QAction *title = nullptr;
    for (QAction *top : form.MainMenu1->actions())
        if (top->menu() && top->menu()->actions().contains(item))
            title = top;
    QVERIFY(title);
    QMenu *menu = title->menu();
    QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {}, form.MainMenu1->actionGeometry(title).center());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

void Wheel(QWidget *widget, int delta)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &e);
}

// Presses the thumb, moves it to x and lets go.
void DragThumb(QSlider *slider, int x)
{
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
    QTest::mouseMove(slider, QPoint(x, thumb.y()));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(x, thumb.y()));
}

QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    QWidget *w = window;
    do {
        w = w->nextInFocusChain();
        if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(window) && w->isEnabled())
            chain << w;
    } while (w != window);
    return chain;
}

}  // namespace

class TestRoutineWindow : public QObject {
    Q_OBJECT

private slots:
    void windowAtStart()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("TSGX Routine Designer"));
        QCOMPARE(form.ClientArea->size(), QSize(347, 206));
        QCOMPARE(form.ClientArea->y(), form.menuBar()->height());
        QCOMPARE(form.size(), QSize(347, 206 + form.menuBar()->height()));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(0xEF, 0xEF, 0xEF));

        QCOMPARE(form.Edit1->text(), QStringLiteral("196"));
        QCOMPARE(form.Edit1->maxLength(), 3);
        QCOMPARE(form.Edit1->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(form.Edit1->toolTip(), QStringLiteral("Tension in Pounds"));
        QCOMPARE(form.Edit1->palette().color(QPalette::Text), QColor(0x80, 0, 0));
        QCOMPARE(form.Edit1->palette().color(QPalette::Base), QColor(0xEE, 0xEE, 0xFF));
        QVERIFY(form.Edit1->font().bold());
        QCOMPARE(form.Edit1->font().pixelSize(), 16);
        QCOMPARE(QApplication::focusWidget(), form.Edit1);

        QCOMPARE(form.Label1->text(), QStringLiteral("Estimated Maximum :"));
        QVERIFY(form.Label7->wordWrap());
        QCOMPARE(form.Label7->text(), QStringLiteral("Enter a value in pounds then click the button "
                                                     "to view a suggested eight week training cycle."));
        QCOMPARE(form.ButtonCycle->text(), QStringLiteral("Training Cycle"));
        QCOMPARE(form.ButtonAbout->text(), QStringLiteral("&About"));
        QCOMPARE(form.Button1->text(), QStringLiteral("-- E&xit --"));
        QCOMPARE(form.GroupBox1->title(), QStringLiteral(" Settings "));
        QCOMPARE(form.Label2->text(), QStringLiteral("Spring Count : "));
        QCOMPARE(form.Label3->text(), QStringLiteral("2"));
        QCOMPARE(form.Label4->text(), QStringLiteral("Grip Position  : "));
        QCOMPARE(form.Label5->text(), QStringLiteral("Inner"));
        QCOMPARE(form.Label6->text(), QStringLiteral("Heavy"));
        QCOMPARE(form.Label6->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
        QCOMPARE(form.ThinTrackBar1->minimum(), 0);
        QCOMPARE(form.ThinTrackBar1->maximum(), 2);
        QCOMPARE(form.ThinTrackBar1->value(), 2);

        QCOMPARE(form.StatusBar1->PanelCount(), 2);
        QCOMPARE(form.StatusBar1->Panel(0)->width(), 210);
        QCOMPARE(form.StatusBar1->Panel(0)->text(), QString());
        QCOMPARE(form.StatusBar1->Panel(1)->width(), 120);
        QCOMPARE(form.StatusBar1->Panel(1)->text(), QStringLiteral(" Tazmer Sports"));

        const QList<QWidget *> order = {form.Edit1, form.ButtonCycle, form.ThinTrackBar1,
                                        form.ButtonAbout, form.Button1};
        QCOMPARE(tabChain(&form), order);

        QCOMPARE(form.Designer.CurrentSpringCount(), 2);
        QCOMPARE(form.Designer.CurrentGrip(), GripPosition::Inner);
        QCOMPARE(form.SettingTables.Table(2).size(), 55);
        QCOMPARE(form.Cycle, CycleGrid{});
    }

    void controlGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Edit1") << "Edit1" << QRect(9, 20, 41, 26);
        QTest::newRow("ButtonCycle") << "ButtonCycle" << QRect(8, 65, 120, 23);
        QTest::newRow("ButtonAbout") << "ButtonAbout" << QRect(8, 89, 120, 22);
        QTest::newRow("Button1") << "Button1" << QRect(8, 112, 120, 22);
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(139, 57, 201, 77);
        QTest::newRow("ThinTrackBar1") << "ThinTrackBar1" << QRect(8, 137, 265, 40);
        QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 184, 347, 22);
        QTest::newRow("Label7") << "Label7" << QRect(138, 4, 200, 49);
        // Labels grow with their text but keep their place and least width.
        QTest::newRow("Label1") << "Label1" << QRect(8, 4, 101, 13);
        QTest::newRow("Label2") << "Label2" << QRect(8, 22, 106, 22);
        QTest::newRow("Label3") << "Label3" << QRect(120, 25, 10, 18);
        QTest::newRow("Label4") << "Label4" << QRect(8, 46, 114, 22);
        QTest::newRow("Label5") << "Label5" << QRect(120, 49, 50, 18);
        QTest::newRow("Label6") << "Label6" << QRect(283, 148, 43, 19);
    }

    void controlGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        TForm1 form;
        auto *w = form.findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->pos(), geometry.topLeft());
        QCOMPARE(w->height(), geometry.height());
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
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("checked");
        QTest::newRow("Print1") << "File" << "Print1" << "&Print..." << 0 << false << false;
        QTest::newRow("N1") << "File" << "N1" << "" << 0 << false << false;
        QTest::newRow("Exit1") << "File" << "Exit1" << "E&xit" << 0 << false << false;
        QTest::newRow("N11") << "Spring Count" << "N11" << "1" << 1 << true << false;
        QTest::newRow("N21") << "Spring Count" << "N21" << "2" << 2 << true << true;
        QTest::newRow("N31") << "Spring Count" << "N31" << "3" << 3 << true << false;
        QTest::newRow("Inner1") << "Grip Position" << "Inner1" << "Inner" << 1 << true << true;
        QTest::newRow("Outer1") << "Grip Position" << "Outer1" << "Outer" << 2 << true << false;
        QTest::newRow("About1") << "Help" << "About1" << "&About" << 0 << false << false;
    }

    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, tag);
        QFETCH(bool, radio);
        QFETCH(bool, checked);
        TForm1 form;
        QMenu *owner = nullptr;
        for (QAction *top : form.MainMenu1->actions())
            if (top->text() == menu)
                owner = top->menu();
        QVERIFY2(owner, qPrintable(menu));
        QAction *item = nullptr;
        for (QAction *a : owner->actions())
            if (a->objectName() == name)
                item = a;
        QVERIFY(item);
        if (name == QLatin1String("N1"))
            QVERIFY(item->isSeparator());
        else
            QCOMPARE(item->text(), caption);
        QCOMPARE(TagOf(item), tag);
        QCOMPARE(item->isCheckable(), radio);
        QCOMPARE(item->isChecked(), checked);
        if (radio)
            QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
    }

    void menuOrder()
    {
        TForm1 form;
        QStringList titles;
        for (QAction *top : form.MainMenu1->actions())
            titles << top->text();
        QCOMPARE(titles, (QStringList{"File", "Spring Count", "Grip Position", "Help"}));
        const QList<QAction *> file = {form.Print1, form.N1, form.Exit1};
        QMenu *fileMenu = form.MainMenu1->actions().at(0)->menu();
        QCOMPARE(fileMenu->actions(), file);
        // The handlers keep their published names.
        const QMetaObject *meta = form.metaObject();
        for (const char *handler : {"SetSpringCount(QObject*)", "SetGripPostion(QObject*)",
                                    "ButtonCycleClick(QObject*)", "ButtonAboutClick(QObject*)",
                                    "Exit1Click(QObject*)", "ThinTrackBar1Change(QObject*)",
                                    "FormCreate()"})
            QVERIFY2(meta->indexOfSlot(handler) >= 0, handler);
    }

    // The menus by mouse: the chosen item is checked alone in its group and
    // its label follows; choosing it again changes nothing; nothing is
    // recomputed.
    void springCountMenu()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ChooseFromMenu(form, form.N31);
        QVERIFY(form.N31->isChecked());
        QVERIFY(!form.N21->isChecked());
        QVERIFY(!form.N11->isChecked());
        QCOMPARE(form.Label3->text(), QStringLiteral("3"));
        QCOMPARE(form.Designer.CurrentSpringCount(), 3);
        ChooseFromMenu(form, form.N31);
        QVERIFY(form.N31->isChecked());
        QCOMPARE(form.Label3->text(), QStringLiteral("3"));
        ChooseFromMenu(form, form.N11);
        QVERIFY(form.N11->isChecked() && !form.N31->isChecked());
        QCOMPARE(form.Designer.CurrentSpringCount(), 1);
        QCOMPARE(form.Label3->text(), QStringLiteral("1"));
        QCOMPARE(form.Cycle, CycleGrid{});
    }

    void gripMenu()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ChooseFromMenu(form, form.Outer1);
        QVERIFY(form.Outer1->isChecked() && !form.Inner1->isChecked());
        QCOMPARE(form.Label5->text(), QStringLiteral("Outer"));
        QCOMPARE(form.Designer.CurrentGrip(), GripPosition::Outer);
        QVERIFY(form.Label5->width() >= form.Label5->sizeHint().width());
        ChooseFromMenu(form, form.Inner1);
        QVERIFY(form.Inner1->isChecked() && !form.Outer1->isChecked());
        QCOMPARE(form.Label5->text(), QStringLiteral("Inner"));
        QCOMPARE(form.Designer.CurrentGrip(), GripPosition::Inner);
        QCOMPARE(form.Cycle, CycleGrid{});
    }

    // The intensity word follows the slider moved by keys, wheel and mouse.
    void slider_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("word");
        QTest::newRow("Home") << 2 << "Home" << 0 << "Light";
        QTest::newRow("Left") << 2 << "Left" << 1 << "Medium";
        QTest::newRow("Right") << 1 << "Right" << 2 << "Heavy";
        QTest::newRow("End") << 0 << "End" << 2 << "Heavy";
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
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        gravix::ThinSlider *slider = form.ThinTrackBar1;
        slider->setValue(start);
        // Tab from the button before it, as the keyboard order has it.
        form.ButtonCycle->setFocus();
        QTest::keyClick(form.ButtonCycle, Qt::Key_Tab);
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
            Wheel(slider, input == "wheel up" ? 120 : -120);
        else
            DragThumb(slider, input == "drag left" ? 0 : slider->width() - 1);
        QCOMPARE(slider->value(), position);
        QCOMPARE(form.Label6->text(), word);
        QVERIFY(form.Label6->width() >= form.Label6->sizeHint().width());
    }

    // A screen reader hears the values the labels show, with what they are
    // as the description, also after the menus and the slider change them.
    void valueLabelsSpeakTheirValues()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const auto spoken = [](QLabel *label) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
            return iface ? iface->text(QAccessible::Name) + " / " + iface->text(QAccessible::Description)
                         : QString();
        };
        QCOMPARE(spoken(form.Label3), QStringLiteral("2 / Spring count"));
        QCOMPARE(spoken(form.Label5), QStringLiteral("Inner / Grip position"));
        QCOMPARE(spoken(form.Label6), QStringLiteral("Heavy / Intensity"));
        ChooseFromMenu(form, form.N31);
        ChooseFromMenu(form, form.Outer1);
        form.ThinTrackBar1->setFocus();
        QTest::keyClick(form.ThinTrackBar1, Qt::Key_Left);
        QCOMPARE(spoken(form.Label3), QStringLiteral("3 / Spring count"));
        QCOMPARE(spoken(form.Label5), QStringLiteral("Outer / Grip position"));
        QCOMPARE(spoken(form.Label6), QStringLiteral("Medium / Intensity"));
    }

    // Every control has a name that says what it is (its caption where it
    // has one), the menus and their items included; no label hides its text.
    void screenReaderNames()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QList<gravix::test::AccessibleNode> tree = gravix::test::AccessibleTree(&form);
        const QStringList problems = gravix::test::AccessibleNameProblems(tree);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // The walk met the menus' items, not just the window's widgets.
        QStringList names;
        for (const auto &node : tree)
            names << node.name;
        for (const char *name : {"Training Cycle", "About", "-- Exit --", "Estimated Maximum", "Intensity",
                                 "File", "Print...", "Exit", "Spring Count", "Grip Position", "Inner", "Outer",
                                 "Help", "Heavy", "Inner", "2"})
            QVERIFY2(names.contains(QString::fromUtf8(name)), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(form.Edit1)->text(QAccessible::Description),
                 QStringLiteral("Tension in Pounds"));
    }

    // The box is the shared numeric edit (its keys are tested with it),
    // wired with the window's length limit.
    void keyFilter()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Edit1->clear();
        QTest::keyClicks(form.Edit1, QStringLiteral("1x2y3z"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("123"));
        QTest::keyClicks(form.Edit1, QStringLiteral("4"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("123"));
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
        QTest::newRow("hex dollar") << "$FF" << 255;
        QTest::newRow("hex 0x") << "0xF" << 15;
        QTest::newRow("minus") << "-99" << -99;
        QTest::newRow("zero") << "0" << 0;
    }

    void maximumText()
    {
        QFETCH(QString, text);
        QFETCH(int, maximum);
        TForm1 form;
        PreviewRecorder preview(form);
        MessageRecorder messages;
        form.ThinTrackBar1->setValue(1);
        form.Edit1->setText(text);  // pasted, not typed
        QTest::mouseClick(form.ButtonCycle, Qt::LeftButton);
        QVERIFY(messages.records.empty());
        QCOMPARE(preview.shown, 1);
        QCOMPARE(form.Cycle, BuiltCycle(maximum, 2, GripPosition::Inner, Intensity::Medium));
        if (maximum >= 98)
            QVERIFY(form.Cycle != BuiltCycle(-maximum, 2, GripPosition::Inner, Intensity::Medium));
    }

    void cycleUsesTheMenusAndSlider()
    {
        TForm1 form;
        PreviewRecorder preview(form);
        form.Edit1->setText(QStringLiteral("999"));
        form.ThinTrackBar1->setValue(2);
        form.N31->trigger();
        form.Outer1->trigger();
        QTest::mouseClick(form.ButtonCycle, Qt::LeftButton);
        QCOMPARE(form.Cycle.at(1, 1).SettingText, std::string("8 * 10 * 12"));
        QCOMPARE(form.Cycle.at(1, 1).TensionText, std::string("315.7"));
        QCOMPARE(form.SettingTables.Table(3).grip, GripPosition::Outer);
    }

    // A decimal-comma user gets the tensions with a comma; the maximum is
    // read as before.
    void decimalCommaLocale()
    {
        std::optional<gravix::test::GermanQtLocale> german(std::in_place);
        TForm1 form;
        PreviewRecorder preview(form);
        MessageRecorder messages;
        form.Edit1->setText(QStringLiteral("196"));
        QTest::mouseClick(form.ButtonCycle, Qt::LeftButton);
        german.reset();
        QVERIFY(messages.records.empty());
        QCOMPARE(form.Cycle, BuiltCycle(196, 2, GripPosition::Inner, Intensity::Heavy, ','));
        QCOMPARE(form.Cycle.at(1, 1).TensionText, std::string("127,5"));
    }

    void conversionError_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("trailing letter") << "12a";
        QTest::newRow("trailing blank") << "12 ";
        QTest::newRow("decimal point") << "1.5";
        QTest::newRow("sign only") << "-";
        QTest::newRow("blank only") << " ";
        QTest::newRow("bare prefix") << "$";
        QTest::newRow("bare 0x prefix") << "0x";
        QTest::newRow("hex digit without prefix") << "1F";
    }

    void conversionError()
    {
        QFETCH(QString, text);
        TForm1 form;
        PreviewRecorder preview(form);
        MessageRecorder messages;
        QTest::mouseClick(form.ButtonCycle, Qt::LeftButton);  // a cycle to keep
        const CycleGrid before = form.Cycle;
        QCOMPARE(before, BuiltCycle(196, 2, GripPosition::Inner, Intensity::Heavy));
        form.N11->trigger();
        form.Edit1->setText(text);
        QTest::mouseClick(form.ButtonCycle, Qt::LeftButton);
        QCOMPARE(messages.records.size(), std::size_t(1));
        const gravix::MessageRecord &box = messages.records.front();
        QCOMPARE(box.kind, gravix::MessageKind::Error);
        QCOMPARE(box.caption, QStringLiteral("Tazmer Sports Gravix"));
        QCOMPARE(box.text, QStringLiteral("'%1' is not a valid integer value.").arg(form.Edit1->text()));
        QCOMPARE(form.Cycle, before);
        QCOMPARE(preview.shown, 1);  // only the first command opened one
    }

    void printItemRunsTheCommand()
    {
        TForm1 form;
        QPointer<TForm2> seen;
        Page drawn;
        form.SetPreviewShower([&](TForm2 &preview) {
            seen = &preview;
            QCOMPARE(preview.parentWidget(), &form);
            preview.CreatePages();
            drawn = preview.PrintPreview1->PageAt(1);
        });
        form.Edit1->setText(QStringLiteral("412"));
        form.ThinTrackBar1->setValue(0);
        form.N31->trigger();
        form.Print1->trigger();
        const CycleGrid expected = BuiltCycle(412, 3, GripPosition::Inner, Intensity::Light);
        QCOMPARE(form.Cycle, expected);
        // The preview drew its page from the window's cycle, then was freed.
        QVERIFY(drawn == DrawCyclePage(expected));
        QVERIFY(seen.isNull());
    }

    void previewFailureIsTrapped()
    {
        TForm1 form;
        MessageRecorder messages;
        form.SetPreviewShower([](TForm2 &) { throw std::runtime_error("no display"); });
        form.Edit1->setText(QStringLiteral("300"));
        QTest::mouseClick(form.ButtonCycle, Qt::LeftButton);
        QCOMPARE(messages.records.size(), std::size_t(1));
        QCOMPARE(messages.records.front().kind, gravix::MessageKind::Error);
        QCOMPARE(messages.records.front().caption, QStringLiteral("Error"));
        QCOMPARE(messages.records.front().text, QStringLiteral("Something went wrong."));
        // The new cycle stays.
        QCOMPARE(form.Cycle, BuiltCycle(300, 2, GripPosition::Inner, Intensity::Heavy));
        QVERIFY(form.findChildren<TForm2 *>().isEmpty());
    }

    void realModalPreviewClosesAndIsFreed()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QPointer<QWidget> modal;
        QString caption;
        int pages = -1;
        const auto shown = gravix::test::whileShown<TForm2>(
            [&] { QTest::mouseClick(form.ButtonCycle, Qt::LeftButton); },
            [&](TForm2 *preview) {
                modal = preview;
                caption = preview->windowTitle();
                pages = preview->PrintPreview1->TotalPages();
                QTest::mouseClick(preview->Button1, Qt::LeftButton);
            },
            // Once the page is made.
            [](TForm2 *preview) {
                return !preview->FirstActivationPending() && !preview->PrintPreview1->IsMakingPages();
            });
        QVERIFY(shown.shown && shown.closedByAct && !shown.timedOut);
        QVERIFY(modal.isNull());  // destroyed once the modal loop returned
        QCOMPARE(pages, 1);
        QCOMPARE(caption, QStringLiteral("Tazmer Sports Gravix"));
        QVERIFY(form.findChildren<TForm2 *>().isEmpty());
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
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QPointer<gravix::AboutBox> about;
        QWidget *owner = &form;
        const auto shown = gravix::test::whileShown<gravix::AboutBox>(
            [&] {
                if (fromMenu)
                    ChooseFromMenu(form, form.About1);
                else
                    QTest::mouseClick(form.ButtonAbout, Qt::LeftButton);
            },
            [&](gravix::AboutBox *box) {
                about = box;
                owner = box->parentWidget();
                QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
            });
        QVERIFY(shown.shown && shown.closedByAct && !shown.timedOut);
        QVERIFY(owner == nullptr);
        QVERIFY(about.isNull());  // freed when it closed
    }

    void exitButtonAndItemClose()
    {
        for (int via = 0; via < 2; ++via) {
            TForm1 form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            if (via == 0)
                QTest::mouseClick(form.Button1, Qt::LeftButton);
            else
                form.Exit1->trigger();
            QVERIFY(!form.isVisible());
        }
    }
};

GRAVIX_TEST_MAIN(TestRoutineWindow)
#include "tst_routine_window.moc"
