#pragma once
// The modal message boxes of every tool: "Error" and "Information" boxes with
// one OK button, and the application's default error box for errors that
// escape a handler. A test can put a recorder in place of the real boxes.

#include <QString>
#include <functional>

class QWidget;

namespace gravix {

enum class MessageKind { Error, Information };

struct MessageRecord {
    MessageKind kind;
    QString caption;
    QString text;
};

using MessagePresenter = std::function<void(QWidget *parent, const MessageRecord &)>;

// Caption "Error", error icon, one OK; returns when closed.
void showErrorMessage(QWidget *parent, const QString &text);
// Caption "Information", information icon, one OK.
void showInformationMessage(QWidget *parent, const QString &text);
// Caption the application title; a full stop appended by the usual rule.
void showDefaultErrorBox(const QString &message);

// The least width of a box whose title bar shows the whole caption; a box is
// never narrower, and is wider where its text and buttons need it.
int widthForCaption(const QString &caption);

// Replaces how boxes are shown; returns the previous presenter.
MessagePresenter setMessagePresenter(MessagePresenter presenter);

}  // namespace gravix
