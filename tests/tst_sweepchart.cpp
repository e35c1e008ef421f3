// The sweep chart as a component: points, colours, axes, the bitmap and the
// report page, without the form.
#include "sweepgraph/SweepChart.h"
#include "sweepgraph/SweepReport.h"
#include "sim/FileSizeLimit.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

namespace {
// The low byte is red, the next green and the third blue: 16711680 is 255 * 65536, and 32768 is
// 128 * 256.
constexpr uint32_t kBlue = 16711680;  // 0, 0, 255
constexpr uint32_t kGreen = 32768;    // 0, 128, 0
constexpr uint32_t kRed = 255;        // 255, 0, 0
// Blue plus red: 16711680 + 255, which gives 255, 0, 255.
constexpr uint32_t kFuchsia = 16711935;

// Returns null when the chart has no horizontal axis. A qobject_cast of null is null again, so the
// calling test fails its check instead of crashing.
QAbstractAxis* BottomAxis(QChart* chart)
{
    const auto axes = chart->axes(Qt::Horizontal);
    return axes.isEmpty() ? nullptr : axes.front();
}

// Pixels of a colour, near enough for antialiased edges.
int CountColour(const QImage& image, const QColor& colour, const QRect& area, int tolerance = 40)
{
    // The area is clipped to the image first, so no pixel outside it is read. An area wholly
    // outside becomes an empty rectangle and gives 0. Red, green and blue must each lie within the
    // tolerance, limits included.
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}

// Dark pixels (text) in an area.
int CountInk(const QImage& image, const QRect& area)
{
    // Ink is a grey value below 100, so black text counts and silver at 192 does not. Pure blue
    // (39) and pure red (87) count too, which makes this a measure for areas without traces.
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++n;
    return n;
}

// Adds a sine trace with x at 10, 20, 30 and so on, and y between 50 and 150 times the scale. Two
// traces with different scales do not meet, because at the same x one is a fixed fraction of the
// other.
void Sweep(SweepChart& chart, int series, int points, uint32_t colour, double scale = 1)
{
    for (int i = 1; i <= points; ++i)
        chart.AddPoint(series, i * 10.0, scale * (100 + 50 * std::sin(i / 3.0)), colour);
}

// Empty when the variable is not set, and the tests then skip saving their pictures. Set it to an
// existing folder to look at the results by eye.
QString KeepDir()
{
    const QString dir = qEnvironmentVariable("TAVRION_SWEEPCHART_PICTURES");
    return dir;
}
} // namespace

// Gives each test a fresh chart inside a shown host widget. QtTest calls init() before and
// cleanup() after each test function, so no points, ranges or axis modes carry over. The tests
// drive the chart through its public calls and then compare the screen chart with the report
// chart, or count pixels in the images that SweepReport makes from it.
class SweepChartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> host_;
    // Declared after host_, so it is also destroyed first if cleanup() did not run.
    std::unique_ptr<SweepChart> chart_;

