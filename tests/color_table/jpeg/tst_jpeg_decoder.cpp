// The splash picture: stored as a baseline JFIF JPEG of 375 x 500, decoded
// by libjpeg; damaged data gives no picture and leaves the process running,
// and a header declaring a huge picture is refused before anything is set
// aside for it.

#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "jpeg_decoder.h"
#include "splash_picture.h"

using namespace tintgrid;

namespace {

// The address space this process has ever taken, in kilobytes: memory set
// aside counts even while it is never touched.
long long peakAddressSpaceKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmPeak:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool hasMarker(std::span<const std::uint8_t> data, std::uint8_t marker)
{
    for (std::size_t i = 0; i + 1 < data.size(); ++i)
        if (data[i] == 0xFF && data[i + 1] == marker)
            return true;
    return false;
}

}  // namespace

class TestJpegDecoder : public QObject {
    Q_OBJECT
private slots:
    void storedPictureIsBaselineJfif()
    {
        const auto data = splashPictureJpeg();
        QVERIFY(data.size() > 1000);
        QCOMPARE(int(data[0]), 0xFF);
        QCOMPARE(int(data[1]), 0xD8);
        QVERIFY(std::equal(data.begin() + 6, data.begin() + 11, "JFIF"));
        QVERIFY(hasMarker(data, 0xC0));   // baseline frame
        QVERIFY(!hasMarker(data, 0xC2));  // not progressive
    }

    void storedPictureDecodes()
    {
        const auto picture = decodeJpeg(splashPictureJpeg());
        QVERIFY(picture.has_value());
        QCOMPARE(picture->width, 375);
        QCOMPARE(picture->height, 500);
        QCOMPARE(picture->rgb.size(), std::size_t(375 * 500 * 3));
        // A pixel of the flat navy heading, within JPEG's loss.
        const std::uint8_t *px = picture->rgb.data() + (10 * 375 + 10) * 3;
        const int expected[] = {0x20, 0x30, 0x60};
        for (int c = 0; c < 3; ++c)
            QVERIFY2(std::abs(px[c] - expected[c]) <= 6, qPrintable(QString::number(px[c])));
    }

    void damagedDataGivesNoPicture_data()
    {
        const auto data = splashPictureJpeg();
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("start marker only") << QByteArray("\xFF\xD8", 2);
        QTest::newRow("header cut") << QByteArray(reinterpret_cast<const char *>(data.data()), 300);
        QTest::newRow("half the picture")
            << QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size() / 2));
        QTest::newRow("last byte missing")
            << QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size() - 3));
        QTest::newRow("garbage") << QByteArray(4096, '\x5A');
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }
    void damagedDataGivesNoPicture()
    {
        QFETCH(QByteArray, bytes);
        const auto picture =
            decodeJpeg({reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())});
        QVERIFY(!picture.has_value());
    }

    // A small progressive picture whose header declares 65495 x 65496
    // pixels: libjpeg would set aside all of its coefficients (12.8 GB) as
    // decoding starts. The size is refused from the header alone.
    void hugeDeclaredSizeRefusedFromHeader()
    {
        QFile sample(QStringLiteral(JPEG_SAMPLES_DIR "/progressive.jpg"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QByteArray bytes = sample.readAll();
        const qsizetype frame = bytes.indexOf("\xFF\xC2");  // the progressive frame header
        QVERIFY(frame > 0);
        const char size[4] = {char(0xFF), char(0xD8), char(0xFF), char(0xD7)};  // height, then width
        bytes.replace(frame + 5, 4, QByteArray(size, 4));
        {
            // Declared as written, and well formed otherwise: libjpeg reads the header.
            const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
            QCOMPARE((data[frame + 5] << 8) | data[frame + 6], 65496);
            QCOMPARE((data[frame + 7] << 8) | data[frame + 8], 65495);
        }
        const long long before = peakAddressSpaceKb();
        QVERIFY(before > 0);
        const auto picture =
            decodeJpeg({reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())});
        QVERIFY(!picture.has_value());
        const long long grown = peakAddressSpaceKb() - before;
        QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 kB set aside").arg(grown)));
    }
};

QTEST_APPLESS_MAIN(TestJpegDecoder)
#include "tst_jpeg_decoder.moc"
