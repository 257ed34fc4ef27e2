/*
 * Paints a panel's two bevels over a background filled from the palette's Window colour, which
 * setColor replaces.
 */
#include "bevel_panel.h"

#include <QPainter>

namespace gravix {

BevelPanel::BevelPanel(QWidget *parent, Bevel outer, Bevel inner)
    : QFrame(parent), outer_(outer), inner_(inner)
{
    // Without this, the colour set by setColor would never be painted.
    setAutoFillBackground(true);
}

void BevelPanel::setColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect r = rect();
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    // The outer bevel takes the edge pixels and the inner one the ring inside it. A None bevel is
    // skipped without shrinking, so a lone inner bevel lands on the edge.
    for (Bevel bevel : {outer_, inner_}) {
        if (bevel == Bevel::None)
            continue;
        const QColor topLeft = bevel == Bevel::Raised ? light : dark;
        const QColor bottomRight = bevel == Bevel::Raised ? dark : light;
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

}  // namespace gravix
