/*
 * Tests the shared thin slider and keyboard-capable click label inside a real shown window. Each
 * test builds a parent widget with its controls as children, so they share one focus chain. It
 * then waits for the window to become active, because focus changes and grabs only settle after
 * that. The slider tests count focusEntered emissions with a signal spy and scan a grabbed image
 * for colours. The label test grabs a plain label and a ClickLabel with the same look and compares
 * them pixel for pixel, with and without focus.
 */
#include <QtTest>

#include <QPushButton>

#include "thin_slider.h"
#include "click_label.h"
#include "form_kit.h"

using gravix::ThinSlider;

// QtTest runs each private slot as a test; a slot ending in _data supplies rows to the slot of the
// same name, which reads them with QFETCH.
class SharedControlsTest : public QObject {
    Q_OBJECT
private slots:
    void thinSliderEnteredFromAnotherControl();
    void thinSliderNotEnteredOnWindowReturn();
    void thinSliderShowsNoRangeHighlight();
    void keyboardLabelDrawsAsAPlainLabel_data();
    void keyboardLabelDrawsAsAPlainLabel();
};

void SharedControlsTest::thinSliderEnteredFromAnotherControl()
{
    QWidget window;
    auto *other = new QPushButton("other", &window);
    auto *bar = new ThinSlider(&window);
    bar->move(0, 40);
    // The spy is attached before focus is set and the window shown, so the focus given when the
    // window first activates is counted.
    QSignalSpy entered(bar, &ThinSlider::focusEntered);
    bar->setFocus();
    window.show();
    // Activation is requested and then waited for, because the slider only receives its focus-in
    // once the window is active.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The first focus on showing the window counts as entering it.
    QCOMPARE(entered.count(), 1);
    // Focus moves to the button first, so the next setFocus is a real entry from another control;
    // the count goes 1, 2, 2.
    other->setFocus(Qt::TabFocusReason);
    bar->setFocus(Qt::MouseFocusReason);
    QCOMPARE(entered.count(), 2);
    bar->setFocus(Qt::MouseFocusReason);  // already focused: nothing new
    QCOMPARE(entered.count(), 2);
}

void SharedControlsTest::thinSliderNotEnteredOnWindowReturn()
{
    QWidget window;
    auto *bar = new ThinSlider(&window);
    QSignalSpy entered(bar, &ThinSlider::focusEntered);
    bar->setFocus();
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(entered.count(), 1);

    // Activating a second top-level window takes focus away from the first; returning gives the
    // slider focus back through window activation, which must not count as entering.
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Confirms focus really came back, so the unchanged count of 1 means the signal was withheld,
    // not that focus never returned.
    QVERIFY(bar->hasFocus());
    QCOMPARE(entered.count(), 1);
}

void SharedControlsTest::thinSliderShowsNoRangeHighlight()
{
    // A slider whose style fills the part before the handle with the
    // highlight colour would show a range; the thin slider never does.
    ThinSlider bar;
    QPalette pal = bar.palette();
    // Magenta as the highlight, so any pixel with red and blue above 200 and green below 80 can
    // only come from a filled range.
    pal.setColor(QPalette::Highlight, QColor(255, 0, 255));
    bar.setPalette(pal);
    // Value 40 in 1..55 puts the handle about 72% along the 254 pixels, leaving a wide stretch
    // before it that a range fill would cover.
    bar.resize(254, 41);
    bar.setRange(1, 55);
    bar.setValue(40);
    const QImage image = bar.grab().toImage();
    int highlighted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() > 200)
                ++highlighted;
        }
    QCOMPARE(highlighted, 0);

    // The channel is drawn: a thin run of non-background rows through the middle.
    const QColor background = image.pixelColor(2, 2);
    int channelRows = 0;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(image.width() / 4, y) != background)
            ++channelRows;
    QVERIFY2(channelRows > 0 && channelRows <= 12, qPrintable(QString::number(channelRows)));
}

// Two link rows differ only in wrapping inside a narrower box; the glyph rows centre a single
// character, one of them a surrogate pair in QString.
void SharedControlsTest::keyboardLabelDrawsAsAPlainLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QRect>("place");
    QTest::newRow("link") << "Tazmer Sports" << "DejaVu Sans" << true << int(Qt::AlignLeft | Qt::AlignVCenter)
                          << false << QRect(0, 0, 113, 23);
    QTest::newRow("wrapped link") << "Tazmer Sports" << "DejaVu Sans" << true
                                  << int(Qt::AlignLeft | Qt::AlignVCenter) << true << QRect(0, 0, 60, 40);
    QTest::newRow("centred glyph") << QString(QChar(0x263A)) << "DejaVu Sans" << false << int(Qt::AlignCenter)
                                   << false << QRect(0, 0, 18, 18);
    QTest::newRow("glyph beyond 16 bits") << QString::fromUcs4(U"\U0001F4A7") << "DejaVu Sans" << false
                                          << int(Qt::AlignCenter) << false << QRect(0, 0, 10, 20);
}

// A label the keyboard can reach looks, while it does not have the focus,
// exactly as the plain label it replaces; with the focus it shows a frame.
void SharedControlsTest::keyboardLabelDrawsAsAPlainLabel()
{
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(bool, underline);
    QFETCH(int, alignment);
    QFETCH(bool, wrap);
    QFETCH(QRect, place);
    const gravix::Look look{.face = face, .pixels = 16, .text = gravix::kNavy, .background = 0x00DDFFFF,
                            .underline = underline};
    QWidget window;
    window.resize(300, 100);
    // Both labels share text, look, alignment and size; the capable one sits 150 pixels to the
    // right so the two never overlap.
    QLabel *plain = gravix::makeLabel(&window, "plain", place, text, look, Qt::Alignment(alignment));
    plain->setWordWrap(wrap);
    auto *capable = gravix::placeLabel(new gravix::ClickLabel(QString(), &window), "capable",
                                       place.translated(150, 0), text, look, Qt::Alignment(alignment));
    capable->setWordWrap(wrap);
    capable->setKeyboardCapable(gravix::ClickLabel::Kind::Link);
    auto *other = new QPushButton("other", &window);
    other->setGeometry(0, 60, 80, 25);
    // The button, created last, holds focus at first; Tab from it wraps to the first focusable
    // child, and the plain label takes no focus.
    other->setFocus();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(capable->grab().toImage(), plain->grab().toImage());

    QTest::keyClick(other, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), capable);
    // Only the focus frame should differ; tabbing away must remove it completely.
    QVERIFY(capable->grab().toImage() != plain->grab().toImage());
    QTest::keyClick(capable, Qt::Key_Tab);
    QCOMPARE(capable->grab().toImage(), plain->grab().toImage());
}

QTEST_MAIN(SharedControlsTest)
#include "tst_shared_controls.moc"
