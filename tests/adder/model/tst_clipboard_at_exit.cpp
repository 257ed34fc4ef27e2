// What becomes of the copied total at exit, and how the keeper offers it to
// a program that pastes afterwards.

#include <QtTest>

#include "clipboard_at_exit.h"

using tsgxadd::ClipboardAtExit;
using tsgxadd::ClipboardFacts;
using tsgxadd::KeptTextReply;

// Registers the enum with Qt's meta-type system so it can serve as a typed column in plan_data.
Q_DECLARE_METATYPE(ClipboardAtExit)

class ClipboardAtExitTest : public QObject {
    Q_OBJECT
private slots:
    void plan_data()
    {
        QTest::addColumn<bool>("onX11");
        QTest::addColumn<bool>("owns");
        QTest::addColumn<bool>("manager");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<ClipboardAtExit>("expected");
        // The keeper is expected only when the program runs on X11, still owns the clipboard, no
        // manager runs, and the text is non-empty and within kMaxKeptTextBytes.
        QTest::newRow("bare window manager: keeper") << true << true << false << QByteArray("159.6945")
                                                     << ClipboardAtExit::KeeperHoldsIt;
        QTest::newRow("manager runs: it saves") << true << true << true << QByteArray("159.6945")
                                                << ClipboardAtExit::ManagerSavesIt;
        // Losing ownership outranks everything: if another program copied since, nothing is done,
        // with or without a manager.
        QTest::newRow("another program copied since") << true << false << false << QByteArray("159.6945")
                                                      << ClipboardAtExit::LeaveAlone;
        QTest::newRow("another program copied, manager runs") << true << false << true << QByteArray("1")
                                                              << ClipboardAtExit::LeaveAlone;
        // An empty QByteArray becomes an empty string, and there is then nothing worth keeping.
        QTest::newRow("nothing copied") << true << true << false << QByteArray() << ClipboardAtExit::LeaveAlone;
        QTest::newRow("not X11") << false << true << false << QByteArray("159.6945")
                                 << ClipboardAtExit::LeaveAlone;
        // These rows test the boundary: exactly kMaxKeptTextBytes is held, and one byte more is
        // left alone.
        QTest::newRow("largest kept text") << true << true << false
                                           << QByteArray(int(tsgxadd::kMaxKeptTextBytes), '7')
                                           << ClipboardAtExit::KeeperHoldsIt;
        QTest::newRow("too long for the keeper") << true << true << false
                                                 << QByteArray(int(tsgxadd::kMaxKeptTextBytes) + 1, '7')
                                                 << ClipboardAtExit::LeaveAlone;
        // The size limit belongs to the keeper alone; a running clipboard manager still receives
        // the oversized text.
        QTest::newRow("too long, but a manager takes it") << true << true << true
                                                          << QByteArray(int(tsgxadd::kMaxKeptTextBytes) + 1, '7')
                                                          << ClipboardAtExit::ManagerSavesIt;
    }
    void plan()
    {
        QFETCH(bool, onX11);
        QFETCH(bool, owns);
        QFETCH(bool, manager);
        QFETCH(QByteArray, text);
        QFETCH(ClipboardAtExit, expected);
        // The designated initializers name each fact, so the row's columns map to fields without
        // relying on field order.
        const ClipboardFacts facts{.onX11 = onX11, .ownsClipboard = owns, .clipboardManagerRunning = manager,
                                   .text = text.toStdString()};
        // planClipboardAtExit is a pure function of the facts, so no display or clipboard is
        // touched.
        QCOMPARE(tsgxadd::planClipboardAtExit(facts), expected);
    }

