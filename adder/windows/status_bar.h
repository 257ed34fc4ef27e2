#pragma once
// A status bar with one text area over its whole width.

#include <QStatusBar>

class QLabel;

namespace tsgxadd {

class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget *parent = nullptr);

    QString SimpleText() const;
    void SetSimpleText(const QString &text);

private:
    QLabel *text_;
};

}  // namespace tsgxadd
