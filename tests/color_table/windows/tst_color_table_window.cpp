// The colour table window offscreen: its layout, the bars and their colours,
// bar clicks filling the magnifier and the three panels, the glyph palette,
// the link and Exit.

#include <QtTest>

#include <QAccessible>
#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>

#include "accessible_tree.h"
#include "color_table_controls.h"
#include "font_substitutions.h"
#include "glyph_text.h"
#include "keyboard_moves.h"
#include "number_text.h"
#include "qt_colors.h"
#include "spoken_texts.h"
#include "url_opener.h"

using namespace tintgrid;
using tintgrid::testing::ColorTableControls;

namespace {

// Drives a real ColorTableWindow offscreen and checks what it shows: its frame and fixed layout,
// fonts and palette colours, every bar painted in its table colour, and what a bar click puts into
// the marks, swatches and setting panels. It also covers glyph choice and hover, the link, both
// ways to exit, keyboard-only use and what a screen reader reads. Each test gets a new window from
// init and reaches its controls only through ColorTableControls, by object name. Expected values
// come either from literal lists or from the same BarTable the window was built on, through
// expectedTexts and the model's text functions.
constexpr qint64 kNone = -1;
constexpr gravix::BgrColor kWindowGrey = 0xDFDFDF;

// Reads the palette's Window and WindowText roles: the colours the widget is set to draw, not
// pixels on screen.
QColor background(const QWidget *w) { return w->palette().color(QPalette::Window); }
QColor textColor(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

// What a panel should show for an entry.
QStringList expectedTexts(const SettingEntry &e)
{
    QStringList texts{QString::number(e.setting.positions[0])};
    for (int i = 1; i < 4; ++i)
        texts << (e.setting.positions[i] ? QString::number(e.setting.positions[i]) : QString());
    texts << QString::fromStdString(gravix::formatGeneral(e.inner))
          << QString::fromStdString(gravix::formatGeneral(e.outer));
    return texts;
}

}  // namespace

class TestColorTableWindow : public QObject {
    Q_OBJECT

private:
    // The table is built once for the test object; windows are rebuilt for each test but read the
    // same entries.
    const BarTable table_ = buildBarTable();
    std::unique_ptr<ColorTableWindow> window_;
    std::unique_ptr<ColorTableControls> controls_;

    ColorTableWindow &window() { return *window_; }
    // c() dereferences controls_, so it is only valid between init and cleanup.
    const ColorTableControls &c() const { return *controls_; }
    const BarTable &table() const { return table_; }
    // (5, 10) is the middle of a 10 by 20 bar, so the click lands inside it.
    void clickBar(int k) { QTest::mouseClick(c().bar(k), Qt::LeftButton, {}, QPoint(5, 10)); }

private slots:
    // Runs once before any window is built, so every window's fonts resolve through the same
    // substitutions.
    void initTestCase() { gravix::installFontSubstitutions(); }

