#pragma once
// One shown, active calculator window per test, with its message boxes
// recorded, its controls found by their object names, and the steps the
// tests take on it as the user would.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpontaneKeyEvent>
#include <QStringList>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <array>
#include <memory>

#include "bevel_panel.h"
#include "calculator_window.h"
#include "click_label.h"
#include "help_window.h"
#include "message_recorder.h"
#include "numeric_edit.h"
#include "thin_slider.h"

namespace tsgxcalc::test {

// A part of a window, found by its object name; the test stops where it is missing.
template <class Part = QWidget>
Part *partNamed(const QWidget *window, const QString &name)
{
    auto *found = window->findChild<Part *>(name);
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window->objectName()), Part::staticMetaObject.className(),
               qPrintable(name));
    return found;
}

// The parts of the dialogs and the help window that tests read.
inline QPushButton *okButton(const QDialog *dialog) { return partNamed<QPushButton>(dialog, "okButton"); }
inline QPlainTextEdit *percentageMemo(const QDialog *dialog)
{
    return partNamed<QPlainTextEdit>(dialog, "percentageLines");
}
// Pounds, slugs, kilograms and newtons.
inline std::array<QLabel *, 4> conversionValueLabels(const QDialog *dialog)
{
    return {partNamed<QLabel>(dialog, "poundsValueLabel"), partNamed<QLabel>(dialog, "slugsValueLabel"),
            partNamed<QLabel>(dialog, "kilogramsValueLabel"), partNamed<QLabel>(dialog, "newtonsValueLabel")};
}
inline QListWidget *topicList(const HelpWindow *help) { return partNamed<QListWidget>(help, "topicList"); }
inline QTextBrowser *topicPage(const HelpWindow *help) { return partNamed<QTextBrowser>(help, "topicPage"); }

struct Calculator {
    gravix::test::MessageRecorder messages;
    std::unique_ptr<CalculatorWindow> window;

