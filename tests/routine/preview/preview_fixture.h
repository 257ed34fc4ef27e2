#pragma once
// Shared pieces of the preview tests: a page in the routine's faces and
// colours, a pretend printer list, a preview dialog whose dialogs the test
// answers, and readers for the poppler tools.

#include <QFileDialog>
#include <QImage>
#include <QList>
#include <QPrintDialog>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <linux/capability.h>
#include <memory>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "message_recorder.h"
#include "page_ops.h"
#include "preview_controls.h"
#include "preview_dialog.h"
#include "printer_access.h"

namespace preview_test {

using tsgxroutine::Page;
using tsgxroutine::PageRect;
using tsgxroutine::RectangleOp;
using tsgxroutine::TextOp;
using gravix::test::MessageRecorder;

inline constexpr gravix::BgrColor kPurple = 0x0058003C;
inline constexpr gravix::BgrColor kRed = 0x004040D0;
inline constexpr gravix::BgrColor kGreen = 0x002A842A;
inline constexpr PageRect kFrame{2000, 1000, 19590, 26940};
inline constexpr PageRect kTextBox{2200, 1200, 9595, 26740};

inline PageRect ruleBox(int y) { return {9795, y, 19490, 26840}; }

// A frame, two week headings, set lines and answer lines laid out as the
// routine lays them out.
inline Page samplePage()
{
    Page page;
    page.push_back(RectangleOp{kFrame});
    int y = 1200;
    const char *sets[2][2] = {{"2 * 8 (127.5) x 8", "2 * 10 (147.2) x 5"},
                              {"2 * 9 (137.9) x 3", "2 * 11 (152.9) x 3"}};
    for (int week = 1; week <= 2; ++week) {
        PageRect clip = kTextBox;
        clip.top = y;
        page.push_back(TextOp{2200, y, clip, "Week : " + std::to_string(week), "Tohoma", 12, kPurple});
        y += 423;
        for (const char *set : sets[week - 1]) {
            page.push_back(TextOp{3200, y, kTextBox, set, "Courier", 12, kRed});
            page.push_back(TextOp{9795, y, ruleBox(y), "_ _ _ _ _ _ _ _ _ _ _ _ _ _", "Courier", 12, kGreen});
            y += 423;
        }
        y += 423;
    }
    return page;
}

// Pretends a printer is, or is not, installed.
class FakePrinters : public tsgxroutine::PrinterAccess {
public:
    explicit FakePrinters(bool installed, std::optional<PageRect> area = std::nullopt)
        : installed_(installed), area_(area) {}
    bool printerInstalled() const override { return installed_; }
    std::optional<PageRect> printableArea(const QPrinter &) const override { return area_; }
    bool installed_;
    std::optional<PageRect> area_;
};

// A preview dialog whose print and save dialogs are answered by the answers
// the test sets, also after the dialog is made (shown for real while none
// is set), on the pretend printers given (the system's when none are).
class PreviewUnderTest {
public:
    explicit PreviewUnderTest(std::function<Page()> drawPage,
                              std::shared_ptr<tsgxroutine::PrinterAccess> printers = {})
        : dialog(servicesWith(std::move(printers)), std::move(drawPage))
    {
    }

    std::function<bool(QPrintDialog &)> printAnswer;
    std::function<bool(QFileDialog &)> saveAnswer;
    tsgxroutine::PreviewDialog dialog;

private:
    tsgxroutine::PreviewServices servicesWith(std::shared_ptr<tsgxroutine::PrinterAccess> printers)
    {
        tsgxroutine::PreviewServices services;
        services.printers = std::move(printers);
        services.runPrintDialog = [this](QPrintDialog &d) {
            return printAnswer ? printAnswer(d) : d.exec() == QDialog::Accepted;
        };
        services.runSaveDialog = [this](QFileDialog &d) {
            return saveAnswer ? saveAnswer(d) : d.exec() == QDialog::Accepted;
        };
        return services;
    }
};

// While it lives, this thread meets file permissions as a user does: the
// rights that let root pass over them are set aside, and put back after.
class PermissionsCount {
public:
    PermissionsCount()
    {
        ok_ = ::syscall(SYS_capget, &header_, saved_) == 0;
        if (!ok_)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (const unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        ok_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionsCount()
    {
        if (ok_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsCount(const PermissionsCount &) = delete;
    PermissionsCount &operator=(const PermissionsCount &) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool ok_ = false;
};

// Runs a tool; the standard output, or a null string when it failed.
inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    return out.isNull() ? QStringLiteral("") : out;
}

struct Word {
    QString text;
    QRectF box;  // points
};

// Every word pdftotext finds, with its box in points.
inline QList<Word> pdfWords(const QString &pdf)
{
    QList<Word> words;
    const QString xml = runTool("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        const double x1 = m.captured(3).toDouble(), y1 = m.captured(4).toDouble();
        words.append({m.captured(5), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
    }
    return words;
}

// Page units (hundredths of a millimetre) in points.
inline double unitsToPoints(double units) { return units / 2540.0 * 72.0; }

// The first page rendered at 254 pixels per inch: one pixel per 0.1 mm.
inline QImage pdfRaster(const QString &pdf, const QTemporaryDir &dir)
{
    const QString base = dir.filePath("raster");
    if (runTool("pdftoppm", {"-r", "254", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, base}).isNull())
        return QImage();
    return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
}

// How many pixels in the rectangle have exactly this colour.
inline int countColour(const QImage &image, const QRect &area, QRgb colour)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// Whether every pixel in the rectangle is a shade of grey.
inline bool allGrey(const QImage &image, const QRect &area)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return false;
        }
    return true;
}

}  // namespace preview_test
