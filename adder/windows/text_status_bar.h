#pragma once
// A status bar with one text area over its whole width.

#include <QStatusBar>

class QLabel;

namespace tsgxadd {

class TextStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TextStatusBar(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

private:
    QLabel *text_;
};

}  // namespace tsgxadd
