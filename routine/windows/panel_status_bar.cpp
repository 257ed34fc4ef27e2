#include "panel_status_bar.h"

#include <QLabel>

namespace tsgxroutine {

PanelStatusBar::PanelStatusBar(QWidget *parent) : QStatusBar(parent)
{
    // The window is not resizable, so there is nothing to grip.
    setSizeGripEnabled(false);
    setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
}

int PanelStatusBar::addPanel(int width, const QString &text)
{
    auto *panel = new QLabel(text, this);
    const int index = panelCount();
    panel->setObjectName(QStringLiteral("statusPanel%1").arg(index + 1));
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedWidth(width);
    // Labels, not temporary messages: screen readers can read them.
    addWidget(panel);
    panels_.push_back(panel);
    return index;
}

}  // namespace tsgxroutine
