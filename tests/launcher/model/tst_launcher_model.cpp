// The tint rule and the program lookup: plain functions, no display.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <limits>

#include "glass_look.h"
#include "program_lookup.h"
#include "translucent_tint.h"

using namespace tsgxlaunch;

// Covers the pure functions only: tint arithmetic, the choice of glass look, and program lookup on
// disk.
class TestLauncherLogic : public QObject {
    Q_OBJECT

private slots:
    void tintsTheExamplePixels_data();
    void tintsTheExamplePixels();
    void channelTiesGoToEven_data();
    void channelTiesGoToEven();
    void channelMatchesExtendedPrecisionMultiply();
    void emptyBitmapIsLeftAlone();
    void dragColourHalvesTheTint();

    void choosesTheGlassLook_data();
    void choosesTheGlassLook();
    void overlayBlendsAsTheSnapshotTints();
    void flatTintLiesOverTheWindowColour();

    void resolvesProgram_data();
    void resolvesProgram();
};

// Each channel halved and rounded down: 33, 50, 66 become 16, 25, 33.
void TestLauncherLogic::dragColourHalvesTheTint()
{
    const RgbTint flat = dragColor(kGlassTint);
    QCOMPARE((QList<int>{flat.red, flat.green, flat.blue}), (QList<int>{16, 25, 33}));
    // Odd and edge values show the halving rounds down: 255 gives 127 and 1 gives 0.
    const RgbTint odd = dragColor({255, 1, 0});
    QCOMPARE((QList<int>{odd.red, odd.green, odd.blue}), (QList<int>{127, 0, 0}));
}

void TestLauncherLogic::choosesTheGlassLook_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<bool>("compositingManager");
    QTest::addColumn<bool>("alphaVisual");
    QTest::addColumn<int>("look");
    const int x11 = int(WindowSystem::X11);
    const int wayland = int(WindowSystem::Wayland);
    const int other = int(WindowSystem::Other);
    const int snapshot = int(GlassLook::Snapshot);
    const int translucent = int(GlassLook::Translucent);
    const int flat = int(GlassLook::FlatTint);
    // Without compositing on X11 the snapshot is chosen whether or not an alpha visual exists.
    QTest::newRow("X11, no compositor") << x11 << false << false << true << snapshot;
    QTest::newRow("X11, no compositor, no alpha visual") << x11 << false << false << false << snapshot;
    QTest::newRow("X11 with a compositing manager") << x11 << false << true << true << translucent;
    // Under X11, including Xwayland, compositing without an alpha visual falls back to the flat
    // tint. Native Wayland gives translucent even with no alpha visual.
    QTest::newRow("compositing manager, no alpha visual") << x11 << false << true << false << flat;
    QTest::newRow("Xwayland") << x11 << true << false << true << translucent;
    QTest::newRow("Xwayland with its manager's selection") << x11 << true << true << true << translucent;
    QTest::newRow("Xwayland, no alpha visual") << x11 << true << false << false << flat;
    QTest::newRow("native Wayland") << wayland << false << false << false << translucent;
    QTest::newRow("native Wayland, session named") << wayland << true << false << false << translucent;
    QTest::newRow("no window system (offscreen)") << other << false << false << true << flat;
}

// Decided from what the desktop is; the snapshot alone follows moves.
void TestLauncherLogic::choosesTheGlassLook()
{
    QFETCH(int, system);
    QFETCH(bool, waylandSession);
    QFETCH(bool, compositingManager);
    QFETCH(bool, alphaVisual);
    QFETCH(int, look);
    const DesktopFacts facts{WindowSystem(system), waylandSession, compositingManager, alphaVisual};
    // The facts pass through canReadScreen and compositorBlends before chooseGlassLook, so each
    // row tests that whole path.
    const GlassLook chosen = chooseGlassLook(canReadScreen(facts), compositorBlends(facts));
    QCOMPARE(int(chosen), look);
    // Checked in both directions: followsMoves is true for the snapshot rows and false for every
    // other row.
    QCOMPARE(followsMoves(chosen), look == int(GlassLook::Snapshot));
}

