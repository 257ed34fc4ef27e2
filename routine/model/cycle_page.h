#pragma once
// The one printed page of a training cycle, as drawing operations in page
// units (hundredths of a millimetre) on Letter paper.

#include "page_ops.h"
#include "training_cycle.h"

namespace tsgxroutine {

namespace detail {
// a / 2 to the nearest whole number, halves to the even neighbour.
constexpr int halfToEven(int a) { return a / 2 + ((a % 2 != 0) && ((a / 2) % 2 != 0) ? 1 : 0); }
// a / b to the nearest whole number (positive operands).
constexpr int roundedQuotient(int a, int b) { return (2 * a + b) / (2 * b); }
}  // namespace detail

// The page geometry, each step derived from the paper as the layout defines it.
struct CyclePageLayout {
    static constexpr int kMargin = 1000;  // 100 tenths of a millimetre
    static constexpr PageRect kPaper{0, 0, kLetterWidth, kLetterHeight};
    static constexpr PageRect kFrame{kPaper.left + 2 * kMargin, kPaper.top + kMargin,
                                     kPaper.right - 2 * kMargin, kPaper.bottom - kMargin};
    // Half the frame's right edge, halves to even; not the frame's middle.
    static constexpr int kColumn = detail::halfToEven(kFrame.right);
    static constexpr PageRect kTextBox{kFrame.left + kMargin / 5, kFrame.top + kMargin / 5,
                                       kColumn - kMargin / 5, kFrame.bottom - kMargin / 5};
    static constexpr int kRuleRight = 2 * kColumn - 100;
    static constexpr int kRuleBottom = kFrame.bottom - 100;
    static constexpr int kPointSize = 12;
    // 12 points in page units, to the nearest unit: 423.
    static constexpr int kLinePitch = detail::roundedQuotient(kPointSize * 2540, 72);
};

inline constexpr const char *kHeadingFace = "Tohoma";
inline constexpr const char *kSetFace = "Courier";
inline constexpr gravix::BgrColor kHeadingColor = 0x0058003C;
inline constexpr gravix::BgrColor kSetColor = 0x004040D0;
inline constexpr gravix::BgrColor kAnswerColor = 0x002A842A;
// Fourteen blanks to fill in by hand.
inline constexpr const char *kAnswerLine = "_ _ _ _ _ _ _ _ _ _ _ _ _ _";

// The frame, then per week its heading and, for every set that exists, the
// set line and its answer line; a set with repsText "0" takes no line.
Page drawCyclePage(const CycleGrid &cycle);

}  // namespace tsgxroutine
