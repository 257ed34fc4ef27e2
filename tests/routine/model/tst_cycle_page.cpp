/*
 * Checks the printed page for a training cycle. drawCyclePage turns a CycleGrid into a Page, a
 * sequence of drawing ops: one frame rectangle first, then text only. textsIn picks texts out by
 * colour, which separates the 8 week headings, the 34 set lines and their 34 answer blanks. The
 * tests pin the layout constants to the paper and halfToEven rounding, then the default page's
 * exact slots. They also check that the heading positions and line counts hold across varied
 * inputs, that a set with reps "0" leaves no hole, and that an empty grid still prints.
 */
#include <QtTest>

#include "built_cycle.h"
#include "cycle_page.h"

using namespace tsgxroutine;
using routine_test::builtCycle;
using routine_test::defaultCycle;
using gravix::GripPosition;

namespace {

// Keeps, in page order, the text ops of one colour; the tests tell headings, set lines and answer
// blanks apart by colour alone.
std::vector<TextOp> textsIn(const Page &page, gravix::BgrColor color)
{
    std::vector<TextOp> out;
    for (const PageOp &op : page)
        if (const auto *t = std::get_if<TextOp>(&op); t && t->color == color)
            out.push_back(*t);
    return out;
}

// The eight headings' y. The gaps are 2961, 2961, 2538, 2115, 2961, 2961 and 2538, that is 7, 7,
// 6, 5, 7, 7 and 6 pitches of 423: the heading line, the week's set lines and one spare line. So
// the weeks hold 5, 5, 4, 3, 5, 5, 4 and, last, 3 sets, 34 in all.
const std::vector<int> kHeadingY = {1200, 4161, 7122, 9660, 11775, 14736, 17697, 20235};

}  // namespace

class TestCyclePage : public QObject {
    Q_OBJECT

private slots:
    void layoutFollowsFromTheLetterPaper()
    {
        using L = CyclePageLayout;
        QCOMPARE(L::kFrame, (PageRect{2000, 1000, 19590, 26940}));
        // Half the frame's right edge: 19590 / 2 = 9795.
        QCOMPARE(L::kColumn, 9795);
        // Inset 200 from the frame's left, top and bottom; it ends 200 short of the column.
        QCOMPARE(L::kTextBox, (PageRect{2200, 1200, 9595, 26740}));
        // The rules sit 100 inside the frame's right and bottom edges.
        QCOMPARE(L::kRuleRight, 19490);
        QCOMPARE(L::kRuleBottom, 26840);
        QCOMPARE(L::kLinePitch, 423);
        QCOMPARE(detail::halfToEven(19591), 9796);  // 9795.5 -> even
        QCOMPARE(detail::halfToEven(19593), 9796);  // 9796.5 -> even
    }

