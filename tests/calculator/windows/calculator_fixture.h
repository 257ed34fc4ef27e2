#pragma once
// One shown, active calculator window per test, with its message boxes
// recorded, and the steps the tests take on it as the user would.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpontaneKeyEvent>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <memory>

#include "numeric_edit.h"
#include "click_label.h"
#include "thin_slider.h"
#include "calculator_window.h"
#include "message_recorder.h"

namespace tsgxcalc::test {

struct Calculator {
    gravix::test::MessageRecorder messages;
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();

    Calculator()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("calculator window did not become active");
    }

    const std::vector<gravix::MessageRecord> &boxes() const { return messages.records; }

    void chooseSprings(int n) { form->SpringItems[std::size_t(n - 1)]->setChecked(true); }
    void chooseOuter() { form->GripItems[1]->setChecked(true); }

    // Takes the focus away to another control, then back into the slider.
    void reenterTrackBar()
    {
        form->SpringItems[0]->setFocus(Qt::TabFocusReason);
        form->TrackBar1->setFocus(Qt::TabFocusReason);
    }

    // A click on a radio item's round button, which takes the focus as well.
    static void clickRadio(QAbstractButton *item)
    {
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    }

    void clickTension() { QTest::mouseClick(form->TensionResult, Qt::LeftButton); }

    // Entry with a value in the edit, as pasted: the key filter is not asked.
    void enterValue(const QString &text)
    {
        clickTension();
        form->Edit1->setText(text);
    }

    void findSettings(const QString &text)
    {
        form->Edit1->setText(text);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }

    // Puts a text where the tension shows; only a test can put one there that
    // is not a table entry.
    void showTension(const QString &text) { form->TensionResult->setText(text); }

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
        QWidget *target = focused() ? focused() : form.get();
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
        const QPoint local = over->mapTo(form.get(), over->rect().center());
        QWheelEvent event(QPointF(local), QPointF(form->mapToGlobal(local)), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(form->windowHandle(), &event);
    }

    // A click on the list's item with that text.
    void clickListItem(const QString &text)
    {
        const auto items = form->ListBox1->findItems(text, Qt::MatchExactly);
        QVERIFY2(items.size() == 1, qPrintable(text));
        form->ListBox1->scrollToItem(items.first());
        QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {},
                          form->ListBox1->visualItemRect(items.first()).center());
    }

    QString tension() const { return form->TensionResult->text(); }
    QString positions() const
    {
        QStringList p;
        for (auto *l : {form->Spring1Label, form->Spring2Label, form->Spring3Label})
            if (!l->text().isEmpty())
                p << l->text();
        return p.join('-');
    }
    QSize client() const { return form->size(); }
};

}  // namespace tsgxcalc::test