    void latin1_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QByteArray>("latin1");
        // ASCII passes unchanged, whatever the decimal separator is.
        QTest::newRow("ASCII total") << QByteArray("159.6945") << true << QByteArray("159.6945");
        QTest::newRow("German comma") << QByteArray("159,6945") << true << QByteArray("159,6945");
        // Two-byte UTF-8 sequences for U+0080 to U+00FF become single Latin-1 bytes; "\xC2\x80"
        // (U+0080) gives the byte 0x80.
        QTest::newRow("first beyond ASCII") << QByteArray("\xC2\x80") << true << QByteArray("\x80");
        QTest::newRow("umlaut and y diaeresis") << QByteArray("\xC3\xA4 \xC3\xBF") << true
                                                << QByteArray("\xE4 \xFF");
        // Code points above U+00FF have no Latin-1 byte, so the three-byte euro sign and U+0100
        // give no value at all.
        QTest::newRow("beyond Latin-1 (euro)") << QByteArray("\xE2\x82\xAC") << false << QByteArray();
        QTest::newRow("first beyond Latin-1") << QByteArray("\xC4\x80") << false << QByteArray();
        // An overlong encoding is rejected rather than turned into a zero byte.
        QTest::newRow("overlong NUL") << QByteArray("\xC0\x80") << false << QByteArray();
        // Malformed input is refused as a whole rather than converted in part. This covers a lead
        // byte at the end, a lead byte followed by plain 'A', and a continuation byte with no
        // lead.
        QTest::newRow("cut short") << QByteArray("12\xC3") << false << QByteArray();
        QTest::newRow("lead without continuation") << QByteArray("\xC3" "A") << false << QByteArray();
        QTest::newRow("stray continuation") << QByteArray("\xA4") << false << QByteArray();
    }
    void latin1()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(bool, fits);
        QFETCH(QByteArray, latin1);
        // An empty optional means the text cannot be carried in Latin-1.
        const std::optional<std::string> converted = tsgxadd::latin1FromUtf8(utf8.toStdString());
        QCOMPARE(converted.has_value(), fits);
        // Bytes are compared only when the conversion succeeded, since dereferencing an empty
        // optional is undefined.
        if (fits)
            QCOMPARE(QByteArray::fromStdString(*converted), latin1);
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("bytes");
        // ASCII plus a character beyond Latin-1 tells the UTF-8 targets apart from STRING.
        const QByteArray euro("12 \xE2\x82\xAC");
        QTest::newRow("UTF8_STRING") << QByteArray("159.6945") << QByteArray("UTF8_STRING") << true
                                     << QByteArray("UTF8_STRING") << QByteArray("159.6945");
        // The MIME target replies under its own name with the UTF-8 bytes unchanged.
        QTest::newRow("MIME text") << euro << QByteArray("text/plain;charset=utf-8") << true
                                   << QByteArray("text/plain;charset=utf-8") << euro;
        // The reply's type need not match the request: TEXT is answered as UTF8_STRING, with the
        // bytes unchanged.
        QTest::newRow("TEXT in UTF-8") << euro << QByteArray("TEXT") << true << QByteArray("UTF8_STRING") << euro;
        // STRING is answered in Latin-1, so "\xC3\xA4" goes out as the single byte "\xE4".
        QTest::newRow("STRING in Latin-1") << QByteArray("\xC3\xA4") << QByteArray("STRING") << true
                                           << QByteArray("STRING") << QByteArray("\xE4");
        // STRING is refused rather than sent with lossy bytes when the text has no Latin-1 form.
        QTest::newRow("STRING cannot carry the euro") << euro << QByteArray("STRING") << false << QByteArray()
                                                      << QByteArray();
        QTest::newRow("an image") << QByteArray("1") << QByteArray("image/png") << false << QByteArray()
                                  << QByteArray();
        // MULTIPLE is not among the offered targets and gets no reply, like a type the keeper
        // never holds.
        QTest::newRow("MULTIPLE is not offered") << QByteArray("1") << QByteArray("MULTIPLE") << false
                                                 << QByteArray() << QByteArray();
    }
    void replies()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, target);
        QFETCH(bool, answered);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, bytes);
        const std::optional<KeptTextReply> reply = tsgxadd::keptTextAs(target.toStdString(), text.toStdString());
        QCOMPARE(reply.has_value(), answered);
        // When answered, the type and the bytes are checked together as one reply.
        if (answered)
            QCOMPARE(*reply, (KeptTextReply{type.toStdString(), bytes.toStdString()}));
    }

    // Every target offered is answered for an ASCII total: TARGETS promises
    // nothing the keeper then refuses.
    void everyOfferedTargetAnswers()
    {
        // QVERIFY2 puts the failing target's name in the message, so a refused target is named in
        // the log.
        for (const std::string &target : tsgxadd::keptTextTargets())
            QVERIFY2(tsgxadd::keptTextAs(target, "159.6945").has_value(), target.c_str());
    }
};

// No application object is needed, since every function tested here works on plain strings.
QTEST_APPLESS_MAIN(ClipboardAtExitTest)
#include "tst_clipboard_at_exit.moc"