// The compositor's blend of the overlay over any screen colour comes within
// one step of what the snapshot's tint rule gives for it.
void TestLauncherLogic::overlayBlendsAsTheSnapshotTints()
{
    const RgbaTint overlay = glassOverlay(kGlassTint, kGlassStrength);
    // Alpha is the tint's share of 255: 255 × (100 − 85) / 100 = 38.25, giving 38; strength 50
    // gives 127.5, giving 128.
    QCOMPARE(int(overlay.alpha), 38);
    QCOMPARE((QList<int>{overlay.colour.red, overlay.colour.green, overlay.colour.blue}), (QList<int>{33, 50, 66}));
    for (const int tint : {int(kGlassTint.red), int(kGlassTint.green), int(kGlassTint.blue), 0, 255})
        for (int screen = 0; screen <= 255; ++screen) {
            // Source-over blend of the overlay onto one screen channel. Alpha 38/255 cannot equal
            // 15/100 exactly, hence the one-step tolerance. The tint loop covers the three tint
            // channels plus 0 and 255.
            const double blended = (screen * (255.0 - overlay.alpha) + tint * double(overlay.alpha)) / 255.0;
            const int snapshot = tintedChannel(std::uint8_t(screen), std::uint8_t(tint), kGlassStrength);
            if (std::abs(std::lround(blended) - snapshot) > 1)
                QFAIL(qPrintable(QStringLiteral("screen %1, tint %2: blend %3, snapshot %4")
                                     .arg(screen).arg(tint).arg(blended).arg(snapshot)));
        }
    QCOMPARE(int(glassOverlay(kGlassTint, 100).alpha), 0);
    QCOMPARE(int(glassOverlay(kGlassTint, 0).alpha), 255);
    QCOMPARE(int(glassOverlay(kGlassTint, 50).alpha), 128);
}

// As over the screen, the window colour in the tint's place: white gives the
// same colour as a white screen behind the snapshot.
void TestLauncherLogic::flatTintLiesOverTheWindowColour()
{
    // The window colour takes the screen's place in the tint rule. White red: (85·255 + 15·33)/100
    // = 221.7, giving 222. In the second case green gives (85·200 + 15·50)/100 = 177.5, which ties
    // to the even 178.
    const RgbTint onWhite = flatGlassColor({255, 255, 255}, kGlassTint, kGlassStrength);
    QCOMPARE((QList<int>{onWhite.red, onWhite.green, onWhite.blue}), (QList<int>{222, 224, 227}));
    const RgbTint onColour = flatGlassColor({239, 200, 10}, kGlassTint, kGlassStrength);
    QCOMPARE((QList<int>{onColour.red, onColour.green, onColour.blue}), (QList<int>{208, 178, 18}));
}

// tr, tg and tb are the expected tinted channels. Black keeps only the tint's share: 15·33/100 =
// 4.95 → 5, 15·50/100 = 7.5 → 8, 15·66/100 = 9.9 → 10.
void TestLauncherLogic::tintsTheExamplePixels_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("tr");
    QTest::addColumn<int>("tg");
    QTest::addColumn<int>("tb");
    QTest::newRow("black") << 0 << 0 << 0 << 5 << 8 << 10;
    QTest::newRow("white") << 255 << 255 << 255 << 222 << 224 << 227;
    QTest::newRow("grey") << 128 << 128 << 128 << 114 << 116 << 119;
    QTest::newRow("dark grey, green tie to even") << 20 << 20 << 20 << 22 << 24 << 27;
    QTest::newRow("red") << 255 << 0 << 0 << 222 << 8 << 10;
}

// Through a whole bitmap, so a mix-up of the blue-green-red byte order shows.
void TestLauncherLogic::tintsTheExamplePixels()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, tr);
    QFETCH(int, tg);
    QFETCH(int, tb);
    Bitmap24 bitmap;
    // Three pixels by two rows, each reached through row(y), so the test does not rely on how rows
    // are laid out in memory.
    bitmap.setSize(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            std::uint8_t *p = bitmap.row(y) + x * 3;
            // Bytes are written blue, green, red, and read back in the same order below.
            p[0] = std::uint8_t(b);
            p[1] = std::uint8_t(g);
            p[2] = std::uint8_t(r);
        }
    tintBitmap(bitmap, kGlassTint, kGlassStrength);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const std::uint8_t *p = bitmap.row(y) + x * 3;
            QCOMPARE((QList<int>{p[2], p[1], p[0]}), (QList<int>{tr, tg, tb}));
        }
}

