#pragma once
// One shown, active calculator window per test, with its message boxes
// recorded, and the steps the tests take on it as the user would.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <memory>

#include "AlignEdit.h"
#include "click_label.h"
#include "ThinTrackBar.h"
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
