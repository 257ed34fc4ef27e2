#include "message_boxes.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "application_frame.h"
#include "number_text.h"
#include "qt_text.h"

namespace gravix {

namespace {

// The icon and three buttons beside a caption, and the gap around each.
constexpr int kTitleBarDecorations = 4;
constexpr int kTitleBarGap = 6;

void showRealBox(QWidget *parent, const MessageRecord &record)
{
    QMessageBox box(record.kind == MessageKind::Error ? QMessageBox::Critical
                                                      : QMessageBox::Information,
                    record.caption, record.text, QMessageBox::Ok, parent);
    // The box sizes itself to its text and buttons when shown; a row of
    // nothing as wide as the caption needs keeps it from being narrower.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        const int row = widthForCaption(record.caption) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(row, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

MessagePresenter &currentPresenter()
{
    static MessagePresenter presenter = showRealBox;
    return presenter;
}

}  // namespace

int widthForCaption(const QString &caption)
{
    // Window managers draw the caption in a bold face, beside the window's
    // icon and up to three buttons (minimise, maximise, close), each about as
    // wide as the caption's line is high, with a little room between them.
    QFont face = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    face.setBold(true);
    const QFontMetrics metrics(face);
    const int decoration = metrics.height() + kTitleBarGap;
    return metrics.horizontalAdvance(caption) + kTitleBarDecorations * decoration + 2 * kTitleBarGap;
}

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
