#pragma once
// What leaves the window of the sweep chart: the on-screen chart as a bitmap
// file, and the one-page graph report (A4 landscape) with its print preview.
#include "platform/core/SafeSave.h"

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

class QPainter;
class QPaintDevice;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;
class SweepChart;

namespace SweepReport {

// The page as laid out, in millimetres from the top left of the printable area.
inline constexpr double kPageWidthMm = 297;
inline constexpr double kPageHeightMm = 210;
inline constexpr double kMarginMm = 5;
inline constexpr QRectF kTitleBandMm { 0, 0, 287.1, 14.3 };
inline constexpr QRectF kChartMm { 5.8, 21.2, 271.7, 120.9 };
inline constexpr double kTitleLeftMm = 114.8, kTitleTopMm = 3.2;
inline constexpr double kDateCaptionLeftMm = 209.6, kDateTopMm = 2.1;
inline constexpr double kDateLeftMm = 230.7;

// The on-screen chart on white at its on-screen size.
QImage ChartBitmap(SweepChart& chart);
// "Save Graph" after the save dialog: one question when `path` exists, then
// the bitmap, saved whole or not at all.
SafeSave::Outcome SaveChartBitmap(SweepChart& chart, const QString& path, const SafeSave::Ask& ask);

// The date and time as the page prints them.
QString PrintDateText(const QDateTime& when);

// Paints the page onto `painter`, whose origin is the top left of the printable
// area, at `pixelsPerMm` device pixels per millimetre.
void PaintPage(QPainter& painter, double pixelsPerMm, SweepChart& chart, const QDateTime& printed);
// A4 landscape, 5 mm margins, millimetres.
void SetUpPrinter(QPrinter& printer);
// One page onto a printer set up as above.
void PrintPage(QPrinter& printer, SweepChart& chart, const QDateTime& printed);
// The whole sheet (margins included) on white, at `dpi`.
QImage PageImage(SweepChart& chart, double dpi, const QDateTime& printed);

// Opens the print preview of the page; returns when it is closed.
void ShowPreview(SweepChart& chart, QWidget* parent);
// Tests take the dialog instead of a person: the runner gets it set up and
// connected, and decides what happens to it. An empty runner restores exec().
using PreviewRunner = std::function<void(QPrintPreviewDialog&, QPrinter&)>;
void SetPreviewRunner(PreviewRunner runner);

} // namespace SweepReport
