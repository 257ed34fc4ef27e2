// The floor for the routine designer's page: a bare program that paints the
// same page (the drawing operations of the default cycle) with plain QPainter
// calls, once on an image the size of the preview's paper at 50 per cent (as
// a screen would, which also loads the fonts) and then into a QPdfWriter
// written to a file. Prints one line of JSON in milliseconds. Under callgrind
// (--collect-atstart=no) the two are collected alone and dumped as "image"
// and "pdf".

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <valgrind/callgrind.h>
#include <chrono>
#include <cstdio>
#include <variant>

#include "cycle_page.h"
#include "designer_state.h"
#include "training_cycle.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

QColor FromBgr(gravix::BgrColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QRectF Rect(const tsgxroutine::PageRect &r) { return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// The page in page units (hundredths of a millimetre) on a painter already
// scaled to them.
void Paint(QPainter &painter, const tsgxroutine::Page &page)
{
    for (const tsgxroutine::PageOp &op : page) {
        if (const auto *rect = std::get_if<tsgxroutine::RectangleOp>(&op)) {
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(Qt::white);
            painter.drawRect(Rect(rect->rect));
            continue;
        }
        const auto &text = std::get<tsgxroutine::TextOp>(op);
        QFont font(QString::fromStdString(text.face));
        font.setPixelSize(int(text.pointSize * 2540 / 72.0 + 0.5));
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false);
        painter.setFont(font);
        painter.setPen(FromBgr(text.color));
        painter.setClipRect(Rect(text.clip));
        painter.drawText(QPointF(text.x, text.y + QFontMetricsF(font).ascent()), QString::fromStdString(text.text));
        painter.setClipping(false);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    const QString pdfPath = QDir(folder).filePath(QStringLiteral("bench-floor.pdf"));
    // The face the suite draws "Courier" in.
    QFont::insertSubstitutions(QStringLiteral("Courier"), {QStringLiteral("Liberation Mono")});

    const tsgxroutine::DesignerState designer;
    tsgxroutine::CycleBuilder builder;
    tsgxroutine::CycleGrid cycle;
    builder.buildCycle(cycle, tsgxroutine::kDefaultMaximum, designer.currentSpringCount(),
                       designer.currentGrip(), tsgxroutine::Intensity::Heavy);
    const tsgxroutine::Page page = tsgxroutine::drawCyclePage(cycle);

    // The paper at 50 per cent of 96 pixels per inch.
    const Clock::time_point t0 = Clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    QImage screen(408, 528, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(408.0 / tsgxroutine::kLetterWidth, 528.0 / tsgxroutine::kLetterHeight);
        Paint(painter, page);
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("image");
    const Clock::time_point t1 = Clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    {
        QPdfWriter writer(pdfPath);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(2540);
        QPainter painter(&writer);
        Paint(painter, page);
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("pdf");
    const Clock::time_point t2 = Clock::now();
    const qint64 bytes = QFile(pdfPath).size();
    QFile::remove(pdfPath);
    if (bytes <= 0) {
        std::printf("{\"ok\":false,\"error\":\"no PDF written\"}\n");
        return 1;
    }
    std::printf("{\"ok\":true,\"image_ms\":%.3f,\"pdf_ms\":%.3f,\"pdf_bytes\":%lld}\n", Ms(t0, t1), Ms(t1, t2),
                bytes);
    return 0;
}