    explicit Calculator(CalculatorServices services = {})
        : window(std::make_unique<CalculatorWindow>(std::move(services)))
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("calculator window did not become active");
    }

    // The window's controls, found by their object names.
    template <class Control = QWidget>
    Control *control(const QString &name) const
    {
        return partNamed<Control>(window.get(), name);
    }
    QGroupBox *springCountGroup() const { return control<QGroupBox>("springCountGroup"); }
    QGroupBox *gripPositionGroup() const { return control<QGroupBox>("gripPositionGroup"); }
    QRadioButton *springCountItem(int springs) const
    {
        return control<QRadioButton>(QStringLiteral("springCount%1").arg(springs));
    }
    QRadioButton *innerGripItem() const { return control<QRadioButton>("gripPositionInner"); }
    QRadioButton *outerGripItem() const { return control<QRadioButton>("gripPositionOuter"); }
    QLabel *springPositionsLabel() const { return control<QLabel>("springPositionsLabel"); }
    // The position of the first, second or third spring.
    QLabel *springPositionLabel(int spring) const
    {
        static const char *const names[] = {"firstSpringPositionLabel", "secondSpringPositionLabel",
                                            "thirdSpringPositionLabel"};
        return control<QLabel>(names[spring - 1]);
    }
    QLabel *tensionCaptionLabel() const { return control<QLabel>("tensionCaptionLabel"); }
    gravix::ClickLabel *shownTensionLabel() const { return control<gravix::ClickLabel>("shownTensionLabel"); }
    gravix::NumericEdit *wantedTensionEdit() const { return control<gravix::NumericEdit>("wantedTensionEdit"); }
    QPushButton *findSettingsButton() const { return control<QPushButton>("findSettingsButton"); }
    QPushButton *showListButton() const { return control<QPushButton>("showListButton"); }
    QPushButton *hideListButton() const { return control<QPushButton>("hideListButton"); }
    QPushButton *aboutButton() const { return control<QPushButton>("aboutButton"); }
    QToolButton *centreButton() const { return control<QToolButton>("centreButton"); }
    QToolButton *dateTimeButton() const { return control<QToolButton>("dateTimeButton"); }
    QToolButton *percentagesButton() const { return control<QToolButton>("percentagesButton"); }
    QToolButton *conversionButton() const { return control<QToolButton>("conversionButton"); }
    gravix::ThinSlider *tensionSlider() const { return control<gravix::ThinSlider>("tensionSlider"); }
    gravix::BevelPanel *pageSizePanel() const { return control<gravix::BevelPanel>("pageSizePanel"); }
    // The page-size button of that page size: 2, 3, 5 or 10.
    QToolButton *pageSizeButton(int pageSize) const
    {
        return control<QToolButton>(QStringLiteral("pageSize%1Button").arg(pageSize));
    }
    QLabel *sliderPositionLabel() const { return control<QLabel>("sliderPositionLabel"); }
    QListWidget *tensionList() const { return control<QListWidget>("tensionList"); }
    gravix::BevelPanel *tensionListPanel() const { return control<gravix::BevelPanel>("tensionListPanel"); }
    // List-range button 1 to 6.
    QToolButton *listRangeButton(int button) const
    {
        return control<QToolButton>(QStringLiteral("listRange%1Button").arg(button));
    }

    const std::vector<gravix::MessageRecord> &boxes() const { return messages.records; }

    void chooseSprings(int n) { springCountItem(n)->setChecked(true); }
    void chooseOuter() { outerGripItem()->setChecked(true); }

    // Takes the focus away to another control, then back into the slider.
    void reenterSlider()
    {
        springCountItem(1)->setFocus(Qt::TabFocusReason);
        tensionSlider()->setFocus(Qt::TabFocusReason);
    }

    // A click on a radio item's round button, which takes the focus as well.
    static void clickRadio(QAbstractButton *item)
    {
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    }

    void clickTension() { QTest::mouseClick(shownTensionLabel(), Qt::LeftButton); }

    // Entry with a value in the edit, as pasted: the key filter is not asked.
    void enterValue(const QString &text)
    {
        clickTension();
        wantedTensionEdit()->setText(text);
    }

    void findSettings(const QString &text)
    {
        wantedTensionEdit()->setText(text);
        QTest::mouseClick(findSettingsButton(), Qt::LeftButton);
    }

    // Puts a text where the tension shows; only a test can put one there that
    // is not a table entry.
    void showTension(const QString &text) { shownTensionLabel()->setText(text); }

    // The tension in hand: the edit's text while entering, the shown one while browsing.
    void holdTension(bool entering, const QString &text)
    {
        if (entering)
            enterValue(text);
        else
            showTension(text);
    }

    void pressF1On(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w->hasFocus());
        QTest::keyClick(w, Qt::Key_F1);
    }

    // The text X11 sends along with keys that type no printable character;
    // QTest on its own sends none for some of them.
    static QString platformText(Qt::Key k)
    {
        switch (k) {
        case Qt::Key_Tab: return QStringLiteral("\t");
        case Qt::Key_Backspace: return QStringLiteral("\b");
        case Qt::Key_Return:
        case Qt::Key_Enter: return QStringLiteral("\r");
        case Qt::Key_Escape: return QStringLiteral("\x1b");
        case Qt::Key_Delete: return QStringLiteral("\x7f");
        default: return {};
        }
    }

    // Keys go where the user's keys go: to the control with the focus.
    static QWidget *focused() { return QApplication::focusWidget(); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = focused() ? focused() : window.get();
        const QString text = platformText(k);
        if (!text.isEmpty() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
            QTest::sendKeyEvent(QTest::Click, target, k, text, modifiers);
        else
            QTest::keyClick(target, k, modifiers);
    }
    void type(const QString &text) { QTest::keyClicks(focused(), text); }
    void tab(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            key(Qt::Key_Tab);
    }
    void backtab() { key(Qt::Key_Backtab, Qt::ShiftModifier); }

    // An Alt accelerator of a button: the window clicks the button there and
    // then, so the next key already meets its outcome.
    void accelerator(Qt::Key k, QAbstractButton *button)
    {
        key(k, Qt::AltModifier);
        QVERIFY(!button->isDown());
    }

    // One notch of the wheel (negative: towards the user) with the pointer
    // over the widget's middle, delivered as the window system does: to the
    // window, which hands it to the control under the pointer.
    void wheel(QWidget *over, int notches)
    {
        const QPoint local = over->mapTo(window.get(), over->rect().center());
        QWheelEvent event(QPointF(local), QPointF(window->mapToGlobal(local)), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(window->windowHandle(), &event);
    }

    // A click on the list's item with that text.
    void clickListItem(const QString &text)
    {
        QListWidget *list = tensionList();
        const auto items = list->findItems(text, Qt::MatchExactly);
        QVERIFY2(items.size() == 1, qPrintable(text));
        list->scrollToItem(items.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    }

    QString tension() const { return shownTensionLabel()->text(); }
    QString positions() const
    {
        QStringList p;
        for (int spring = 1; spring <= 3; ++spring)
            if (!springPositionLabel(spring)->text().isEmpty())
                p << springPositionLabel(spring)->text();
        return p.join('-');
    }
    QSize client() const { return window->size(); }
};

}  // namespace tsgxcalc::test