private slots:
    void init()
    {
        host_ = std::make_unique<QWidget>();
        host_->resize(840, 520);
        chart_ = std::make_unique<SweepChart>(host_.get());
        // This size is what theBitmapIsTheChartAtItsSize expects of the saved picture, 820 by 500.
        // Change the two together.
        chart_->View()->setGeometry(0, 0, 820, 500);
        host_->show();
    }
    void cleanup()
    {
        // The preview runner is set on the class, not on a chart, and the one in the preview test
        // refers to that test's local variables. Left in place it would outlive them.
        SweepReport::SetPreviewRunner({});
        // The chart goes before its host. A Qt parent deletes its children, so the other order
        // could leave chart_ pointing at something already deleted.
        chart_.reset();
        host_.reset();
    }

    void startsWithTheFixedRangesOfAFreshChart()
    {
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Left), 0.0);
        QCOMPARE(chart_->Maximum(SweepChart::Axis::Left), 999.999);
        QCOMPARE(chart_->Maximum(SweepChart::Axis::Bottom), 200.0);
        QCOMPARE(chart_->ScreenChart()->title(), QStringLiteral("Sweep Graph"));
        QVERIFY(chart_->ReportChart()->title().isEmpty());
        QVERIFY(!chart_->ScreenChart()->legend()->isVisible());
        for (int s = 0; s < SweepChart::kSeriesCount; ++s) {
            QCOMPARE(chart_->ScreenSeries(s)->count(), 0);
            QVERIFY(!chart_->ScreenSeries(s)->pointsVisible());
        }
        QCOMPARE(chart_->ScreenSeries(0)->name(), QStringLiteral("Primary_1"));
        QCOMPARE(chart_->ScreenSeries(7)->name(), QStringLiteral("Monitor(2)_2"));
        QCOMPARE(chart_->ScreenSeries(0)->pen().width(), 3);
        QCOMPARE(chart_->ScreenSeries(4)->pen().width(), 2);
        // Series 6 is 1 wide on the screen but 3 wide on the report, so the two charts hold their
        // own pens and one cannot be copied from the other.
        QCOMPARE(chart_->ScreenSeries(6)->pen().width(), 1);
        QCOMPARE(chart_->ReportSeries(6)->pen().width(), 3);
    }

    void pointsReachBothChartsInStep()
    {
        Sweep(*chart_, 0, 10, kBlue);
        Sweep(*chart_, 1, 10, kGreen);
        chart_->AddPoint(5, 1, 2, kRed);
        for (int s = 0; s < SweepChart::kSeriesCount; ++s) {
            // Series 0 and 1 got ten points, series 5 got one, and the rest must stay empty. This
            // catches a point that lands in a neighbouring series.
            const int expected = s <= 1 ? 10 : s == 5 ? 1 : 0;
            QCOMPARE(chart_->PointCount(s), expected);
            QCOMPARE(chart_->ScreenSeries(s)->count(), expected);
            QCOMPARE(chart_->ReportSeries(s)->count(), expected);
        }
        // Index 9 is the tenth point, i = 10 in Sweep(), so x is 100.
        QCOMPARE(chart_->ScreenSeries(0)->at(9), QPointF(100, 100 + 50 * std::sin(10 / 3.0)));
        QCOMPARE(chart_->ReportSeries(0)->points(), chart_->ScreenSeries(0)->points());

        chart_->Clear(0);
        QCOMPARE(chart_->ScreenSeries(0)->count(), 0);
        QCOMPARE(chart_->ReportSeries(0)->count(), 0);
        // An empty series reports 0 as its highest value, so a caller cannot tell it from a series
        // whose top is 0 without asking PointCount().
        QCOMPARE(chart_->HighestY(0), 0.0);
        QCOMPARE(chart_->PointCount(1), 10);
        chart_->ClearAll();
        for (int s = 0; s < SweepChart::kSeriesCount; ++s)
            QCOMPARE(chart_->ReportSeries(s)->count(), 0);
    }

    void replaceSetsAWholeSeriesAtOnce()
    {
        Sweep(*chart_, 2, 5, kRed);
        QList<SweepChartPoint> points;
        for (int i = 0; i < 1000; ++i)
            points.append({ 1.0 + i, i * 0.5, kGreen });
        // The spies are attached after the first five points, so they only see what Replace()
        // does.
        QSignalSpy replaced(chart_->ScreenSeries(2), &QXYSeries::pointsReplaced);
        QSignalSpy added(chart_->ScreenSeries(2), &QXYSeries::pointAdded);
        chart_->Replace(2, points);
        // One replacement signal and no single additions: a thousand points cause one update
        // instead of a thousand.
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(added.count(), 0);
        QCOMPARE(chart_->PointCount(2), 1000);
        QCOMPARE(chart_->ReportSeries(2)->count(), 1000);
        // The last point, i = 999, is x = 1 + 999 and y = 999 * 0.5. The count of 1000 shows that
        // the five earlier points are gone.
        QCOMPARE(chart_->ScreenSeries(2)->at(999), QPointF(1000, 499.5));
        QCOMPARE(chart_->HighestY(2), 499.5);
        QCOMPARE(chart_->LowestY(2), 0.0);
        // The series was red before. The new points bring their own colour, and the line takes it
        // over.
        QCOMPARE(chart_->ScreenSeries(2)->color(), SweepChart::ToColour(kGreen));
    }

    void aPointsColourComesWithThePoint()
    {
        chart_->AddPoint(0, 1, 1, kBlue);
        chart_->AddPoint(0, 2, 2, kBlue);
        chart_->AddPoint(0, 3, 3, kRed);
        // The first point sets the line colour and the third differs from it. PointColour()
        // returns what was passed in, whatever the line shows.
        QCOMPARE(chart_->PointColour(0, 0), kBlue);
        QCOMPARE(chart_->PointColour(0, 2), kRed);
        QCOMPARE(chart_->ScreenSeries(0)->color(), QColor(0, 0, 255));
        QCOMPARE(chart_->ReportSeries(0)->color(), QColor(0, 0, 255));
        // The odd point shows its own colour on both charts.
        for (QLineSeries* s : { chart_->ScreenSeries(0), chart_->ReportSeries(0) }) {
            const auto own = s->pointConfiguration(2);
            QCOMPARE(own.value(QXYSeries::PointConfiguration::Color).value<QColor>(), QColor(255, 0, 0));
            // A point in the line's colour has no configuration of its own; only the odd one does.
            QVERIFY(s->pointConfiguration(1).isEmpty());
        }
        // After a clear, the next point's colour is the line's.
        chart_->Clear(0);
        chart_->AddPoint(0, 1, 1, kFuchsia);
        QCOMPARE(chart_->ScreenSeries(0)->color(), QColor(255, 0, 255));
        // Point configurations are stored by index. One left over from before the clear would
        // colour a later point at index 2 red.
        QVERIFY(chart_->ScreenSeries(0)->pointsConfiguration().isEmpty());
    }

    void manyLivePointsKeepTheirOrderAndColours()
    {
        QList<QPointF> expected;
        for (int i = 0; i < 150; ++i) {
            // One red point among 150 makes a shift visible: if the order or an index slipped, the
            // odd colour would sit somewhere other than 100.
            chart_->AddPoint(3, i, i * i, i == 100 ? kRed : kBlue);
            expected.append(QPointF(i, i * i));
        }
        QCOMPARE(chart_->PointCount(3), 150);
        QCOMPARE(chart_->HighestY(3), 149.0 * 149);
        for (QLineSeries* s : { chart_->ScreenSeries(3), chart_->ReportSeries(3) }) {
            QCOMPARE(s->points(), expected);
            // Checks the whole list of keys, not just entry 100, so a configuration on any other
            // point fails as well.
            QCOMPARE(s->pointsConfiguration().keys(), QList<int> { 100 });
            QCOMPARE(s->pointConfiguration(100).value(QXYSeries::PointConfiguration::Color).value<QColor>(),
                QColor(255, 0, 0));
        }
        // More points after a look at the series carry on where it ended.
        chart_->AddPoint(3, 150, 0, kBlue);
        expected.append(QPointF(150, 0));
        QCOMPARE(chart_->ScreenSeries(3)->points(), expected);
        QCOMPARE(chart_->ReportSeries(3)->points(), expected);
    }

    void theLinesAreDrawnInTheirPointsColours()
    {
        chart_->SetAutomatic(SweepChart::Axis::Left, true);
        chart_->SetAutomatic(SweepChart::Axis::Bottom, true);
        Sweep(*chart_, 0, 50, kBlue);
        // Half the height of the blue trace at each x, so the two lines do not cover each other
        // and both can be counted.
        Sweep(*chart_, 1, 50, kRed, 0.5);
        const QImage image = SweepReport::ChartBitmap(*chart_);
        const QRect all = image.rect();
        QVERIFY(CountColour(image, QColor(0, 0, 255), all) > 300);
        QVERIFY(CountColour(image, QColor(255, 0, 0), all) > 300);
        // Neither trace is green, so a hit would mean a series drawn in a colour that its points
        // do not have. The smaller tolerance keeps blended edge pixels out.
        QVERIFY(CountColour(image, QColor(0, 128, 0), all, 20) == 0);
    }

    void activeHidesAndShowsOnBoth()
    {
        chart_->SetActive(4, false);
        QVERIFY(!chart_->Active(4));
        QVERIFY(!chart_->ScreenSeries(4)->isVisible());
        QVERIFY(!chart_->ReportSeries(4)->isVisible());
        chart_->SetActive(4, true);
        QVERIFY(chart_->ReportSeries(4)->isVisible());
    }

    void automaticRangeFollowsTheActiveSeries()
    {
        chart_->SetAutomatic(SweepChart::Axis::Left, true);
        chart_->SetAutomatic(SweepChart::Axis::Bottom, true);
        chart_->AddPoint(0, 1, 10, kBlue);
        chart_->AddPoint(0, 5, 50, kBlue);
        // Lowest y is now -20 and highest 50, a span of 70. The margin of 4 % is 2.8, which gives
        // the limits -22.8 and 52.8 below.
        chart_->AddPoint(1, 3, -20, kGreen);
        // Growing point by point, the axes take some room to spare...
        QVERIFY(chart_->Minimum(SweepChart::Axis::Bottom) <= 1.0);
        QVERIFY(chart_->Maximum(SweepChart::Axis::Bottom) >= 5.0);
        QVERIFY(chart_->Minimum(SweepChart::Axis::Left) <= -20 - 2.8);
        QVERIFY(chart_->Maximum(SweepChart::Axis::Left) >= 50 + 2.8);
        // ...and fit the data when told.
        chart_->Tighten();
        // The bottom axis gets no margin: it ends exactly at the first and last x.
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Bottom), 1.0);
        QCOMPARE(chart_->Maximum(SweepChart::Axis::Bottom), 5.0);
        // 4 % of the span above and below.
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Left), -20 - 2.8);
        QCOMPARE(chart_->Maximum(SweepChart::Axis::Left), 50 + 2.8);
        auto* left = qobject_cast<QValueAxis*>(chart_->ReportChart()->axes(Qt::Vertical).front());
        // The report chart has axes of its own, which must follow the screen chart.
        QCOMPARE(left->max(), 50 + 2.8);
        chart_->SetActive(1, false);
        // Without series 1 the data run from 10 to 50, so the margin is 4 % of 40, or 1.6, and the
        // minimum 8.4. No second Tighten() is called: hiding a series refits the axis by itself.
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Left), 10 - 1.6);
        // A series on the right axis leaves the left one.
        chart_->SetActive(1, true);
        chart_->AttachTo(1, SweepChart::Axis::Right);
        QCOMPARE(chart_->AttachedTo(1), SweepChart::Axis::Right);
        // Series 1 is visible again, but its -20 no longer counts here because it belongs to the
        // other axis.
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Left), 10 - 1.6);
        chart_->AttachTo(1, SweepChart::Axis::Left);
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Left), -20 - 2.8);
        // The extremes belong to the series and do not change with its axis or with the margin.
        QCOMPARE(chart_->HighestY(0), 50.0);
        QCOMPARE(chart_->LowestY(1), -20.0);
    }

    void aFlatTraceStillGetsARange()
    {
        chart_->SetAutomatic(SweepChart::Axis::Left, true);
        chart_->AddPoint(0, 1, 0, kBlue);
        chart_->AddPoint(0, 2, 0, kBlue);
        chart_->Tighten();
        // The span is 0 here, so a margin of 4 % would also be 0 and the axis would have no
        // height. It gets 1 above and below instead.
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Left), -1.0);
        QCOMPARE(chart_->Maximum(SweepChart::Axis::Left), 1.0);
    }

    void fixedRangeAndItsRefusals()
    {
        // Automatic ranging is off, so the points added next must not move the limits set by hand.
        chart_->SetAutomatic(SweepChart::Axis::Left, false);
        Sweep(*chart_, 0, 10, kBlue);
        QVERIFY(chart_->SetRange(SweepChart::Axis::Left, 10, 50));
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Left), 10.0);
        QCOMPARE(chart_->Maximum(SweepChart::Axis::Left), 50.0);
        // A reversed range and one with NaN are refused with false, and the checks after them show
        // that the earlier 10 to 50 stays whole, with neither end changed.
        QVERIFY(!chart_->SetRange(SweepChart::Axis::Left, 50, 10));
        QVERIFY(!chart_->SetRange(SweepChart::Axis::Left, qQNaN(), 10));
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Left), 10.0);
        QCOMPARE(chart_->Maximum(SweepChart::Axis::Left), 50.0);
        QVERIFY(chart_->SetRange(SweepChart::Axis::Left, -5, 5));
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Left), -5.0);
    }

    void logarithmicSwapsTheBottomAxis()
    {
        chart_->SetAutomatic(SweepChart::Axis::Bottom, true);
        for (double f : { 0.02, 0.1, 1.0, 10.0, 100.0, 1000.0 })
            chart_->AddPoint(0, f, f, kBlue);
        chart_->SetLogarithmic(true);
        for (QChart* c : { chart_->ScreenChart(), chart_->ReportChart() }) {
            // The cast gives null for a linear axis, so this proves the type. The size check then
            // proves that the old axis was taken out and not left beside the new one.
            auto* log = qobject_cast<QLogValueAxis*>(BottomAxis(c));
            QVERIFY(log);
            QCOMPARE(c->axes(Qt::Horizontal).size(), 1);
            QVERIFY(chart_->ScreenSeries(0)->attachedAxes().contains(BottomAxis(chart_->ScreenChart())));
        }
        // The logarithmic axis widens to whole decades: 0.02 goes down to 0.01, while 1000 is
        // already a decade and stays.
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Bottom), 0.01);
        QCOMPARE(chart_->Maximum(SweepChart::Axis::Bottom), 1000.0);
        // Zero has no logarithm, so a range starting there is refused while the axis is
        // logarithmic.
        QVERIFY(!chart_->SetRange(SweepChart::Axis::Bottom, 0, 100));
        chart_->SetLogarithmic(false);
        for (QChart* c : { chart_->ScreenChart(), chart_->ReportChart() })
            QVERIFY(qobject_cast<QValueAxis*>(BottomAxis(c)));
        // Back on the linear axis the minimum is the smallest x itself, no longer rounded to a
        // decade.
        QCOMPARE(chart_->Minimum(SweepChart::Axis::Bottom), 0.02);
        // Series 3 has no points, but it must be attached to the new axis too, or points added
        // later would have no scale.
        QVERIFY(chart_->ScreenSeries(3)->attachedAxes().contains(BottomAxis(chart_->ScreenChart())));
        // Back and forth again: the axes are kept, not lost.
        chart_->SetLogarithmic(true);
        chart_->SetLogarithmic(false);
        QCOMPARE(chart_->ScreenSeries(0)->count(), 6);
    }

    void theBitmapIsTheChartAtItsSize()
    {
        Sweep(*chart_, 0, 100, kBlue);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("graph.bmp"));
        int asked = 0;
        const SafeSave::Outcome out
            = SweepReport::SaveChartBitmap(*chart_, path, [&](const QString&) { return ++asked, true; });
        QVERIFY(out.written);
        QCOMPARE(out.warning, QString());
        QCOMPARE(asked, 0);
        QImage read(path, "BMP");
        QVERIFY(!read.isNull());
        QCOMPARE(read.size(), QSize(820, 500));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A BMP file starts with these two letters. Reading them shows that the format is right
        // and not merely the file extension.
        QCOMPARE(f.read(2), QByteArray("BM"));
        // The black chart with its blue trace.
        QVERIFY(CountColour(read, QColor(0, 0, 0), read.rect(), 10) > 820 * 500 / 2);
        QVERIFY(CountColour(read, QColor(0, 0, 255), read.rect()) > 200);
        if (!KeepDir().isEmpty())
            read.save(KeepDir() + QStringLiteral("/chart.png"));
    }

    void aComparedLogarithmicSweepOnTheScreen()
    {
        // Both runs of a frequency sweep, 20 Hz to 2 MHz in kHz, drawn live.
        chart_->SetAutomatic(SweepChart::Axis::Left, true);
        chart_->SetAutomatic(SweepChart::Axis::Bottom, true);
        chart_->SetLogarithmic(true);
        const uint32_t colours[8] = { kBlue, kGreen, kRed, 8388736, kFuchsia, 128, 65535, 4227327 };
        for (int i = 0; i < 200; ++i) {
            // Five decades in 200 even steps on a logarithmic scale: i = 0 gives 0.02 and i = 199
            // gives 2000, both in kHz.
            const double f = 0.02 * std::pow(10.0, 5.0 * i / 199);
            const double c = 500 + 300 * std::tanh(std::log10(f) - 1);
            // Series t and t + 4 are the same trace in the two runs. Dividing by t + 1 spreads the
            // four traces, and the factor 0.93 with the 10 added sets the second run slightly
            // apart.
            for (int t = 0; t < 4; ++t) {
                chart_->AddPoint(t, f, c / (t + 1), colours[t]);
                chart_->AddPoint(t + 4, f, c / (t + 1) * 0.93 + 10, colours[t + 4]);
            }
        }
        chart_->Tighten();
        const QImage image = SweepReport::ChartBitmap(*chart_);
        for (int t = 0; t < 8; ++t)
            QVERIFY2(CountColour(image, SweepChart::ToColour(colours[t]), image.rect(), 30) > 100,
                qPrintable(QString::number(t)));
        // The decades are labelled under the plot, and no stale linear axis remains.
        const QRect plot = chart_->ScreenChart()->plotArea().toAlignedRect();
        // A strip 14 pixels high, starting 4 pixels below the plot and 20 pixels in from either
        // side, where white pixels can only be expected from the axis labels.
        const QRect labels(plot.left() + 20, plot.bottom() + 4, plot.width() - 40, 14);
        QVERIFY(CountColour(image, Qt::white, labels, 60) > 60);
        if (!KeepDir().isEmpty()) {
            image.save(KeepDir() + QStringLiteral("/chart-compare-log.png"));
            SweepReport::PageImage(*chart_, 100, QDateTime::currentDateTime())
                .save(KeepDir() + QStringLiteral("/report-compare-log.png"));
        }
    }

    void aBitmapThatCannotBeWrittenSaysSo()
    {
        QTemporaryDir dir;
        // The folder "gone" is not created, so the file cannot be opened for writing.
        const QString path = dir.filePath(QStringLiteral("gone/graph.bmp"));
        const SafeSave::Outcome out = SweepReport::SaveChartBitmap(*chart_, path, [](const QString&) { return true; });
        QVERIFY(!out.written);
        // The path in the message uses the separators of the platform, so the expected text has to
        // convert it as well.
        QCOMPARE(out.warning, QStringLiteral("The file can not be written !\n") + QDir::toNativeSeparators(path));
        QVERIFY(!QFile::exists(path));
    }

    // The bitmap's last bytes reach the disk only when the file is closed; when
    // they do not, the old file stays and the operator is told.
    void aDiskThatFillsUpKeepsTheOldBitmap()
    {
        Sweep(*chart_, 0, 100, kBlue);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("graph.bmp"));
        const QByteArray old = QByteArray("old bitmap").repeated(1000);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        QBuffer bitmap;
        bitmap.open(QIODevice::WriteOnly);
        QVERIFY(SweepReport::ChartBitmap(*chart_).save(&bitmap, "BMP"));
        // The same picture is first written to memory to learn its exact size. With the limit one
        // byte below it, only the end of the file fails to fit.
        const qint64 size = bitmap.data().size();
        const std::optional<QString> warning = WithFileSizeLimit(size - 1, [&] {
            return SweepReport::SaveChartBitmap(*chart_, path, [](const QString&) { return true; }).warning;
        });
        QVERIFY(warning);
        QCOMPARE(*warning, QStringLiteral("The file can not be written !\n") + QDir::toNativeSeparators(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared in full, because a half-written bitmap would also leave a file at this path.
        QCOMPARE(f.readAll(), old);
        // No temporary file may be left beside the old bitmap after the failed save.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"graph.bmp"});
    }

    void theReportPageShowsTitleDateAndTraces()
    {
        chart_->SetAutomatic(SweepChart::Axis::Left, true);
        chart_->SetAutomatic(SweepChart::Axis::Bottom, true);
        Sweep(*chart_, 0, 100, kBlue);
        // At a scale of 0.4 this trace lies below the blue one at each x, so both stay countable.
        Sweep(*chart_, 2, 100, kRed, 0.4);
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        QCOMPARE(SweepReport::PrintDateText(when), QStringLiteral("2026/03/04 05:06:07"));
        const double dpi = 100;
        const QImage page = SweepReport::PageImage(*chart_, dpi, when);
        const double k = dpi / 25.4;
        // At 100 dpi a millimetre is about 3.94 pixels, so the A4 landscape page is 1169 by 827.
        QCOMPARE(page.size(), QSize(qRound(297 * k), qRound(210 * k)));
        // Positions are given in millimetres inside the 5 mm page margin, which is added here: x =
        // 0 becomes pixel 20 at 100 dpi.
        auto mm = [k](double x, double y, double w, double h) {
            return QRect(qRound((5 + x) * k), qRound((5 + y) * k), qRound(w * k), qRound(h * k));
        };
        // Title, date caption and date where the band puts them; nothing left of the title.
        QVERIFY(CountInk(page, mm(114.8, 3.2, 45, 8)) > 100);
        QVERIFY(CountInk(page, mm(209.6, 2.1, 20, 6)) > 50);
        QVERIFY(CountInk(page, mm(230.7, 2.1, 50, 6)) > 80);
        // The strip stops short of the title at 114.8 mm. Ink in it would mean a title that starts
        // too far left.
        QCOMPARE(CountInk(page, mm(0, 0, 110, 14)), 0);
        // The chart on its silver ground, with both traces.
        const QRect chartArea = mm(5.8, 21.2, 271.7, 120.9);
        // The tolerance of 6 is narrow, so that only the silver ground counts and not other greys.
        QVERIFY(CountColour(page, QColor(192, 192, 192), chartArea, 6) > 1000);
        QVERIFY(CountColour(page, QColor(0, 0, 255), chartArea) > 300);
        QVERIFY(CountColour(page, QColor(255, 0, 0), chartArea) > 300);
        // Below the chart the page is empty.
        QCOMPARE(CountInk(page, mm(0, 145, 287, 50)), 0);
        if (!KeepDir().isEmpty())
            page.save(KeepDir() + QStringLiteral("/report.png"));
    }

    void thePreviewUsesAnA4LandscapePrinterAndPrintsToPdf()
    {
        Sweep(*chart_, 0, 20, kBlue);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        bool opened = false;
        // The runner takes the place of the dialog's own event loop, so the test is not held up by
        // a window waiting for a user.
        SweepReport::SetPreviewRunner([&](QPrintPreviewDialog& dialog, QPrinter& printer) {
            opened = true;
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Preview"));
            const QPageLayout layout = printer.pageLayout();
            QCOMPARE(layout.orientation(), QPageLayout::Landscape);
            QCOMPARE(layout.pageSize().id(), QPageSize::A4);
            QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(5, 5, 5, 5));
            // The output has to be switched to the PDF file before paintRequested is emitted,
            // because that signal starts the printing.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            emit dialog.paintRequested(&printer);
        });
        SweepReport::ShowPreview(*chart_, host_.get());
        // The checks inside the runner would not be reached if it were not called, so this makes
        // sure that it was.
        QVERIFY(opened);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Counts page objects. The character after "Page" is part of each pattern, so the "/Type
        // /Pages" entry of the page tree is not counted; exactly one page is expected.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    }
};

// Supplies main() with the application object that the widgets need, so these tests run as a
// program of their own.
QTEST_MAIN(SweepChartTest)
#include "tst_sweepchart.moc"
