#pragma once
// The few steps every window repeats when it creates its controls, in one
// argument order: parent, object name, place (left, top, width, height in the
// client area), caption, look. A window's constructor then reads as the list of
// its controls. Labels always show plain text: a caption is never markup.

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "bevel_panel.h"
#include "colors.h"

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QUrl;
class QWidget;

namespace gravix {

class ClickLabel;

// How a control's text looks; what is left out stays as inherited. Every
// member has an initialiser, so a designated initialiser names only what it
// changes.
struct Look {
    QString face{};                       // empty: the parent's face and size
    int pixels = 0;                       // character height in pixels
    std::optional<BgrColor> text{};       // text colour
    std::optional<BgrColor> background{}; // fill colour of the control itself
    bool bold = false;
    bool underline = false;
};

// Text colour for labels (WindowText) and edits, lists and memos (Text).
void setTextColor(QWidget *widget, BgrColor color);
// Fills the widget's own area (windows, labels, panels).
void setWindowColor(QWidget *widget, BgrColor color);
// The background of an edit, list or memo.
void setBaseColor(QWidget *widget, BgrColor color);
// The desktop's own colours, for a control whose window sets others: its
// window-text colour for the text, its window colour as the control's fill.
void setSystemTextColor(QWidget *widget);
void setSystemWindowColor(QWidget *widget);
void applyLook(QWidget *widget, const Look &look);

QLabel *makeLabel(QWidget *parent, const char *name, QRect place, const QString &text = {},
                  const Look &look = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// What makeLabel does to a label it makes, for a label of a class of its own
// (a link, a bar, a glyph cell) that the window constructs itself.
void setUpLabel(QLabel *label, const char *name, QRect place, const QString &text = {},
                const Look &look = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

template <class Label>
Label *placeLabel(Label *label, const char *name, QRect place, const QString &text = {},
                  const Look &look = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    setUpLabel(label, name, place, text, look, alignment);
    return label;
}

// A link in a label: the hand cursor; Tab reaches it and Enter presses it; a
// screen reader hears where it leads; a click opens the address.
ClickLabel *makeLinkLabel(QWidget *parent, const char *name, QRect place, const QString &text,
                          const Look &look, const QUrl &address);

// A bevelled panel filled with a colour of its own.
BevelPanel *makePanel(QWidget *parent, const char *name, QRect place, BgrColor color,
                      BevelPanel::Bevel outer = BevelPanel::Bevel::Raised,
                      BevelPanel::Bevel inner = BevelPanel::Bevel::None);

// Whether a push button is a stop of the keyboard order.
enum class TabStop { Yes, No };

// A push button that never becomes the default by taking the focus.
QPushButton *makeButton(QWidget *parent, const char *name, QRect place, const QString &caption,
                        const Look &look = {}, TabStop tabStop = TabStop::Yes);

// Picture and toggle buttons never take the keyboard focus.
QToolButton *makeToolButton(QWidget *parent, const char *name, QRect place,
                            const QString &caption = {});

QGroupBox *makeGroupBox(QWidget *parent, const char *name, QRect place, const QString &caption,
                        const Look &look = {});

// Title-bar buttons of a window that cannot be resized: system menu, minimise, close.
Qt::WindowFlags fixedMainWindowFlags();

// A fixed-size modal dialog: caption, client size, colour and font.
void setUpFixedDialog(QDialog *dialog, const char *name, const QString &caption, QSize client,
                      BgrColor color, const Look &font);

}  // namespace gravix
