/*
 * Gives every window's controls the same set-up steps in one place: each maker creates a widget
 * under its parent and sets its object name, geometry and focus, then passes it to applyLook for
 * font and colours. The colour setters each copy the widget's palette, change roles and assign it
 * back. Labels of any class go through setUpLabel, which the makers reach through placeLabel.
 */
#include "form_kit.h"

#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "click_label.h"
#include "font_substitutions.h"
#include "qt_colors.h"
#include "url_opener.h"

namespace gravix {

// Both roles are set so that one call colours labels (WindowText) and edits, lists and memos
// (Text) alike.
void setTextColor(QWidget *widget, BgrColor color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, toQColor(color));
    pal.setColor(QPalette::Text, toQColor(color));
    widget->setPalette(pal);
}

void setWindowColor(QWidget *widget, BgrColor color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, toQColor(color));
    widget->setPalette(pal);
    // A child widget paints its Window colour only with auto-fill on; without it the colour would
    // be set but never drawn.
    widget->setAutoFillBackground(true);
}

// No auto-fill here: edits, lists and memos paint their Base colour themselves.
void setBaseColor(QWidget *widget, BgrColor color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, toQColor(color));
    widget->setPalette(pal);
}

void setSystemTextColor(QWidget *widget)
{
    // The colour comes from the application's palette, not the widget's own, so it overrides a
    // colour the widget inherited from a parent that set another.
    const QColor system = QGuiApplication::palette().color(QPalette::WindowText);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, system);
    pal.setColor(QPalette::Text, system);
    widget->setPalette(pal);
}

void setSystemWindowColor(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void applyLook(QWidget *widget, const Look &look)
{
    // A named face builds the whole font at a pixel height. With no face, the inherited font is
    // copied and changed only when bold or underline is asked for. For example, Look{.bold = true}
    // keeps the parent's face and size, turns on bold and sets underline to false. With neither
    // asked for, setFont is never called.
    if (!look.face.isEmpty()) {
        QFont font = pixelFont(look.face, look.pixels, look.bold);
        font.setUnderline(look.underline);
        widget->setFont(font);
    } else if (look.bold || look.underline) {
        QFont font = widget->font();
        font.setBold(look.bold);
        font.setUnderline(look.underline);
        widget->setFont(font);
    }
    // An empty optional leaves that colour as inherited.
    if (look.text)
        setTextColor(widget, *look.text);
    if (look.background)
        setWindowColor(widget, *look.background);
}

QLabel *makeLabel(QWidget *parent, const char *name, QRect place, const QString &text,
                  const Look &look, Qt::Alignment alignment)
{
    return placeLabel(new QLabel(parent), name, place, text, look, alignment);
}

void setUpLabel(QLabel *label, const char *name, QRect place, const QString &text,
                const Look &look, Qt::Alignment alignment)
{
    label->setObjectName(QString::fromLatin1(name));
    // Without PlainText a QLabel guesses whether the text is rich text, so a caption such as
    // "<b>x" could be rendered as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(place);
    label->setAlignment(alignment);
    applyLook(label, look);
}

ClickLabel *makeLinkLabel(QWidget *parent, const char *name, QRect place, const QString &text,
                          const Look &look, const QUrl &address)
{
    // Left, and centred in its height, as links have always sat.
    auto *label = placeLabel(new ClickLabel(QString(), parent), name, place, text, look,
                             Qt::AlignLeft | Qt::AlignVCenter);
    label->setCursor(Qt::PointingHandCursor);
    label->setKeyboardCapable(ClickLabel::Kind::Link);
    label->setAccessibleDescription(QStringLiteral("Opens ") + address.toString());
    // The label is the connection's context, so the connection ends when the label is destroyed.
    // The address is captured by value, so it outlives the caller's QUrl.
    QObject::connect(label, &ClickLabel::clicked, label, [address] { openUrl(address); });
    return label;
}

BevelPanel *makePanel(QWidget *parent, const char *name, QRect place, BgrColor color,
                      BevelPanel::Bevel outer, BevelPanel::Bevel inner)
{
    auto *panel = new BevelPanel(parent, outer, inner);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(place);
    panel->setColor(toQColor(color));
    return panel;
}

QPushButton *makeButton(QWidget *parent, const char *name, QRect place, const QString &caption,
                        const Look &look, TabStop tabStop)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    // With auto-default on, a button in a dialog becomes the default when it takes the focus, and
    // Enter would then press it.
    button->setAutoDefault(false);
    // ClickFocus lets a click still focus the button while Tab passes it by.
    button->setFocusPolicy(tabStop == TabStop::Yes ? Qt::StrongFocus : Qt::ClickFocus);
    applyLook(button, look);
    return button;
}

QToolButton *makeToolButton(QWidget *parent, const char *name, QRect place, const QString &caption)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setText(caption);
    // NoFocus: neither a click nor Tab gives the button the focus.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QGroupBox *makeGroupBox(QWidget *parent, const char *name, QRect place, const QString &caption,
                        const Look &look)
{
    auto *group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(place);
    applyLook(group, look);
    return group;
}

Qt::WindowFlags fixedMainWindowFlags()
{
    // CustomizeWindowHint makes only the hints listed here apply, so no maximise button is shown.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
           | Qt::MSWindowsFixedSizeDialogHint;
}

void setUpFixedDialog(QDialog *dialog, const char *name, const QString &caption, QSize client,
                      BgrColor color, const Look &font)
{
    // These are the main-window flags minus minimise, with Qt::Dialog in place of Qt::Window.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(caption);
    // setFixedSize sets the least and greatest size to the client size, so the dialog cannot be
    // resized.
    dialog->setFixedSize(client);
    setWindowColor(dialog, color);
    applyLook(dialog, font);
}

}  // namespace gravix
