/*
 * Draws the small 16 by 16 button pictures at run time with QPainter. Each picture starts from a
 * fully transparent pixmap, so only the strokes drawn show. Colours come from a fixed set of RGB
 * values, and each function paints and returns a new pixmap on every call.
 */
#include "speed_button_pictures.h"

#include <QPainter>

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

// The transparent fill is needed because a new QPixmap's pixels are undefined.
QPixmap blank()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap CentreLinesPicture()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setPen(kBlack);
    // Draws six centred lines of these widths, two pixels apart, with an extra pixel of gap after
    // the third. For i=3, width 6 starts at x=(16-6)/2=5 and sits at y=2+6+1=9.
    const int widths[] = {12, 8, 14, 6, 10, 12};
    for (int i = 0; i < 6; ++i) {
        const int w = widths[i];
        const int x = (16 - w) / 2;
        p.drawLine(x, 2 + i * 2 + (i > 2 ? 1 : 0), x + w - 1, 2 + i * 2 + (i > 2 ? 1 : 0));
    }
    return pixmap;
}

QPixmap CalendarClockPicture()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    // The sheet with its red heading and a grid of days.
    p.fillRect(0, 1, 12, 12, kWhite);
    p.fillRect(0, 1, 12, 3, kRed);
    p.setPen(kGray);
    p.drawRect(0, 1, 11, 11);
    p.setPen(kNavy);
    // The dots sit two pixels apart with an extra pixel after the second column, so columns 0 to 3
    // land at x 2, 4, 7 and 9 on rows y 6, 8 and 10.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawPoint(2 + col * 2 + (col > 1 ? 1 : 0), 6 + row * 2);
    // The clock in front of the lower right corner.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(kWhite);
    p.setPen(kBlack);
    // The 7 by 7 circle from (8,8) covers the sheet's lower right corner, and the two maroon lines
    // drawn from near its centre at (11,11) are the hands.
    p.drawEllipse(8, 8, 7, 7);
    p.setPen(kMaroon);
    p.drawLine(11, 11, 11, 9);
    p.drawLine(11, 11, 13, 11);
    return pixmap;
}

QPixmap LinedSheetPicture()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.fillRect(2, 0, 12, 16, kWhite);
    p.setPen(kGray);
    p.drawRect(2, 0, 11, 15);
    p.setPen(kBlue);
    // Draws blue rules on every second row from 3 to 13, six in all. The red margin is drawn
    // afterwards, so it crosses over them.
    for (int y = 3; y <= 13; y += 2)
        p.drawLine(4, y, 11, y);
    p.setPen(kRed);
    p.drawLine(5, 1, 5, 14);
    return pixmap;
}

QPixmap PocketCalculatorPicture()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.fillRect(2, 0, 12, 16, kSilver);
    p.setPen(kGray);
    p.drawRect(2, 0, 11, 15);
    p.fillRect(4, 2, 8, 3, kGreen);
    p.setPen(kLime);
    p.drawLine(6, 3, 10, 3);
    // Draws a 3 by 3 grid of 2-pixel keys, three pixels apart; the bottom right key is maroon and
    // the rest are black.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.fillRect(4 + col * 3, 7 + row * 3, 2, 2, row == 2 && col == 2 ? kMaroon : kBlack);
    return pixmap;
}

}  // namespace tsgxcalc
