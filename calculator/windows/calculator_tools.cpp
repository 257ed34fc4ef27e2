// The main window's tool buttons (percentages, conversion, date and time,
// centring) and its context help.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QToolButton>
#include <exception>
#include <memory>

#include "numeric_edit.h"
#include "click_label.h"
#include "form_convert.h"
#include "form_percentage.h"
#include "application_frame.h"
#include "calculator_window.h"
#include "help_topics.h"
#include "help_window.h"
#include "message_boxes.h"
#include "qt_text.h"
#include "screen_centring.h"
#include "tool_values.h"

namespace tsgxcalc {

namespace {

// Shown both for a tension that cannot be read and for any exception while a tool dialog is built.
const QString kInvalidInput =
    QStringLiteral("Invalid input.\n\nAvoid this error by entering integers only.");
const QString kEditAfterError = QStringLiteral("170");

}  // namespace

void TForm1::wireToolButtons()
{
    connect(SpeedButtonP1, &QToolButton::clicked, this, &TForm1::SpeedButtonP1Click);
    connect(SpeedButtonConv, &QToolButton::clicked, this, &TForm1::SpeedButtonConvClick);
    connect(SpeedButtonDateTime, &QToolButton::clicked, this, &TForm1::SpeedButtonDateTimeClick);
    connect(SpeedButtonCenter, &QToolButton::clicked, this, &TForm1::SpeedButtonCenterClick);
    // A window-wide F1 fires whichever child holds the focus; HelpRequested then finds the topic
    // from that focus.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &TForm1::HelpRequested);
}

QString TForm1::tensionInHand() const
{
    // While browsing, the tools read the shown tension label; while entering, they read the typed
    // edit text.
    return state_.Browsing() ? TensionResult->text() : Edit1->text();
}

void TForm1::invalidInput()
{
    gravix::showErrorMessage(this, kInvalidInput);
    // The edit is reset only while it is visible; in browsing mode the shown tension is left
    // alone.
    if (!Edit1->isHidden())
        Edit1->setText(kEditAfterError);
}

void TForm1::SpeedButtonP1Click()
{
    const char sep = gravix::decimalSeparator();
    // The mode decides how the text is read: while browsing the shown tension is rounded, while
    // entering only a whole number passes.
    const auto base = ReadPercentageBase(tensionInHand().toStdString(), state_.Browsing(), sep);
    if (!base) {
        invalidInput();
        return;
    }
    // Any exception while the dialog is built or filled ends in the same invalid-input message.
    try {
        auto form = std::make_unique<TFormPercentage>(this);
        form->PercMemo->clear();
        for (const auto &line : PercentageLines(*base, sep))
            form->PercMemo->appendPlainText(gravix::toQString(line));
        // Centred over this window before the modal exec; the unique_ptr deletes the dialog when
        // the handler returns.
        gravix::centreOverWindow(form.get(), this);
        form->exec();
    } catch (const std::exception &) {
        invalidInput();
    }
}

void TForm1::SpeedButtonConvClick()
{
    const char sep = gravix::decimalSeparator();
    const auto pounds = ReadConversionValue(tensionInHand().toStdString(), sep);
    if (!pounds) {
        invalidInput();
        return;
    }
    try {
        auto form = std::make_unique<TFormConvert>(this);
        // All four texts use the same decimal separator that was used to read the value.
        const ConversionTexts texts = ConvertPounds(*pounds, sep);
        TFormConvert::SetValue(form->PoundLabel, gravix::toQString(texts.pounds));
        TFormConvert::SetValue(form->SlugLabel, gravix::toQString(texts.slugs));
        TFormConvert::SetValue(form->KilogLabel, gravix::toQString(texts.kilograms));
        TFormConvert::SetValue(form->NewtonLabel, gravix::toQString(texts.newtons));
        gravix::centreOverWindow(form.get(), this);
        form->exec();
    } catch (const std::exception &) {
        invalidInput();
    }
}

void TForm1::SpeedButtonDateTimeClick()
{
    // The date and time come from Qt's locale here; only the removal of the time zone is shared
    // with the model's code.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    const QString longTime = gravix::toQString(
        WithoutTimeZone(locale.timeFormat(QLocale::LongFormat).toStdString()));
    gravix::showInformationMessage(this, locale.toString(now.date(), QLocale::ShortFormat)
                                             + QLatin1Char('\n') + locale.toString(now.time(), longTime));
}

void TForm1::SpeedButtonCenterClick()
{
    // The shared centring reads the real frame from the window manager, so it
    // needs no second pass once Qt has learnt the frame.
    gravix::centreOnScreen(this);
}

void TForm1::HelpRequested()
{
    std::vector<std::string> chain;
    // Walks from the focused widget up through its parents and stops before this window, so the
    // names run innermost first. A focused "springCount1" item has no context of its own, and its
    // group "springCountGroup" gives 2. With no focused widget the chain is empty and nothing
    // opens.
    for (QWidget *w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        chain.push_back(w->objectName().toStdString());
    if (const int context = ResolveHelpContext(chain))
        ShowHelpTopic(context);
}

void TForm1::ShowHelpTopic(int context)
{
    std::vector<HelpTopic> topics;
    QString problem;
    // The help file is loaded again at each request; when that fails, the problem text is shown
    // and no help window opens.
    if (!LoadHelpTopics(HelpFile(), topics, problem)) {
        gravix::showErrorMessage(this, problem);
        return;
    }
    // The help window is created on first use, parented to this window, and reused after that.
    if (!helpWindow_)
        helpWindow_ = new THelpWindow(this);
    helpWindow_->SetTopics(std::move(topics));
    // A context that has no topic in the loaded file is reported with the file's path in native
    // form and the context number.
    if (!helpWindow_->ShowTopic(context)) {
        gravix::showErrorMessage(
            this, QStringLiteral("The help file \"%1\" has no topic for context %2.")
                      .arg(QDir::toNativeSeparators(HelpFile()))
                      .arg(context));
        return;
    }
    // show, raise and activate bring the help window to the front even when it is already open
    // behind another window.
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

}  // namespace tsgxcalc
