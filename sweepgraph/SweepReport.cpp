/*
 * Draws the sweep chart outside its window: as a bitmap written through SafeSave, and as a report
 * page for a printer, an image or the preview dialog. PrintPage and PageImage each prepare a
 * painter and hand it to PaintPage with a scale k in device pixels per millimetre, so one layout
 * in millimetres serves any resolution. Bitmap and page both settle the chart before drawing it.
 * The preview runner is the one state kept between calls; ShowPreview uses it in place of exec()
 * when it is set.
 */
#include "sweepgraph/SweepReport.h"
#include "sweepgraph/SweepChart.h"

#include <QChart>
#include <QChartView>
#include <QFont>
#include <QGraphicsScene>
#include <QLocale>
#include <QPainter>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

namespace SweepReport {
namespace {
PreviewRunner& CurrentRunner()
{
    static PreviewRunner runner;
    return runner;
}

QFont Tahoma(int points)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setFamilies({ QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans") });
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

QRectF Mm(const QRectF& mm, double k) { return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k); }

// Text whose top left is at (left, topMm) of the band; returns where it ends.
double Label(QPainter& painter, double k, double left, double topMm, const QString& text, int points)
{
    painter.setFont(Tahoma(points));
    // The box is deliberately larger than the measured text, and `used` receives the rectangle the
    // text really takes; its right edge lets PaintPage place the date after the caption.
    const QRectF box(left, topMm * k, 4 * painter.fontMetrics().horizontalAdvance(text) + 10,
        painter.fontMetrics().height() * 2);
    QRectF used;
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text, &used);
    return used.right();
}
} // namespace

QImage ChartBitmap(SweepChart& chart)
{
    QChartView* view = chart.View();
    chart.Settle();
    QImage image(view->size(), QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so white goes down before the view draws over it.
    image.fill(Qt::white);
    QPainter painter(&image);
    view->render(&painter);
    return image;
}

SafeSave::Outcome SaveChartBitmap(SweepChart& chart, const QString& path, const SafeSave::Ask& ask)
{
    return SafeSave::Save(path, ask, [&chart](QIODevice& out) { return ChartBitmap(chart).save(&out, "BMP"); });
}

QString PrintDateText(const QDateTime& when)
{
    // The quoted separators are copied literally and the C locale is fixed, so the text does not
    // change with the system's regional settings.
    return QLocale::c().toString(when, QStringLiteral("yyyy'/'MM'/'dd HH':'mm':'ss"));
}

void PaintPage(QPainter& painter, double k, SweepChart& chart, const QDateTime& printed)
{
    painter.save();
    painter.fillRect(Mm(kTitleBandMm, k), Qt::white);
    painter.setPen(Qt::black);
    Label(painter, k, kTitleLeftMm * k, kTitleTopMm, QStringLiteral("Graph Report"), 14);
    // With k = 10 the date normally starts at 2307; a caption ending at 2320 moves it to 2335.
    const double captionEnd = Label(painter, k, kDateCaptionLeftMm * k, kDateTopMm, QStringLiteral("Print Date :"), 10);
    // Where Tahoma is missing the caption may run wider; the date then moves right, never over it.
    const double dateLeft = std::max(kDateLeftMm * k, captionEnd + 1.5 * k);
    Label(painter, k, dateLeft, kDateTopMm, PrintDateText(printed), 10);

    // The report chart is laid out once at its own size and scaled onto the page,
    // so the print matches the preview at any resolution.
    chart.Settle();
    QChart* report = chart.ReportChart();
    QGraphicsScene* scene = report->scene();
    painter.setRenderHint(QPainter::Antialiasing);
    scene->render(&painter, Mm(kChartMm, k), report->geometry(), Qt::IgnoreAspectRatio);
    painter.restore();
}

void SetUpPrinter(QPrinter& printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    // Puts the painter's origin at the top left of the printable area, as PaintPage expects; with
    // a full page it would be the paper's corner.
    printer.setFullPage(false);
}

void PrintPage(QPrinter& printer, SweepChart& chart, const QDateTime& printed)
{
    QPainter painter;
    // A printer that cannot be opened ends the call silently, with no page painted.
    if (!painter.begin(&printer))
        return;
    PaintPage(painter, printer.resolution() / 25.4, chart, printed);
}

QImage PageImage(SweepChart& chart, double dpi, const QDateTime& printed)
{
    // At 254 dpi k is 10: the sheet is 2970 x 2100 pixels and the margins shift the origin by 50.
    const double k = dpi / 25.4;
    QImage image(qRound(kPageWidthMm * k), qRound(kPageHeightMm * k), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(kMarginMm * k, kMarginMm * k);
    PaintPage(painter, k, chart, printed);
    return image;
}

void ShowPreview(SweepChart& chart, QWidget* parent)
{
    // Declared before the dialog, which keeps a pointer to it, so the printer is destroyed after
    // the dialog.
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    // The date is the one of building the page, as each repaint of the preview rebuilds it.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&chart](QPrinter* p) { PrintPage(*p, chart, QDateTime::currentDateTime()); });
    if (CurrentRunner())
        CurrentRunner()(dialog, printer);
    else
        dialog.exec();
}

void SetPreviewRunner(PreviewRunner runner) { CurrentRunner() = std::move(runner); }

} // namespace SweepReport