    void defaultPage()
    {
        const Page page = drawCyclePage(defaultCycle());
        // One frame, eight headings, and a set line plus an answer blank for each of the 34 sets:
        // 77 ops.
        QCOMPARE(page.size(), std::size_t(1 + 8 + 34 * 2));
        // The frame first, the only line art.
        QCOMPARE(std::get<RectangleOp>(page.front()).rect, (PageRect{2000, 1000, 19590, 26940}));
        for (std::size_t i = 1; i < page.size(); ++i)
            QVERIFY(std::holds_alternative<TextOp>(page[i]));

        const auto headings = textsIn(page, 0x0058003C);
        QCOMPARE(headings.size(), std::size_t(8));
        for (int k = 0; k < 8; ++k) {
            const TextOp &h = headings[std::size_t(k)];
            QCOMPARE(h.text, "Week : " + std::to_string(k + 1));
            QCOMPARE(h.x, 2200);
            QCOMPARE(h.y, kHeadingY[std::size_t(k)]);
            QCOMPARE(h.clip, (PageRect{2200, h.y, 9595, 26740}));
            QCOMPARE(h.face, std::string("Tohoma"));
            QCOMPARE(h.pointSize, 12);
        }

        const auto sets = textsIn(page, 0x004040D0);
        const auto answers = textsIn(page, 0x002A842A);
        QCOMPARE(sets.size(), std::size_t(34));
        QCOMPARE(answers.size(), std::size_t(34));
        QCOMPARE(sets.front().text, std::string("2 * 8 (127.5) x 8"));
        // Set lines start 1000 right of the text box and one pitch below their heading (1200 + 423
        // = 1623); their clip's top is their week's heading.
        QCOMPARE(sets.front().x, 3200);
        QCOMPARE(sets.front().y, 1623);
        QCOMPARE(sets.front().clip, (PageRect{2200, 1200, 9595, 26740}));
        QCOMPARE(sets.back().text, std::string("2 * 11 (193.3) x 3"));
        // The third set of week 8: 20235 + 3 × 423 = 21504.
        QCOMPARE(sets.back().y, 21504);
        QCOMPARE(sets.back().clip, (PageRect{2200, 20235, 9595, 26740}));
        for (std::size_t i = 0; i < sets.size(); ++i) {
            QCOMPARE(sets[i].face, std::string("Courier"));
            QCOMPARE(sets[i].pointSize, 12);
            QCOMPARE(answers[i].text, std::string("_ _ _ _ _ _ _ _ _ _ _ _ _ _"));
            // Answer blanks start at the column and share their set's line; their clip runs from
            // that line down to the rules.
            QCOMPARE(answers[i].x, 9795);
            QCOMPARE(answers[i].y, sets[i].y);
            QCOMPARE(answers[i].clip, (PageRect{9795, sets[i].y, 19490, 26840}));
            QCOMPARE(answers[i].face, std::string("Courier"));
            QCOMPARE(answers[i].pointSize, 12);
            if (i > 0)
                QVERIFY(sets[i].y > sets[i - 1].y);
        }
        // The heading of week 5 stands two pitches below week 4's last set line.
        QCOMPARE(kHeadingY[4] - sets[16].y, 846);
        // sets[16] is the third and last set of week 4: 9660 + 3 × 423 = 10929, and 11775 − 10929
        // = 846.
        QCOMPARE(sets[16].text, std::string("5 * 9 (181.9) x 3"));
    }

    void everyInputGivesTheSameLineSlots_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("springs");
        QTest::addColumn<bool>("outer");
        QTest::addColumn<int>("intensity");
        QTest::newRow("0, one spring") << 0 << 1 << false << 0;
        QTest::newRow("999, three springs outer") << 999 << 3 << true << 2;
        QTest::newRow("412, three springs light") << 412 << 3 << false << 0;
        QTest::newRow("negative") << -5 << 2 << true << 1;
    }

    void everyInputGivesTheSameLineSlots()
    {
        QFETCH(int, maximum);
        QFETCH(int, springs);
        QFETCH(bool, outer);
        QFETCH(int, intensity);
        // Zero, large and negative maxima, each spring count and both grips all leave the heading
        // positions and both line counts as on the default page.
        const Page page = drawCyclePage(
            builtCycle(maximum, springs, outer ? GripPosition::Outer : GripPosition::Inner, Intensity(intensity)));
        std::vector<int> headingY;
        for (const TextOp &t : textsIn(page, 0x0058003C))
            headingY.push_back(t.y);
        QCOMPARE(headingY, kHeadingY);
        QCOMPARE(textsIn(page, 0x004040D0).size(), std::size_t(34));
        QCOMPARE(textsIn(page, 0x002A842A).size(), std::size_t(34));
    }

    void missingSetLeavesNoGap()
    {
        CycleGrid cycle = defaultCycle();
        // A whole string moved in: gcc 12 at -O3 warns falsely (-Wstringop-overflow) on assigning "0".
        cycle.at(1, 2).repsText = std::string("0");
        // A reps text of "0" drops that set's line and its answer blank; the later lines close up.
        const auto sets = textsIn(drawCyclePage(cycle), 0x004040D0);
        QCOMPARE(sets.size(), std::size_t(33));
        QCOMPARE(sets[0].y, 1623);
        // The following set takes the freed slot one pitch below the first.
        QCOMPARE(sets[1].y, 1623 + 423);
        QCOMPARE(sets[1].text, std::string("3 * 9 (157.3) x 3"));
    }

    void emptyGridStillHasHeadings()
    {
        // Before the first build every repsText is empty, not "0": the page
        // prints the blank sets rather than hiding them.
        const Page page = drawCyclePage(CycleGrid{});
        QCOMPARE(textsIn(page, 0x0058003C).size(), std::size_t(8));
        // With every field empty, only the fixed parts of a set line remain.
        QCOMPARE(textsIn(page, 0x004040D0).front().text, std::string(" () x "));
    }
};

// No application object is built; drawing a page needs only the model.
QTEST_APPLESS_MAIN(TestCyclePage)
#include "tst_cycle_page.moc"