// The rule is (strength·screen + (100 − strength)·tint)/100, rounded to nearest with ties to even.
// Example: 85·20 + 15·50 = 2450 gives 24.5, which becomes 24.
void TestLauncherLogic::channelTiesGoToEven_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("tint");
    QTest::addColumn<int>("strength");
    QTest::addColumn<int>("expected");
    QTest::newRow("24.5 down to 24") << 20 << 50 << 85 << 24;
    QTest::newRow("7.5 up to 8") << 3 << 33 << 85 << 8;
    QTest::newRow("23.5 up to 24") << 16 << 66 << 85 << 24;
    QTest::newRow("0.5 down to 0") << 1 << 0 << 50 << 0;
    QTest::newRow("1.5 up to 2") << 3 << 0 << 50 << 2;
    QTest::newRow("just over a half rounds up") << 17 << 50 << 85 << 22;  // 21.95
    QTest::newRow("full strength keeps the screen") << 201 << 66 << 100 << 201;
    QTest::newRow("no strength gives the tint") << 201 << 66 << 0 << 66;
    // Strength 200 must clamp to 100; otherwise the tint's weight would be negative.
    QTest::newRow("strength above 100 counts as 100") << 201 << 66 << 200 << 201;
}

void TestLauncherLogic::channelTiesGoToEven()
{
    QFETCH(int, screen);
    QFETCH(int, tint);
    QFETCH(int, strength);
    QFETCH(int, expected);
    QCOMPARE(int(tintedChannel(std::uint8_t(screen), std::uint8_t(tint), std::uint8_t(strength))),
             expected);
}

// The rule is defined as the numerator times 0.01 in 64-bit-significand
// precision, rounded to nearest even; the integer rounding must agree for
// every channel, tint and strength.
void TestLauncherLogic::channelMatchesExtendedPrecisionMultiply()
{
    // The reference rounding below depends on the 64-bit-significand format, so the test is
    // skipped wherever long double differs.
    if (std::numeric_limits<long double>::digits != 64)
        QSKIP("long double is not the 64-bit-significand extended type here");
    // volatile forces the hundredth to be read at run time, so the product is really computed in
    // long double.
    const volatile long double hundredth = 0.01L;
    int mismatches = 0;
    QString first;
    // Every strength, screen and tint value: 101 × 256 × 256 = 6,619,136 cases.
    for (int p = 0; p <= 100; ++p)
        for (int c = 0; c <= 255; ++c)
            for (int t = 0; t <= 255; ++t) {
                const long double product = (long double)(p * c + (100 - p) * t) * hundredth;
                // nearbyint uses the current rounding mode, nearest-even by default, matching the
                // rule.
                const int want = int(std::nearbyint(product));
                const int got = tintedChannel(std::uint8_t(c), std::uint8_t(t), std::uint8_t(p));
                // Every mismatch is counted, but only the first is kept for the failure message.
                if (want != got && mismatches++ == 0)
                    first = QStringLiteral("p=%1 c=%2 t=%3: %4 vs %5").arg(p).arg(c).arg(t).arg(got).arg(want);
            }
    QVERIFY2(mismatches == 0, qPrintable(first));
}

void TestLauncherLogic::emptyBitmapIsLeftAlone()
{
    Bitmap24 bitmap;
    // Zero width with a nonzero height must leave the bitmap untouched and still zero wide.
    bitmap.setSize(0, 5);
    tintBitmap(bitmap, kGlassTint, kGlassStrength);
    QCOMPARE(bitmap.width(), 0);
    bitmap.setSize(2, 1);  // a fresh size is black, so it tints to the tint's share
    tintBitmap(bitmap, kGlassTint, kGlassStrength);
    // Bytes 3 to 5 are the second pixel in blue, green, red order, so the black pixel yields the
    // tint's shares reversed: 10, 8, 5.
    QCOMPARE((QList<int>{bitmap.row(0)[3], bitmap.row(0)[4], bitmap.row(0)[5]}), (QList<int>{10, 8, 5}));
}

