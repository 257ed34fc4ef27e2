// The splash picture: stored as a baseline JFIF JPEG of 375 x 500, decoded
// by libjpeg; damaged data gives no picture and leaves the process running.

#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "jpeg_decoder.h"
#include "splash_picture.h"

using namespace tintgrid;

namespace {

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
        const auto data = SplashPictureJpeg();
        QVERIFY(data.size() > 1000);
        QCOMPARE(int(data[0]), 0xFF);
        QCOMPARE(int(data[1]), 0xD8);
        QVERIFY(std::equal(data.begin() + 6, data.begin() + 11, "JFIF"));
        QVERIFY(hasMarker(data, 0xC0));   // baseline frame
        QVERIFY(!hasMarker(data, 0xC2));  // not progressive
    }

    void storedPictureDecodes()
    {
        const auto picture = DecodeJpeg(SplashPictureJpeg());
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
        const auto data = SplashPictureJpeg();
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
            DecodeJpeg({reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())});
        QVERIFY(!picture.has_value());
    }
};

QTEST_APPLESS_MAIN(TestJpegDecoder)
#include "tst_jpeg_decoder.moc"
