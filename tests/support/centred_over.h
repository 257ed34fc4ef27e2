#pragma once
// The one test of "centred over": a window's frame stands in the middle of
// another's. Twice the centres are compared, so odd sizes need no rounding;
// they may differ by one, the half pixel an odd difference in size leaves.

#include <QRect>
#include <QString>

namespace gravix::test {

// Empty when frame is centred over owner, else what is off, for the failure.
inline QString notCentredOver(const QRect &frame, const QRect &owner)
{
    const int dx = (2 * frame.x() + frame.width()) - (2 * owner.x() + owner.width());
    const int dy = (2 * frame.y() + frame.height()) - (2 * owner.y() + owner.height());
    if (frame.isValid() && owner.isValid() && qAbs(dx) <= 1 && qAbs(dy) <= 1)
        return {};
    return QStringLiteral("frame %1,%2 %3x%4 is not centred over %5,%6 %7x%8")
        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
        .arg(owner.x()).arg(owner.y()).arg(owner.width()).arg(owner.height());
}

}  // namespace gravix::test
