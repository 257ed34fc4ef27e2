#include "message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "application_frame.h"
#include "number_text.h"
#include "qt_text.h"

namespace gravix {

namespace {

void showRealBox(QWidget *parent, const MessageRecord &record)
{
    QMessageBox box(record.kind == MessageKind::Error ? QMessageBox::Critical
                                                      : QMessageBox::Information,
                    record.caption, record.text, QMessageBox::Ok, parent);
    box.exec();
}

MessagePresenter &currentPresenter()
{
    static MessagePresenter presenter = showRealBox;
    return presenter;
}

}  // namespace

void showErrorMessage(QWidget *parent, const QString &text)
{
    currentPresenter()(parent, {MessageKind::Error, QStringLiteral("Error"), text});
}

void showInformationMessage(QWidget *parent, const QString &text)
{
    currentPresenter()(parent, {MessageKind::Information, QStringLiteral("Information"), text});
}

void showDefaultErrorBox(const QString &message)
{
    const QString shown = toQString(withFullStop(message.toStdString()));
    currentPresenter()(QApplication::activeWindow(),
                       {MessageKind::Error, applicationTitle(), shown});
}

MessagePresenter setMessagePresenter(MessagePresenter presenter)
{
    return std::exchange(currentPresenter(), std::move(presenter));
}

}  // namespace gravix
