/*
 * Lays out the printed cycle page as drawing operations: the frame, then each week's heading
 * followed by one set line and one answer line per existing set.
 */
#include "cycle_page.h"

namespace tsgxroutine {

Page drawCyclePage(const CycleGrid &cycle)
{
    using L = CyclePageLayout;
    Page page;
    page.push_back(RectangleOp{L::kFrame});

    PageRect textBox = L::kTextBox;
    PageRect ruleBox{L::kColumn, 0, L::kRuleRight, L::kRuleBottom};
    // Each line advances y by kLinePitch. A week with all five sets takes seven pitches: the
    // heading, five set lines and the empty line.
    const int h = L::kLinePitch;
    int y = textBox.top;
    for (int week = 1; week <= kWeekCount; ++week) {
        textBox.top = y;
        page.push_back(TextOp{textBox.left, y, textBox, "Week : " + std::to_string(week),
                              kHeadingFace, L::kPointSize, kHeadingColor});
        y += h;
        for (int set = 1; set <= kSetCount; ++set) {
            const PrintedSet &entry = cycle.at(week, set);
            // Cells with repsText "0" are sets that do not exist and take no vertical space.
            if (entry.repsText == "0")
                continue;
            page.push_back(TextOp{textBox.left + L::kMargin, y, textBox,
                                  entry.settingText + " (" + entry.tensionText + ") x " +
                                      entry.repsText,
                                  kSetFace, L::kPointSize, kSetColor});
            ruleBox.top = y;
            page.push_back(TextOp{ruleBox.left, y, ruleBox, kAnswerLine, kSetFace,
                                  L::kPointSize, kAnswerColor});
            y += h;
        }
        y += h;  // an empty line after every week
    }
    return page;
}

}  // namespace tsgxroutine
