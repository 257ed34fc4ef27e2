#include "tool_button_pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

namespace tsgxcalc {

namespace {

// The classic sixteen-colour palette entries the pictures use.
const QColor kBlack(0, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);
const QColor kGray(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

constexpr int kSide = 16;

// A picture is drawn on a 16 x 16 grid of cells. On a screen with more device
// pixels than cells (a scale factor above 1) the pixmap gets those pixels and
// the shapes are drawn as smooth vectors: straight edges stay on the cell
// grid, round parts come out round and thin parts thin, instead of the
// 1x picture being blown up.
class Canvas {
public:
    Canvas()
        : ratio_(qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0),
          pixmap_(QSize(kSide, kSide) * ratio_)
    {
        pixmap_.setDevicePixelRatio(ratio_);
        pixmap_.fill(Qt::transparent);
        painter_.begin(&pixmap_);
        painter_.setRenderHint(QPainter::Antialiasing, fine());
    }

    // Finer than the cell grid: more than one device pixel to a cell.
    bool fine() const { return ratio_ > 1.0; }
    QPainter &painter() { return painter_; }

    // Whole cells filled with a colour.
    void cells(qreal x, qreal y, qreal w, qreal h, const QColor &colour)
    {
        painter_.fillRect(QRectF(x, y, w, h), colour);
    }

    // The one-cell border of the w x h cells at x, y.
    void outline(qreal x, qreal y, qreal w, qreal h, const QColor &colour)
    {
        cells(x, y, w, 1, colour);
        cells(x, y + h - 1, w, 1, colour);
        cells(x, y, 1, h, colour);
        cells(x + w - 1, y, 1, h, colour);
    }

    // A w x h block of cells, its corners rounded where the screen allows.
    void key(qreal x, qreal y, qreal w, qreal h, const QColor &colour)
    {
        if (!fine()) {
            cells(x, y, w, h, colour);
            return;
        }
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colour);
        painter_.drawRoundedRect(QRectF(x, y, w, h), 0.5, 0.5);
    }

    // A horizontal rule across the cells from x to x + w: one cell high, or
    // the lower half of it where the screen allows.
    void rule(qreal x, qreal y, qreal w, const QColor &colour)
    {
        if (fine())
            cells(x, y + 0.5, w, 0.5, colour);
        else
            cells(x, y, w, 1, colour);
    }

    QPixmap take()
    {
        painter_.end();
        return pixmap_;
    }

private:
    qreal ratio_;
    QPixmap pixmap_;
    QPainter painter_;
};

}  // namespace

QPixmap centreLinesPicture()
{
    Canvas c;
    const int widths[] = {12, 8, 14, 6, 10, 12};
    for (int i = 0; i < 6; ++i) {
        const int w = widths[i];
        c.cells((kSide - w) / 2, 2 + i * 2 + (i > 2 ? 1 : 0), w, 1, kBlack);
    }
    return c.take();
}

QPixmap calendarClockPicture()
{
    Canvas c;
    QPainter &p = c.painter();
    // The sheet with its red heading and a grid of days.
    c.cells(0, 1, 12, 12, kWhite);
    c.cells(0, 1, 12, 3, kRed);
    c.outline(0, 1, 12, 12, kGray);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            c.cells(2 + col * 2 + (col > 1 ? 1 : 0), 6 + row * 2, 1, 1, kNavy);
    // The clock in front of the lower right corner: a face over the cells
    // 8 to 15 each way, its hands at a quarter past.
    p.setBrush(kWhite);
    p.setPen(QPen(kBlack, 1));
    if (c.fine()) {
        p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
        p.setPen(QPen(kMaroon, 0.75, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(12, 9.5));
        p.drawLine(QPointF(12, 12), QPointF(14, 12));
    } else {
        p.drawEllipse(8, 8, 7, 7);
        c.cells(11, 9, 1, 3, kMaroon);
        c.cells(11, 11, 3, 1, kMaroon);
    }
    return c.take();
}

QPixmap linedSheetPicture()
{
    Canvas c;
    c.cells(2, 0, 12, 16, kWhite);
    c.outline(2, 0, 12, 16, kGray);
    for (int y = 3; y <= 13; y += 2)
        c.rule(4, y, 8, kBlue);
    c.cells(5, 1, 1, 14, kRed);
    return c.take();
}

QPixmap pocketCalculatorPicture()
{
    Canvas c;
    c.cells(2, 0, 12, 16, kSilver);
    c.outline(2, 0, 12, 16, kGray);
    c.key(4, 2, 8, 3, kGreen);
    c.rule(6, 3, 5, kLime);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            c.key(4 + col * 3, 7 + row * 3, 2, 2, row == 2 && col == 2 ? kMaroon : kBlack);
    return c.take();
}

}  // namespace tsgxcalc
