/*
 * Lets the user choose an open menu's item by typing its first character. An event filter,
 * parented to the menu, watches the menu's key presses and collects each item's case-folded first
 * caption character. It asks menuMoveForTyped where to go, highlights the returned item and, when
 * the move says it is chosen, sends the menu a Return press. Keys held with Control, Alt or Meta,
 * and blank or non-printing text, go on to the menu untouched.
 */
#include "menu_typing_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include "menu_typing.h"

namespace tsgxroutine {

namespace {

class MenuTypingKeys : public QObject {
public:
    explicit MenuTypingKeys(QMenu *menu) : QObject(menu), menu_(menu) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != menu_ || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString text = key->text();
        if (text.isEmpty() || !text.front().isPrint() || text.front().isSpace())
            return false;

        const QList<QAction *> items = menu_->actions();
        std::vector<char32_t> firsts;
        std::optional<std::size_t> highlighted;
        for (QAction *item : items) {
            const QString caption = QString(item->text()).remove(QLatin1Char('&'));
            const bool reachable = !item->isSeparator() && item->isEnabled() && item->isVisible() && !caption.isEmpty();
            // Unreachable items still get an entry, 0, so the list stays index-aligned with
            // actions() and move->item can index items directly.
            firsts.push_back(reachable ? char32_t(caption.front().toCaseFolded().unicode()) : 0);
            if (item == menu_->activeAction())
                highlighted = firsts.size() - 1;
        }
        const auto move = menuMoveForTyped(firsts, highlighted, char32_t(text.front().toCaseFolded().unicode()));
        if (!move)
            return false;
        menu_->setActiveAction(items.at(qsizetype(move->item)));
        if (move->chosen) {
            // Chosen the way Enter chooses the highlighted item: the menus close
            // and the item triggers as on a click.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu_, &enter);
        }
        return true;
    }

private:
    QMenu *menu_;
};

}  // namespace

void chooseItemsByFirstCharacter(QMenu *menu)
{
    // The filter's parent is the menu, so it is deleted with the menu.
    menu->installEventFilter(new MenuTypingKeys(menu));
}

}  // namespace tsgxroutine