// Folders of the fixture: own (the launcher's), p1 and p2 (on the search
// path), cwd (the current directory). Files are "folder/name", executable
// unless marked "folder/name:plain"; "folder/name/" is a directory.
void TestLauncherLogic::resolvesProgram_data()
{
    // In the search path, {p1} and {p2} stand for the real fixture folders and are replaced before
    // lookup. '.', empty and relative entries stay as written.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("searchPath");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withOwnFolder");
    QTest::addColumn<QString>("expected");  // folder of the file found, or empty

    QTest::newRow("own folder before the search path")
        << QStringList{"own/tsgxcalc", "p1/tsgxcalc"} << "{p1}" << "tsgxcalc" << true << "own";
    QTest::newRow("search path when not in own folder")
        << QStringList{"p1/tsgxadd"} << "{p1}" << "tsgxadd" << true << "p1";
    QTest::newRow("search path in its order")
        << QStringList{"p1/tintgrid", "p2/tintgrid"} << "{p2}:{p1}" << "tintgrid" << true << "p2";
    QTest::newRow("no own folder given") << QStringList{"p1/tsgxroutine"} << "{p1}" << "tsgxroutine" << false
                                         << "p1";
    // These three rows show that only absolute entries are searched, even when the file sits in
    // the current directory.
    QTest::newRow("current directory never, not even through '.'")
        << QStringList{"cwd/tsgxcalc"} << ".:{p1}" << "tsgxcalc" << true << "";
    QTest::newRow("nor through empty entries")
        << QStringList{"cwd/tsgxcalc"} << ":{p1}:" << "tsgxcalc" << true << "";
    QTest::newRow("nor through a relative entry")
        << QStringList{"cwd/sub/tsgxcalc"} << "sub:{p1}" << "tsgxcalc" << true << "";
    QTest::newRow("an empty entry does not stop the search")
        << QStringList{"cwd/tsgxcalc", "p1/tsgxcalc"} << "::{p1}" << "tsgxcalc" << true << "p1";
    QTest::newRow("a file that cannot run is passed over")
        << QStringList{"own/tsgxcalc:plain", "p1/tsgxcalc"} << "{p1}" << "tsgxcalc" << true << "p1";
    QTest::newRow("a folder of that name is passed over")
        << QStringList{"own/tsgxcalc/", "p1/tsgxcalc"} << "{p1}" << "tsgxcalc" << true << "p1";
    // A name containing a slash yields nothing, even though both candidate paths exist.
    QTest::newRow("a name with a folder is refused")
        << QStringList{"cwd/sub/tsgxcalc", "p1/sub/tsgxcalc"} << "{p1}" << "sub/tsgxcalc" << true << "";
    QTest::newRow("missing everywhere") << QStringList{"p2/tsgxadd"} << "{p1}" << "tsgxcalc" << true << "";
    QTest::newRow("empty search path") << QStringList{"p1/tsgxcalc"} << "" << "tsgxcalc" << true << "";
}

void TestLauncherLogic::resolvesProgram()
{
    QFETCH(QStringList, files);
    QFETCH(QString, searchPath);
    QFETCH(QString, name);
    QFETCH(bool, withOwnFolder);
    QFETCH(QString, expected);

    // The temporary root and everything under it are removed when the test ends.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir base(root.path());
    for (const char *folder : {"own", "p1", "p2", "cwd"})
        QVERIFY(base.mkpath(folder));
    // The entry is taken by value because its ":plain" marker is stripped in place.
    for (QString entry : files) {
        const bool plain = entry.endsWith(":plain");
        entry.remove(":plain");
        if (entry.endsWith('/')) {
            QVERIFY(base.mkpath(entry));
            continue;
        }
        QVERIFY(base.mkpath(QFileInfo(entry).path()));
        QFile file(base.filePath(entry));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // Plain files get owner read and write only; the others also get execute for owner, group
        // and others.
        QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
        if (!plain)
            perms |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(file.setPermissions(perms));
    }
    QString path = searchPath;
    path.replace("{p1}", base.filePath("p1")).replace("{p2}", base.filePath("p2"));

    // Running from the cwd folder lets a relative lookup find the cwd files. The old directory is
    // restored before QCOMPARE, which returns early on failure.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(base.filePath("cwd")));
    // Names are encoded to local file-name bytes. The own folder is passed as an empty string when
    // the row has none.
    const std::string found = resolveProgram(QFile::encodeName(name).toStdString(),
                                             withOwnFolder ? QFile::encodeName(base.filePath("own")).toStdString()
                                                           : std::string(),
                                             QFile::encodeName(path).toStdString());
    QDir::setCurrent(previous);

    // The expected result is the full path of the name inside the folder given by the row, or an
    // empty string.
    const QString want = expected.isEmpty() ? QString() : base.filePath(expected + "/" + name);
    QCOMPARE(QString::fromStdString(found), want);
}

// No application object is created, since none of these tests needs a display.
QTEST_APPLESS_MAIN(TestLauncherLogic)
#include "tst_launcher_model.moc"
