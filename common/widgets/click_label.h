#pragma once
// A label that reports a click, for link texts and clickable values. Made
// keyboard-capable, it is also a stop of the keyboard order that Enter and
// Space press, and a screen reader meets it as a link, a button or one choice
// of a group, with a Press action. A label whose click is only offered stays
// a label to a screen reader, with a Press action.

#include <QColor>
#include <QKeySequence>
#include <QLabel>
#include <functional>
#include <optional>

namespace gravix {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString &text = {}, QWidget *parent = nullptr);

    // What the label is to a screen reader once keyboard-capable.
    enum class Kind { Link, Button, Choice };

    // Tab reaches the label (a click does not give it the focus, so the mouse
    // leaves the look as designed); Enter and Space press it; while it has the
    // focus a dotted frame shows where the keyboard is.
    void setKeyboardCapable(Kind kind);
    std::optional<Kind> keyboardKind() const { return kind_; }

    // A label that stays out of the keyboard order and is still read as a
    // label offers its click to a screen reader as a Press action; key is the
    // key that does the same elsewhere in the window, given as the action's
    // key binding (none when empty).
    void offerClickAction(const QKeySequence &key = {});
    bool offersClickAction() const { return clickOffered_; }
    QKeySequence clickKey() const { return clickKey_; }

    // Makes the accessible description only when a screen reader asks, for
    // labels made by the hundred; an accessible description set on the label
    // comes first.
    void setDescriptionSource(std::function<QString()> source) { describe_ = std::move(source); }
    QString descriptionFromSource() const { return describe_ ? describe_() : QString(); }

    // The dotted frame's colour; the text colour unless set.
    void setFocusFrameColor(const QColor &color);

    // A choice is checked while it is the one chosen of its group.
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);

    // Does what a click does.
    void activate();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Drops an interface Qt made before the label took its accessible form.
    void forgetPlainInterface();

    std::optional<Kind> kind_;
    bool clickOffered_ = false;
    QKeySequence clickKey_;
    std::optional<QColor> focusFrame_;
    std::function<QString()> describe_;
    bool checked_ = false;
};

}  // namespace gravix
