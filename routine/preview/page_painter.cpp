#include "page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include "gray_level.h"
#include "qt_colors.h"

namespace tsgxroutine {

namespace {

QColor shadeOf(gravix::BgrColor c, bool grey) { return gravix::toQColor(grey ? grayOf(c) : c); }

QRectF toRectF(const PageRect &r)
{
    return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// A font whose pixel height in the painter's logical units is the point size in
// page units, whatever resolution the device has.
QFont pageFont(const TextOp &op, const QPaintDevice *device)
{
    QFont font(QString::fromStdString(op.face));
    const double dpi = device ? device->logicalDpiY() : 96.0;
    font.setPointSizeF(pointsToUnits(op.pointSize) * 72.0 / dpi);
    if (op.face.starts_with("Courier"))
        font.setStyleHint(QFont::TypeWriter);
    // Outlines keep their shape when the painter scales them down to the screen.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

void paintOp(QPainter &painter, const RectangleOp &op, bool grey)
{
    // The page's starting pen and brush: thinnest solid black line, white fill.
    QPen pen(shadeOf(gravix::kBlack, grey));
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(shadeOf(gravix::kWhite, grey));
    painter.drawRect(toRectF(op.rect));
}

void paintOp(QPainter &painter, const TextOp &op, bool grey)
{
    painter.save();
    painter.setClipRect(toRectF(op.clip), Qt::IntersectClip);
    const QFont font = pageFont(op, painter.device());
    painter.setFont(font);
    painter.setPen(shadeOf(op.color, grey));
    // Top alignment: the character cell's top edge lies at y.
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(QPointF(op.x, op.y + metrics.ascent()), QString::fromStdString(op.text));
    painter.restore();
}

}  // namespace

void paintPage(QPainter &painter, const Page &page, bool grey)
{
    painter.save();
    for (const PageOp &op : page)
        std::visit([&](const auto &o) { paintOp(painter, o, grey); }, op);
    painter.restore();
}

}  // namespace tsgxroutine
