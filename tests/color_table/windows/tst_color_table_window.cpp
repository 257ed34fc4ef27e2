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
#include "color_table_window.h"
#include "font_substitutions.h"
#include "glyph_text.h"
#include "number_text.h"
#include "qt_colors.h"
#include "spoken_texts.h"
#include "url_opener.h"

using namespace tintgrid;

namespace {

constexpr qint64 kNone = -1;
constexpr gravix::BgrColor kWindowGrey = 0xDFDFDF;

QColor background(const QWidget *w) { return w->palette().color(QPalette::Window); }
QColor textColor(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

// What a panel should show for an entry.
QStringList expectedTexts(const SettingEntry &e)
{
    QStringList texts{QString::number(e.Setting.positions[0])};
    for (int i = 1; i < 4; ++i)
        texts << (e.Setting.positions[i] ? QString::number(e.Setting.positions[i]) : QString());
    texts << QString::fromStdString(gravix::formatGeneral(e.Inner))
          << QString::fromStdString(gravix::formatGeneral(e.Outer));
    return texts;
}

QStringList shownTexts(const TForm1::SettingLabels &labels)
{
    QStringList texts;
    for (auto *label : labels.positions)
        texts << label->text();
    return texts << labels.val1->text() << labels.val2->text();
}

}  // namespace

class TestTintWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

    TForm1 &form() { return *form_; }
    void clickBar(int k) { QTest::mouseClick(form().bar(k), Qt::LeftButton, {}, QPoint(5, 10)); }

private slots:
    void initTestCase() { gravix::installFontSubstitutions(); }