    void init()
    {
        // Controls are looked up before show; they are found by object name, so they only need to
        // exist, not to be visible.
        window_ = std::make_unique<ColorTableWindow>();
        controls_ = std::make_unique<ColorTableControls>(*window_);
        window_->show();
        // Waits until the window is exposed, so grabs and focus see a painted window.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup()
    {
        // Controls holds raw pointers into the window's children, so it is released first.
        controls_.reset();
        window_.reset();
    }

    void windowFrame()
    {
        QCOMPARE(window().windowTitle(), QString("Tazmer Sports Gravix Color Table"));
        QCOMPARE(window().size(), QSize(614, 356));
        // Equal minimum and maximum sizes hold the window at 614 by 356.
        QCOMPARE(window().minimumSize(), window().maximumSize());
        QVERIFY(window().windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window().windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(background(&window()), gravix::toQColor(kWindowGrey));
        QCOMPARE(window().font().pixelSize(), 11);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Geometries are relative to each widget's parent, so panel labels and makerLink give
        // places inside their panels.
        QTest::newRow("instructionsLabel") << "instructionsLabel" << QRect(16, 146, 121, 122);
        QTest::newRow("previousBarSwatch") << "previousBarSwatch" << QRect(16, 277, 35, 70);
        QTest::newRow("markedBarSwatch") << "markedBarSwatch" << QRect(57, 277, 35, 70);
        QTest::newRow("nextBarSwatch") << "nextBarSwatch" << QRect(98, 277, 35, 70);
        QTest::newRow("makerPanel") << "makerPanel" << QRect(145, 144, 324, 52);
        QTest::newRow("makerLink") << "makerLink" << QRect(105, 14, 113, 23);
        QTest::newRow("previousSettingPanel") << "previousSettingPanel" << QRect(145, 208, 100, 140);
        QTest::newRow("clickedSettingPanel") << "clickedSettingPanel" << QRect(257, 208, 100, 140);
        QTest::newRow("nextSettingPanel") << "nextSettingPanel" << QRect(369, 208, 100, 140);
        QTest::newRow("clickedPosition1Label") << "clickedPosition1Label" << QRect(37, 8, 26, 20);
        QTest::newRow("clickedPosition4Label") << "clickedPosition4Label" << QRect(37, 68, 26, 20);
        QTest::newRow("previousPosition4Label") << "previousPosition4Label" << QRect(37, 66, 26, 20);
        QTest::newRow("nextPosition4Label") << "nextPosition4Label" << QRect(37, 68, 26, 20);
        QTest::newRow("previousInnerTensionLabel") << "previousInnerTensionLabel" << QRect(5, 92, 90, 20);
        QTest::newRow("nextOuterTensionLabel") << "nextOuterTensionLabel" << QRect(5, 114, 90, 20);
        QTest::newRow("selectedGlyphLabel") << "selectedGlyphLabel" << QRect(492, 260, 106, 60);
        QTest::newRow("exitButton") << "exitButton" << QRect(544, 326, 62, 22);
        // These match the places in the model test, so the laid-out bars and cells agree with
        // barPlace and glyphCellPlace.
        QTest::newRow("bar 1") << "bar1" << QRect(8, 10, 10, 20);
        QTest::newRow("bar 50") << "bar50" << QRect(596, 10, 10, 20);
        QTest::newRow("bar 51") << "bar51" << QRect(8, 35, 10, 20);
        QTest::newRow("bar 250") << "bar250" << QRect(596, 110, 10, 20);
        QTest::newRow("glyph 1") << "glyphCell1" << QRect(492, 147, 18, 18);
        QTest::newRow("glyph 2 below 1") << "glyphCell2" << QRect(492, 169, 18, 18);
        QTest::newRow("glyph 6 right of 1") << "glyphCell6" << QRect(514, 147, 18, 18);
        QTest::newRow("glyph 25") << "glyphCell25" << QRect(580, 235, 18, 18);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(gravix::test::requiredControl<QWidget>(window(), qPrintable(name))->geometry(), geometry);
    }

    void fontsAndColours()
    {
        // QFontInfo reports the font actually resolved, not just the one asked for.
        QCOMPARE(QFontInfo(c().makerLink->font()).pixelSize(), 16);
        QVERIFY(c().makerLink->font().underline());
        QCOMPARE(c().makerLink->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(c().clickedSetting.innerTension->font().bold());
        QVERIFY(!c().previousSetting.innerTension->font().bold());
        QVERIFY(QFontInfo(c().clickedSetting.innerTension->font()).fixedPitch());
        QCOMPARE(textColor(c().clickedSetting.positions[0]), gravix::toQColor(gravix::kNavy));
        QCOMPARE(textColor(c().nextSetting.outerTension), gravix::toQColor(gravix::kBlack));
        QCOMPARE(textColor(c().selectedGlyphLabel), gravix::toQColor(gravix::kMaroon));
        QCOMPARE(background(c().clickedSettingPanel), gravix::toQColor(0xD3D3D3));
        QCOMPARE(background(c().previousSettingPanel), gravix::toQColor(0xDBDBDB));
        QCOMPARE(background(c().makerPanel), gravix::toQColor(0xF0F0F0));
    }

    void startState()
    {
        QCOMPARE(c().selectedGlyphLabel->text(), glyphText(0x4A));
        // Before any click, all three panels are shown but empty, unlike after a click on an end
        // bar, where one side panel hides.
        for (auto *panel : {c().previousSettingPanel, c().clickedSettingPanel, c().nextSettingPanel})
            QVERIFY(panel->isVisible());
        for (const auto *labels : {&c().previousSetting, &c().clickedSetting, &c().nextSetting})
            QCOMPARE(labels->texts().join(""), QString());
        for (QLabel *swatch : {c().previousBarSwatch, c().markedBarSwatch, c().nextBarSwatch}) {
            QCOMPARE(background(swatch), gravix::toQColor(kWindowGrey));
            QVERIFY(swatch->text().isEmpty());
        }
        for (int k = 1; k <= kBarCount; ++k)
            QVERIFY(c().bar(k)->text().isEmpty());
    }

    // Every bar in its entry's colour, painted opaque, with the crosshair.
    void barsPaintedInTheirColours()
    {
        // One grab of the whole window. The pixel checks at the centre and at the top-left corner
        // show that each bar is filled to its edge, not just set in the palette.
        const QImage shot = window().grab().toImage();
        for (int k = 1; k <= kBarCount; ++k) {
            auto *bar = c().bar(k);
            const QColor colour = gravix::toQColor(table().entry(k).color);
            QCOMPARE(background(bar), colour);
            QCOMPARE(bar->cursor().shape(), Qt::CrossCursor);
            QCOMPARE(shot.pixelColor(bar->geometry().center()), colour);
            QCOMPARE(shot.pixelColor(bar->geometry().topLeft()), colour);
        }
    }

    void barClick_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("midInner");
        QTest::addColumn<bool>("leftShown");
        QTest::addColumn<bool>("rightShown");
        QTest::addColumn<qint64>("previousSwatch");
        QTest::addColumn<qint64>("nextSwatch");
        QTest::addColumn<qint64>("glyphColour");
        // Bar 1 has no previous bar and bar 250 no next one, so those swatches list the window
        // colour, and the side panel on that side hides.
        QTest::newRow("1") << 1 << "55.865" << false << true << qint64(kWindowGrey) << qint64(0x02FA18)
                           << qint64(0x0707AB);
        QTest::newRow("2") << 2 << "56.41" << true << true << qint64(0xF8F854) << kNone << qint64(0xFD05E7);
        QTest::newRow("50") << 50 << "181.93" << true << true << kNone << qint64(0xCD192F) << qint64(0xE2057B);
        QTest::newRow("51 across rows") << 51 << "182.475" << true << true << qint64(0x1DFA84) << kNone
                                        << qint64(0x32E6D0);
        QTest::newRow("250") << 250 << "380.5" << true << false << kNone << qint64(kWindowGrey)
                             << qint64(0xB43600);
    }
    void barClick()
    {
        QFETCH(int, k);
        QFETCH(QString, midInner);
        QFETCH(bool, leftShown);
        QFETCH(bool, rightShown);
        QFETCH(qint64, previousSwatch);
        QFETCH(qint64, nextSwatch);
        QFETCH(qint64, glyphColour);
        const BarTable &table = table_;
        const gravix::BgrColor colour = table.entry(k).color;

        clickBar(k);

        auto *bar = c().bar(k);
        QCOMPARE(bar->text(), glyphText(0x4A));
        QCOMPARE(QFontInfo(bar->font()).family(), QString(kGlyphFamily));
        // The mark is drawn in the glyph family at 11 pixels, checked on the resolved font.
        QCOMPARE(bar->font().pixelSize(), 11);
        // The mark's text colour is the per-bar colour listed in the row, while the bar's
        // background stays the bar's own colour.
        QCOMPARE(textColor(bar), gravix::toQColor(gravix::BgrColor(glyphColour)));
        QCOMPARE(background(bar), gravix::toQColor(colour));

        QCOMPARE(c().clickedSetting.innerTension->text(), midInner);
        // The whole panel is compared with expectedTexts, and midInner also checks one value
        // literally, so an error in formatGeneral cannot hide on both sides.
        QCOMPARE(c().clickedSetting.texts(), expectedTexts(table.entry(k)));
        QCOMPARE(c().previousSettingPanel->isVisible(), leftShown);
        QCOMPARE(c().nextSettingPanel->isVisible(), rightShown);
        // Side panels are only compared when shown, so k - 1 and k + 1 stay inside 1 to 250.
        if (leftShown)
            QCOMPARE(c().previousSetting.texts(), expectedTexts(table.entry(k - 1)));
        if (rightShown)
            QCOMPARE(c().nextSetting.texts(), expectedTexts(table.entry(k + 1)));

        QCOMPARE(background(c().markedBarSwatch), gravix::toQColor(colour));
        QCOMPARE(c().markedBarSwatch->text(), glyphText(0x4A));
        QCOMPARE(textColor(c().markedBarSwatch), gravix::toQColor(gravix::BgrColor(glyphColour)));
        // A listed colour is compared as given. kNone, which no 24-bit colour can equal, takes the
        // neighbour's colour from the table instead. The end bars list the window colour, so entry
        // 0 or 251 is never read.
        const auto neighbour = [&](qint64 listed, int j) {
            return gravix::toQColor(listed != kNone ? gravix::BgrColor(listed) : table.entry(j).color);
        };
        QCOMPARE(background(c().previousBarSwatch), neighbour(previousSwatch, k - 1));
        QCOMPARE(background(c().nextBarSwatch), neighbour(nextSwatch, k + 1));
        // Only the marked swatch carries the glyph; the previous swatch shows colour alone.
        QVERIFY(c().previousBarSwatch->text().isEmpty());
    }

    void listedPanelTexts()
    {
        // Literal texts for the same entries the model test lists, independent of expectedTexts.
        // Bar 4's next panel is bar 5, whose outer tension 49.5495 must print in its short form.
        clickBar(1);
        QCOMPARE(c().clickedSetting.texts(), QStringList({"5", "", "", "", "55.865", "39.1055"}));
        QCOMPARE(c().nextSetting.texts(), QStringList({"1", "4", "", "", "56.41", "39.487"}));
        clickBar(250);
        QCOMPARE(c().clickedSetting.texts(), QStringList({"2", "5", "8", "12", "380.5", "266.35"}));
        clickBar(51);
        QCOMPARE(c().previousSetting.texts(), QStringList({"5", "9", "", "", "181.93", "127.351"}));
        clickBar(4);
        QCOMPARE(c().nextSetting.texts().last(), QString("49.5495"));
    }

    void sidePanelsReturn()
    {
        // Bar 250 hides the next panel. Clicking bar 1 must show it again while hiding the
        // previous one, and bar 2 brings that one back.
        clickBar(250);
        QVERIFY(!c().nextSettingPanel->isVisible());
        clickBar(1);
        QVERIFY(c().nextSettingPanel->isVisible());
        QVERIFY(!c().previousSettingPanel->isVisible());
        QCOMPARE(background(c().nextBarSwatch), gravix::toQColor(0x02FA18));
        clickBar(2);
        QVERIFY(c().previousSettingPanel->isVisible());
    }

    // A mark stays until its bar is clicked again with another glyph.
    void glyphSelection()
    {
        clickBar(7);
        // Choosing a glyph changes the selection label but not the mark already on bar 7.
        QTest::mouseClick(c().glyphCell(3), Qt::LeftButton);
        QCOMPARE(c().selectedGlyphLabel->text(), glyphText(0x4E));
        QCOMPARE(c().bar(7)->text(), glyphText(0x4A));

        clickBar(8);
        QCOMPARE(c().bar(8)->text(), glyphText(0x4E));
        QCOMPARE(c().markedBarSwatch->text(), glyphText(0x4E));
        clickBar(7);
        QCOMPARE(c().bar(7)->text(), glyphText(0x4E));

        QTest::mouseClick(c().glyphCell(5), Qt::LeftButton);  // the droplet, outside 16 bits
        clickBar(9);
        QCOMPARE(c().bar(9)->text(), glyphText(0x53));
        // A character above U+FFFF takes a surrogate pair in a QString, so the one-glyph text has
        // size 2.
        QCOMPARE(c().bar(9)->text().size(), 2);
    }

    void glyphHover_data()
    {
        QTest::addColumn<int>("g");
        QTest::newRow("selected glyph") << 1;
        QTest::newRow("other glyph") << 17;
    }
    void glyphHover()
    {
        QFETCH(int, g);
        auto *cell = c().glyphCell(g);
        const QPointF inside(9, 9);
        // A hand-built enter event at the cell's centre, with its window and global positions
        // mapped from that point, so no real pointer is needed.
        QEnterEvent enter(inside, cell->mapTo(&window(), inside), cell->mapToGlobal(inside));
        QApplication::sendEvent(cell, &enter);
        QCOMPARE(background(cell), gravix::toQColor(gravix::kWhite));
        // Picks a cell other than g; hover must light only the cell entered.
        QCOMPARE(background(c().glyphCell(g == 1 ? 2 : 1)), gravix::toQColor(kWindowGrey));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(cell, &leave);
        // Leaving restores the window colour even for the selected glyph 1, so the background does
        // not show the selection.
        QCOMPARE(background(cell), gravix::toQColor(kWindowGrey));
    }

    // The stand-in face has every symbol of the palette.
    void glyphFaceCoversThePalette()
    {
        const QFont font = c().glyphCell(1)->font();
        // Confirms that the glyph family really resolved; otherwise inFontUcs4 would be testing
        // some other font.
        QCOMPARE(QFontInfo(font).family(), QString(kGlyphFamily));
        const QFontMetrics metrics(font);
        for (int g = 1; g <= kGlyphCount; ++g) {
            QCOMPARE(c().glyphCell(g)->text(), glyphText(glyphCode(g)));
            // Each character must be in the resolved font itself, and the glyph name becomes the
            // failure message.
            QVERIFY2(metrics.inFontUcs4(glyphCharacter(glyphCode(g))), glyphName(glyphCode(g)));
        }
    }

    // A glyph wider than its bar stays inside it: the gaps keep the window colour.
    void markIsClippedToItsBar()
    {
        QTest::mouseClick(c().glyphCell(21), Qt::LeftButton);  // six-pointed star, wide
        clickBar(2);
        const QImage shot = window().grab().toImage();
        // Bar 2 spans x 20 to 29, bar 1 ends at 17 and bar 3 starts at 32. Columns 19 and 30
        // therefore lie in the gaps and must keep the window colour on every row of the bar.
        const QRect bar = c().bar(2)->geometry();
        const QColor barColour = gravix::toQColor(table().entry(2).color);
        int marked = 0;
        for (int y = bar.top(); y <= bar.bottom(); ++y) {
            QCOMPARE(shot.pixelColor(bar.left() - 1, y), gravix::toQColor(kWindowGrey));
            QCOMPARE(shot.pixelColor(bar.right() + 1, y), gravix::toQColor(kWindowGrey));
            for (int x = bar.left(); x <= bar.right(); ++x)
                marked += shot.pixelColor(x, y) != barColour;
        }
        // More than five pixels differing from the bar colour shows the mark was drawn at all and
        // not clipped away entirely.
        QVERIFY(marked > 5);
    }

    void linkOpensTheMakersSite()
    {
        QList<QUrl> opened;
        // setUrlOpener returns the previous opener. Replacing it records the URL instead of
        // opening a browser, and the old opener is put back right after.
        const auto previous = gravix::setUrlOpener([&](const QUrl &url) { opened << url; });
        QTest::mouseClick(c().makerLink, Qt::LeftButton);
        gravix::setUrlOpener(previous);
        QCOMPARE(opened, QList<QUrl>{gravix::kMakerSiteUrl});
        // The address must stay under the reserved .example domain.
        QVERIFY(gravix::kMakerSiteUrl.host().endsWith(".example"));
    }

    void exitWithAltX()
    {
        window().activateWindow();
        // Key clicks go to the active window, so the test waits until it is active.
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QTest::keyClick(&window(), Qt::Key_X, Qt::AltModifier);
        // QTRY_VERIFY polls, since the close need not happen within the key click itself.
        QTRY_VERIFY(!window().isVisible());
    }

    void exitButtonCloses()
    {
        QTest::mouseClick(c().exitButton, Qt::LeftButton);
        QVERIFY(!window().isVisible());
    }

    // Everything the mouse does, from the keyboard: Tab reaches the bar strip,
    // the glyph grid, the link and Exit, one stop each; arrows move inside the
    // strip, and choose inside the grid; Enter or Space marks a bar or chooses
    // a glyph.
    void keyboardAlone()
    {
        QList<QUrl> opened;
        const auto previous = gravix::setUrlOpener([&](const QUrl &url) { opened << url; });
        // qScopeGuard restores the opener even when a failed check returns from the test early.
        auto restore = qScopeGuard([&] { gravix::setUrlOpener(previous); });
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        // Sends each key to whatever has the focus at that moment, as a real keyboard would.
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        // The Exit button holds the focus when the window first shows.
        QCOMPARE(QApplication::focusWidget(), c().exitButton);

        key(Qt::Key_Tab);
        // The whole strip is one Tab stop, and the focus enters it at bar 1.
        QCOMPARE(QApplication::focusWidget(), c().bar(1));
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), c().bar(3));
        // Moving the focus leaves bars 1 and 2 unmarked; only Return or Space marks a bar.
        QVERIFY(c().bar(1)->text().isEmpty());  // moving marks nothing
        key(Qt::Key_Return);
        QCOMPARE(c().bar(3)->text(), glyphText(0x4A));
        QCOMPARE(c().clickedSetting.texts(), expectedTexts(table().entry(3)));
        key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), c().bar(53));
        key(Qt::Key_Space);
        QCOMPARE(c().bar(53)->text(), glyphText(0x4A));
        QCOMPARE(c().previousSetting.texts(), expectedTexts(table().entry(52)));
        // Ctrl+End goes to bar 250 and keypad Enter marks it. Since it is the last bar, the next
        // panel hides.
        key(Qt::Key_End, Qt::ControlModifier);
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), c().bar(250));
        QVERIFY(!c().nextSettingPanel->isVisible());
        key(Qt::Key_Home);
        // Home goes to the start of bar 250's row, 201, without marking it.
        QCOMPARE(QApplication::focusWidget(), c().bar(201));

        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c().glyphCell(1));
        key(Qt::Key_Down);
        // Down then Right takes glyph 1 to 2 to 7, and each move chooses the glyph it lands on.
        key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), c().glyphCell(7));
        QCOMPARE(c().selectedGlyphLabel->text(), glyphText(glyphCode(7)));  // moving chooses
        // Space on the chosen glyph keeps it chosen and marks no bar.
        key(Qt::Key_Space);
        QCOMPARE(c().selectedGlyphLabel->text(), glyphText(glyphCode(7)));
        QCOMPARE(c().bar(3)->text(), glyphText(0x4A));  // no mark changes

        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c().makerLink);
        key(Qt::Key_Return);
        QCOMPARE(opened, QList<QUrl>{gravix::kMakerSiteUrl});
        // After the link, Tab wraps to Exit: the four stops are the strip, the grid, the link and
        // Exit.
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c().exitButton);

        // Back into the strip where the keyboard left it; Shift+Tab goes back.
        key(Qt::Key_Tab);
        // The strip's stop is kept at bar 201, where Home left it.
        QCOMPARE(QApplication::focusWidget(), c().bar(201));
        key(Qt::Key_Return);
        QCOMPARE(c().bar(201)->text(), glyphText(glyphCode(7)));
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), c().exitButton);
        // Backtab from Exit goes to the link, then to the grid's stop at glyph 7.
        key(Qt::Key_Backtab);
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), c().glyphCell(7));

        // The mouse moves the strip's stop to the bar it marks.
        QTest::mouseClick(c().bar(120), Qt::LeftButton, {}, QPoint(5, 10));
        // Clicking bar 120 does not take the focus; it only moves where Tab will next enter the
        // strip.
        QCOMPARE(QApplication::focusWidget(), c().glyphCell(7));
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), c().bar(120));

        QTest::keyClick(c().exitButton, Qt::Key_Return);
        QVERIFY(!window().isVisible());
    }

    // The glyph grid is a group of radio buttons: each arrow and Home/End, with
    // and without Ctrl, moves the focus where the grid's rule leads and
    // chooses that glyph; Enter on a bar then marks it with that glyph.
    void arrowsChooseAGlyph_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("move");
        const auto row = [](const char *name, int from, Qt::Key key, Qt::KeyboardModifiers modifiers, GridMove move) {
            QTest::newRow(name) << from << int(key) << int(modifiers) << int(move);
        };
        row("Down", 1, Qt::Key_Down, {}, GridMove::Down);
        row("Up", 7, Qt::Key_Up, {}, GridMove::Up);
        row("Right", 2, Qt::Key_Right, {}, GridMove::Right);
        row("Left", 13, Qt::Key_Left, {}, GridMove::Left);
        row("Home", 18, Qt::Key_Home, {}, GridMove::RowStart);
        row("End", 8, Qt::Key_End, {}, GridMove::RowEnd);
        row("Ctrl+Home", 19, Qt::Key_Home, Qt::ControlModifier, GridMove::First);
        row("Ctrl+End", 2, Qt::Key_End, Qt::ControlModifier, GridMove::Last);
        row("keypad Down", 3, Qt::Key_Down, Qt::KeypadModifier, GridMove::Down);
        // Glyph 11 is the top of column 3, so Up leaves it in place.
        row("Up at the top stays", 11, Qt::Key_Up, {}, GridMove::Up);
    }
    void arrowsChooseAGlyph()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, move);
        // The expected cell comes from the model, so the window must follow the same rule as
        // glyphAfterMove.
        const int to = glyphAfterMove(from, GridMove(move));
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        // The mouse click chooses glyph from without taking the focus, which stays on Exit. The
        // two Tabs then pass through the strip and enter the grid at the chosen cell.
        QTest::mouseClick(c().glyphCell(from), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c().glyphCell(from));

        QTest::keyClick(c().glyphCell(from), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(QApplication::focusWidget(), c().glyphCell(to));
        QCOMPARE(c().selectedGlyphLabel->text(), glyphText(glyphCode(to)));
        QCOMPARE(QAccessible::queryAccessibleInterface(c().selectedGlyphLabel)->text(QAccessible::Name),
                 QString(glyphName(glyphCode(to))));
        for (int g = 1; g <= kGlyphCount; ++g) {
            QCOMPARE(c().glyphCell(g)->isChecked(), g == to);
            // Only the checked cell accepts focus, so Tab always enters the grid at the chosen
            // glyph.
            QCOMPARE(c().glyphCell(g)->focusPolicy() != Qt::NoFocus, g == to);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // Backtab from the grid enters the strip at bar 1, since no bar has been focused or
        // clicked in this test.
        QCOMPARE(QApplication::focusWidget(), c().bar(1));
        QTest::keyClick(c().bar(1), Qt::Key_Return);
        QCOMPARE(c().bar(1)->text(), glyphText(glyphCode(to)));
        QCOMPARE(c().markedBarSwatch->text(), glyphText(glyphCode(to)));
    }

    // No focus frame while nothing of the strip has the focus; a dotted frame
    // in the inverse colour while a bar has it.
    void focusFrameOnlyWhileFocused()
    {
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        const QColor colour = gravix::toQColor(table().entry(1).color);
        // The inverse of bar 1's colour is the frame colour expected while the bar has the focus.
        const QColor inverse = gravix::toQColor(inverseColor(table().entry(1).color));
        const auto colours = [&] {
            QSet<QRgb> seen;
            const QImage image = c().bar(1)->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    seen << image.pixel(x, y);
            return seen;
        };
        // The focus starts on Exit, so bar 1's grab holds only its own colour and no frame.
        QCOMPARE(colours(), QSet<QRgb>{colour.rgb()});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c().bar(1));
        QVERIFY(colours().contains(inverse.rgb()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        // Right moves the focus to bar 2, and bar 1 loses its frame.
        QCOMPARE(colours(), QSet<QRgb>{colour.rgb()});
    }

    // A screen reader meets every bar and glyph as something to press, named
    // by what it is and what it shows, and hears each value the window shows.
    void screenReaderView()
    {
        QAccessibleInterface *bar7 = QAccessible::queryAccessibleInterface(c().bar(7));
        QCOMPARE(bar7->role(), QAccessible::Button);
        QCOMPARE(bar7->text(QAccessible::Name), QString("Bar 7"));
        QCOMPARE(bar7->text(QAccessible::Description),
                 QString::fromStdString(barDescription(table().entry(7))));
        // The press action marks bar 7 just as a click does, and it fills the panels.
        bar7->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(c().bar(7)->text(), glyphText(0x4A));
        QCOMPARE(bar7->text(QAccessible::Name), QString("Bar 7, smiling face"));
        QCOMPARE(c().clickedSetting.texts(), expectedTexts(table().entry(7)));

        // The panels' labels are named by the values they show.
        QAccessibleInterface *inner = QAccessible::queryAccessibleInterface(c().clickedSetting.innerTension);
        QCOMPARE(inner->text(QAccessible::Name), c().clickedSetting.innerTension->text());
        QCOMPARE(inner->text(QAccessible::Description), QString("inner grip tension in pounds"));
        QAccessibleInterface *left = QAccessible::queryAccessibleInterface(c().previousSetting.positions[0]);
        // After bar 7 is pressed, the previous panel shows entry 6.
        QCOMPARE(left->text(QAccessible::Name), expectedTexts(table().entry(6)).first());
        QCOMPARE(QAccessible::queryAccessibleInterface(c().markedBarSwatch)->text(QAccessible::Name),
                 QString::fromStdString(colorText(table().entry(7).color)) + ", smiling face");
        // Bar 8 has no mark, so its swatch's name is the colour text alone.
        QCOMPARE(QAccessible::queryAccessibleInterface(c().nextBarSwatch)->text(QAccessible::Name),
                 QString::fromStdString(colorText(table().entry(8).color)));

        QAccessibleInterface *cell3 = QAccessible::queryAccessibleInterface(c().glyphCell(3));
        QAccessibleInterface *cell1 = QAccessible::queryAccessibleInterface(c().glyphCell(1));
        QCOMPARE(cell3->role(), QAccessible::RadioButton);
        QCOMPARE(cell3->text(QAccessible::Name), QString("skull and crossbones"));
        QVERIFY(cell1->state().checked && !cell3->state().checked);
        QAccessibleInterface *selected = QAccessible::queryAccessibleInterface(c().selectedGlyphLabel);
        QCOMPARE(selected->text(QAccessible::Name), QString("smiling face"));
        QCOMPARE(selected->text(QAccessible::Description), QString("Selected glyph"));
        cell3->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Pressing cell 3 checks it and unchecks cell 1, as in a radio group, and the selected
        // label's name follows.
        QVERIFY(cell3->state().checked && !cell1->state().checked);
        QCOMPARE(selected->text(QAccessible::Name), QString("skull and crossbones"));

        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(c().makerLink);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QString("Tazmer Sports"));
        QCOMPARE(QAccessible::queryAccessibleInterface(c().exitButton)->text(QAccessible::Name),
                 QString("Exit"));
        // accessibleNameProblems walks the whole window; its messages are joined into the failure
        // text.
        const QStringList problems = gravix::test::accessibleNameProblems(&window());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(TestColorTableWindow)
#include "tst_color_table_window.moc"
