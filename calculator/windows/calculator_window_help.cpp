// The main window's context help: F1 opens the help file at the topic of the
// focused control, or of its nearest container with one.

#include <QApplication>
#include <QDir>
#include <QShortcut>
#include <string>
#include <vector>

#include "calculator_window.h"
#include "help_topics.h"
#include "help_window.h"
#include "message_boxes.h"
#include "window_raising.h"

namespace tsgxcalc {

void CalculatorWindow::wireContextHelp()
{
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &CalculatorWindow::onHelpRequested);
}

void CalculatorWindow::onHelpRequested()
{
    std::vector<std::string> chain;
    for (QWidget *w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        chain.push_back(w->objectName().toStdString());
    if (const int context = resolveHelpContext(chain))
        showHelpTopic(context);
}

void CalculatorWindow::showHelpTopic(int context)
{
    std::vector<HelpTopic> topics;
    QString problem;
    if (!loadHelpTopics(helpFile(), topics, problem)) {
        gravix::showErrorMessage(this, problem);
        return;
    }
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(this);
    helpWindow_->setTopics(std::move(topics));
    if (!helpWindow_->showTopic(context)) {
        gravix::showErrorMessage(
            this, QStringLiteral("The help file \"%1\" has no topic for context %2.")
                      .arg(QDir::toNativeSeparators(helpFile()))
                      .arg(context));
        return;
    }
    // Already open, it comes to the front with the focus.
    gravix::bringToFront(helpWindow_);
}

}  // namespace tsgxcalc