    void init()
    {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void windowFrame()
    {
        QCOMPARE(form().windowTitle(), QString("Tazmer Sports Gravix Color Table"));
        QCOMPARE(form().size(), QSize(614, 356));
        QCOMPARE(form().minimumSize(), form().maximumSize());
        QVERIFY(form().windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(form().windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(background(&form()), gravix::toQColor(kWindowGrey));
        QCOMPARE(form().font().pixelSize(), 11);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Label3") << "Label3" << QRect(16, 146, 121, 122);
        QTest::newRow("MagLeft") << "MagLeft" << QRect(16, 277, 35, 70);
        QTest::newRow("MagMid") << "MagMid" << QRect(57, 277, 35, 70);
        QTest::newRow("MagRight") << "MagRight" << QRect(98, 277, 35, 70);
        QTest::newRow("Panel1") << "Panel1" << QRect(145, 144, 324, 52);
        QTest::newRow("Label1") << "Label1" << QRect(105, 14, 113, 23);
        QTest::newRow("PanelLeft") << "PanelLeft" << QRect(145, 208, 100, 140);
        QTest::newRow("PanelMid") << "PanelMid" << QRect(257, 208, 100, 140);
        QTest::newRow("PanelRight") << "PanelRight" << QRect(369, 208, 100, 140);
        QTest::newRow("wLabel") << "wLabel" << QRect(37, 8, 26, 20);
        QTest::newRow("zLabel") << "zLabel" << QRect(37, 68, 26, 20);
        QTest::newRow("azLabel") << "azLabel" << QRect(37, 66, 26, 20);
        QTest::newRow("bzLabel") << "bzLabel" << QRect(37, 68, 26, 20);
        QTest::newRow("aval1Label") << "aval1Label" << QRect(5, 92, 90, 20);
        QTest::newRow("bval2Label") << "bval2Label" << QRect(5, 114, 90, 20);
        QTest::newRow("Label2") << "Label2" << QRect(492, 260, 106, 60);
        QTest::newRow("ExitButton") << "ExitButton" << QRect(544, 326, 62, 22);
        QTest::newRow("bar 1") << "Bar1" << QRect(8, 10, 10, 20);
        QTest::newRow("bar 50") << "Bar50" << QRect(596, 10, 10, 20);
        QTest::newRow("bar 51") << "Bar51" << QRect(8, 35, 10, 20);
        QTest::newRow("bar 250") << "Bar250" << QRect(596, 110, 10, 20);
        QTest::newRow("glyph 1") << "GlyphCell1" << QRect(492, 147, 18, 18);
        QTest::newRow("glyph 2 below 1") << "GlyphCell2" << QRect(492, 169, 18, 18);
        QTest::newRow("glyph 6 right of 1") << "GlyphCell6" << QRect(514, 147, 18, 18);
        QTest::newRow("glyph 25") << "GlyphCell25" << QRect(580, 235, 18, 18);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto *widget = form().findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->geometry(), geometry);
    }

    void fontsAndColours()
    {
        QCOMPARE(QFontInfo(form().Label1->font()).pixelSize(), 16);
        QVERIFY(form().Label1->font().underline());
        QCOMPARE(form().Label1->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(form().MidLabels.val1->font().bold());
        QVERIFY(!form().LeftLabels.val1->font().bold());
        QVERIFY(QFontInfo(form().MidLabels.val1->font()).fixedPitch());
        QCOMPARE(textColor(form().MidLabels.positions[0]), gravix::toQColor(gravix::kNavy));
        QCOMPARE(textColor(form().RightLabels.val2), gravix::toQColor(gravix::kBlack));
        QCOMPARE(textColor(form().Label2), gravix::toQColor(gravix::kMaroon));
        QCOMPARE(background(form().PanelMid), gravix::toQColor(0xD3D3D3));
        QCOMPARE(background(form().PanelLeft), gravix::toQColor(0xDBDBDB));
        QCOMPARE(background(form().Panel1), gravix::toQColor(0xF0F0F0));
    }

    void startState()
    {
        QCOMPARE(form().Label2->text(), GlyphText(0x4A));
        for (auto *panel : {form().PanelLeft, form().PanelMid, form().PanelRight})
            QVERIFY(panel->isVisible());
        for (const auto *labels : {&form().LeftLabels, &form().MidLabels, &form().RightLabels})
            QCOMPARE(shownTexts(*labels).join(""), QString());
        for (QLabel *swatch : {form().MagLeft, form().MagMid, form().MagRight}) {
            QCOMPARE(background(swatch), gravix::toQColor(kWindowGrey));
            QVERIFY(swatch->text().isEmpty());
        }
        for (int k = 1; k <= BarTableSize; ++k)
            QVERIFY(form().bar(k)->text().isEmpty());
    }

    // Every bar in its entry's colour, painted opaque, with the crosshair.
    void barsPaintedInTheirColours()
    {
        const QImage shot = form().grab().toImage();
        for (int k = 1; k <= BarTableSize; ++k) {
            auto *bar = form().bar(k);
            const QColor colour = gravix::toQColor(form().barTable().entry(k).Color);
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
        QTest::addColumn<qint64>("magLeft");
        QTest::addColumn<qint64>("magRight");
        QTest::addColumn<qint64>("glyphColour");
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
        QFETCH(qint64, magLeft);
        QFETCH(qint64, magRight);
        QFETCH(qint64, glyphColour);
        const BarTable &table = form().barTable();
        const gravix::BgrColor colour = table.entry(k).Color;

        clickBar(k);

        auto *bar = form().bar(k);
        QCOMPARE(bar->text(), GlyphText(0x4A));
        QCOMPARE(QFontInfo(bar->font()).family(), QString(kGlyphFamily));
        QCOMPARE(bar->font().pixelSize(), 11);
        QCOMPARE(textColor(bar), gravix::toQColor(gravix::BgrColor(glyphColour)));
        QCOMPARE(background(bar), gravix::toQColor(colour));

        QCOMPARE(form().MidLabels.val1->text(), midInner);
        QCOMPARE(shownTexts(form().MidLabels), expectedTexts(table.entry(k)));
        QCOMPARE(form().PanelLeft->isVisible(), leftShown);
        QCOMPARE(form().PanelRight->isVisible(), rightShown);
        if (leftShown)
            QCOMPARE(shownTexts(form().LeftLabels), expectedTexts(table.entry(k - 1)));
        if (rightShown)
            QCOMPARE(shownTexts(form().RightLabels), expectedTexts(table.entry(k + 1)));

        QCOMPARE(background(form().MagMid), gravix::toQColor(colour));
        QCOMPARE(form().MagMid->text(), GlyphText(0x4A));
        QCOMPARE(textColor(form().MagMid), gravix::toQColor(gravix::BgrColor(glyphColour)));
        const auto neighbour = [&](qint64 listed, int j) {
            return gravix::toQColor(listed != kNone ? gravix::BgrColor(listed) : table.entry(j).Color);
        };
        QCOMPARE(background(form().MagLeft), neighbour(magLeft, k - 1));
        QCOMPARE(background(form().MagRight), neighbour(magRight, k + 1));
        QVERIFY(form().MagLeft->text().isEmpty());
    }

    void listedPanelTexts()
    {
        clickBar(1);
        QCOMPARE(shownTexts(form().MidLabels), QStringList({"5", "", "", "", "55.865", "39.1055"}));
        QCOMPARE(shownTexts(form().RightLabels), QStringList({"1", "4", "", "", "56.41", "39.487"}));
        clickBar(250);
        QCOMPARE(shownTexts(form().MidLabels), QStringList({"2", "5", "8", "12", "380.5", "266.35"}));
        clickBar(51);
        QCOMPARE(shownTexts(form().LeftLabels), QStringList({"5", "9", "", "", "181.93", "127.351"}));
        clickBar(4);
        QCOMPARE(shownTexts(form().RightLabels).last(), QString("49.5495"));
    }

    void sidePanelsReturn()
    {
        clickBar(250);
        QVERIFY(!form().PanelRight->isVisible());
        clickBar(1);
        QVERIFY(form().PanelRight->isVisible());
        QVERIFY(!form().PanelLeft->isVisible());
        QCOMPARE(background(form().MagRight), gravix::toQColor(0x02FA18));
        clickBar(2);
        QVERIFY(form().PanelLeft->isVisible());
    }

    // A mark stays until its bar is clicked again with another glyph.
    void glyphSelection()
    {
        clickBar(7);
        QTest::mouseClick(form().glyphCell(3), Qt::LeftButton);
        QCOMPARE(form().Label2->text(), GlyphText(0x4E));
        QCOMPARE(form().bar(7)->text(), GlyphText(0x4A));

        clickBar(8);
        QCOMPARE(form().bar(8)->text(), GlyphText(0x4E));
        QCOMPARE(form().MagMid->text(), GlyphText(0x4E));
        clickBar(7);
        QCOMPARE(form().bar(7)->text(), GlyphText(0x4E));

        QTest::mouseClick(form().glyphCell(5), Qt::LeftButton);  // the droplet, outside 16 bits
        clickBar(9);
        QCOMPARE(form().bar(9)->text(), GlyphText(0x53));
        QCOMPARE(form().bar(9)->text().size(), 2);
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
        auto *cell = form().glyphCell(g);
        const QPointF inside(9, 9);
        QEnterEvent enter(inside, cell->mapTo(&form(), inside), cell->mapToGlobal(inside));
        QApplication::sendEvent(cell, &enter);
        QCOMPARE(background(cell), gravix::toQColor(gravix::kWhite));
        QCOMPARE(background(form().glyphCell(g == 1 ? 2 : 1)), gravix::toQColor(kWindowGrey));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(cell, &leave);
        QCOMPARE(background(cell), gravix::toQColor(kWindowGrey));
    }

    // The stand-in face has every symbol of the palette.
    void glyphFaceCoversThePalette()
    {
        const QFont font = form().glyphCell(1)->font();
        QCOMPARE(QFontInfo(font).family(), QString(kGlyphFamily));
        const QFontMetrics metrics(font);
        for (int g = 1; g <= GlyphCount; ++g) {
            QCOMPARE(form().glyphCell(g)->text(), GlyphText(GlyphCode(g)));
            QVERIFY2(metrics.inFontUcs4(GlyphCharacter(GlyphCode(g))), GlyphName(GlyphCode(g)));
        }
    }

    // A glyph wider than its bar stays inside it: the gaps keep the window colour.
    void markIsClippedToItsBar()
    {
        QTest::mouseClick(form().glyphCell(21), Qt::LeftButton);  // six-pointed star, wide
        clickBar(2);
        const QImage shot = form().grab().toImage();
        const QRect bar = form().bar(2)->geometry();
        const QColor barColour = gravix::toQColor(form().barTable().entry(2).Color);
        int marked = 0;
        for (int y = bar.top(); y <= bar.bottom(); ++y) {
            QCOMPARE(shot.pixelColor(bar.left() - 1, y), gravix::toQColor(kWindowGrey));
            QCOMPARE(shot.pixelColor(bar.right() + 1, y), gravix::toQColor(kWindowGrey));
            for (int x = bar.left(); x <= bar.right(); ++x)
                marked += shot.pixelColor(x, y) != barColour;
        }
        QVERIFY(marked > 5);
    }

    void linkOpensTheMakersSite()
    {
        QList<QUrl> opened;
        const auto previous = gravix::setUrlOpener([&](const QUrl &url) { opened << url; });
        QTest::mouseClick(form().Label1, Qt::LeftButton);
        gravix::setUrlOpener(previous);
        QCOMPARE(opened, QList<QUrl>{gravix::kMakerSiteUrl});
        QVERIFY(gravix::kMakerSiteUrl.host().endsWith(".example"));
    }

    void exitWithAltX()
    {
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(&form(), Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!form().isVisible());
    }

    void exitButtonCloses()
    {
        QTest::mouseClick(form().ExitButton, Qt::LeftButton);
        QVERIFY(!form().isVisible());
    }

    // Everything the mouse does, from the keyboard: Tab reaches the bar strip,
    // the glyph grid, the link and Exit, one stop each; arrows move inside the
    // strip and the grid; Enter or Space marks a bar or chooses a glyph.
    void keyboardAlone()
    {
        QList<QUrl> opened;
        const auto previous = gravix::setUrlOpener([&](const QUrl &url) { opened << url; });
        auto restore = qScopeGuard([&] { gravix::setUrlOpener(previous); });
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        QCOMPARE(QApplication::focusWidget(), form().ExitButton);

        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form().bar(1));
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), form().bar(3));
        QVERIFY(form().bar(1)->text().isEmpty());  // moving marks nothing
        key(Qt::Key_Return);
        QCOMPARE(form().bar(3)->text(), GlyphText(0x4A));
        QCOMPARE(shownTexts(form().MidLabels), expectedTexts(form().barTable().entry(3)));
        key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form().bar(53));
        key(Qt::Key_Space);
        QCOMPARE(form().bar(53)->text(), GlyphText(0x4A));
        QCOMPARE(shownTexts(form().LeftLabels), expectedTexts(form().barTable().entry(52)));
        key(Qt::Key_End, Qt::ControlModifier);
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), form().bar(250));
        QVERIFY(!form().PanelRight->isVisible());
        key(Qt::Key_Home);
        QCOMPARE(QApplication::focusWidget(), form().bar(201));

        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form().glyphCell(1));
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), form().glyphCell(7));
        QCOMPARE(form().Label2->text(), GlyphText(0x4A));  // moving chooses nothing
        key(Qt::Key_Space);
        QCOMPARE(form().Label2->text(), GlyphText(GlyphCode(7)));
        QCOMPARE(form().bar(3)->text(), GlyphText(0x4A));  // no mark changes

        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form().Label1);
        key(Qt::Key_Return);
        QCOMPARE(opened, QList<QUrl>{gravix::kMakerSiteUrl});
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form().ExitButton);

        // Back into the strip where the keyboard left it; Shift+Tab goes back.
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form().bar(201));
        key(Qt::Key_Return);
        QCOMPARE(form().bar(201)->text(), GlyphText(GlyphCode(7)));
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form().ExitButton);
        key(Qt::Key_Backtab);
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form().glyphCell(7));

        // The mouse moves the strip's stop to the bar it marks.
        QTest::mouseClick(form().bar(120), Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(QApplication::focusWidget(), form().glyphCell(7));
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form().bar(120));

        QTest::keyClick(form().ExitButton, Qt::Key_Return);
        QVERIFY(!form().isVisible());
    }

    // No focus frame while nothing of the strip has the focus; a dotted frame
    // in the inverse colour while a bar has it.
    void focusFrameOnlyWhileFocused()
    {
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        const QColor colour = gravix::toQColor(form().barTable().entry(1).Color);
        const QColor inverse = gravix::toQColor(InverseColor(form().barTable().entry(1).Color));
        const auto colours = [&] {
            QSet<QRgb> seen;
            const QImage image = form().bar(1)->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    seen << image.pixel(x, y);
            return seen;
        };
        QCOMPARE(colours(), QSet<QRgb>{colour.rgb()});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form().bar(1));
        QVERIFY(colours().contains(inverse.rgb()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(colours(), QSet<QRgb>{colour.rgb()});
    }

    // A screen reader meets every bar and glyph as something to press, named
    // by what it is and what it shows, and hears each value the window shows.
    void screenReaderView()
    {
        QAccessibleInterface *bar7 = QAccessible::queryAccessibleInterface(form().bar(7));
        QCOMPARE(bar7->role(), QAccessible::Button);
        QCOMPARE(bar7->text(QAccessible::Name), QString("Bar 7"));
        QCOMPARE(bar7->text(QAccessible::Description),
                 QString::fromStdString(BarDescription(form().barTable().entry(7))));
        bar7->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form().bar(7)->text(), GlyphText(0x4A));
        QCOMPARE(bar7->text(QAccessible::Name), QString("Bar 7, smiling face"));
        QCOMPARE(shownTexts(form().MidLabels), expectedTexts(form().barTable().entry(7)));

        // The panels' labels are named by the values they show.
        QAccessibleInterface *inner = QAccessible::queryAccessibleInterface(form().MidLabels.val1);
        QCOMPARE(inner->text(QAccessible::Name), form().MidLabels.val1->text());
        QCOMPARE(inner->text(QAccessible::Description), QString("inner grip tension in pounds"));
        QAccessibleInterface *left = QAccessible::queryAccessibleInterface(form().LeftLabels.positions[0]);
        QCOMPARE(left->text(QAccessible::Name), expectedTexts(form().barTable().entry(6)).first());
        QCOMPARE(QAccessible::queryAccessibleInterface(form().MagMid)->text(QAccessible::Name),
                 QString::fromStdString(ColorText(form().barTable().entry(7).Color)) + ", smiling face");
        QCOMPARE(QAccessible::queryAccessibleInterface(form().MagRight)->text(QAccessible::Name),
                 QString::fromStdString(ColorText(form().barTable().entry(8).Color)));

        QAccessibleInterface *cell3 = QAccessible::queryAccessibleInterface(form().glyphCell(3));
        QAccessibleInterface *cell1 = QAccessible::queryAccessibleInterface(form().glyphCell(1));
        QCOMPARE(cell3->role(), QAccessible::RadioButton);
        QCOMPARE(cell3->text(QAccessible::Name), QString("skull and crossbones"));
        QVERIFY(cell1->state().checked && !cell3->state().checked);
        QAccessibleInterface *selected = QAccessible::queryAccessibleInterface(form().Label2);
        QCOMPARE(selected->text(QAccessible::Name), QString("smiling face"));
        QCOMPARE(selected->text(QAccessible::Description), QString("Selected glyph"));
        cell3->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(cell3->state().checked && !cell1->state().checked);
        QCOMPARE(selected->text(QAccessible::Name), QString("skull and crossbones"));

        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(form().Label1);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QString("Tazmer Sports"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form().ExitButton)->text(QAccessible::Name),
                 QString("Exit"));
        const QStringList problems = gravix::test::AccessibleNameProblems(&form());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(TestTintWindow)
#include "tst_color_table_window.moc"
