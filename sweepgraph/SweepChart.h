#pragma once
// The sweep chart: eight line series on the screen and the same eight on the
// report page, always changed together (the screen first). Series 0..7 are the
// primary, secondary, monitor 1 and monitor 2 traces of the first run, then of
// the comparison run. The chart draws what it is given: point scaling and the
// choice of fixed ranges belong to the sweep's core.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QAbstractAxis;
class QChart;
class QChartView;
class QColor;
class QGraphicsScene;
class QLineSeries;
class QValueAxis;
class QWidget;

// One point as the core hands it over; the colour is a colour value with red
// in the lowest byte, as the trace colours are kept.
struct SweepChartPoint {
    double x = 0;
    double y = 0;
    uint32_t colour = 0;
};

class SweepChart : public QObject {
    Q_OBJECT

public:
    static constexpr int kSeriesCount = 8;
    enum class Axis { Left, Right, Bottom };

    // The on-screen view is made a child of viewParent; the tab places it.
    explicit SweepChart(QWidget* viewParent, QObject* parent = nullptr);
    ~SweepChart() override;

    QChartView* View() const;
    QChart* ScreenChart() const { return screen_.chart; }
    // The report chart, brought up to date first.
    QChart* ReportChart();
    // A series as Qt holds it, brought up to date first (see the live tail below).
    QLineSeries* ScreenSeries(int series);
    QLineSeries* ReportSeries(int series);

    // ---- Points (series 0..7; an index outside is ignored) ----
    void AddPoint(int series, double x, double y, uint32_t colour);
    // A whole series at once, for a redraw: one change per chart, not one per point.
    void Replace(int series, const QList<SweepChartPoint>& points);
    void Clear(int series);
    void ClearAll();
    int PointCount(int series) const;
    uint32_t PointColour(int series, int index) const;
    // Highest and lowest Y of a series, 0 for an empty series.
    double HighestY(int series) const;
    double LowestY(int series) const;

    // ---- Series look ----
    void SetActive(int series, bool on);
    bool Active(int series) const;
    // Left or Right; the right axis scales the series on it but is never shown.
    void AttachTo(int series, Axis axis);
    Axis AttachedTo(int series) const;

    // ---- Axes ----
    // A fixed range; refused (false, nothing changes) when min is above max,
    // a bound is no number, or the logarithmic bottom axis would reach 0 or below.
    bool SetRange(Axis axis, double min, double max);
    // Automatic: the axis spans the active series on it; without points it
    // keeps its fixed range.
    void SetAutomatic(Axis axis, bool on);
    bool Automatic(Axis axis) const;
    // The range shown now.
    double Minimum(Axis axis) const;
    double Maximum(Axis axis) const;
    void SetLogarithmic(bool on);
    bool Logarithmic() const { return logarithmic_; }

    // While points arrive one by one, an automatic axis grows with some room to
    // spare instead of at every point; this fits automatic axes to the data again
    // (for the end of a run). Every other change fits them at once.
    void Tighten();

    // Brings the report chart and both layouts up to date, for rendering outside
    // the event loop.
    void Settle();

    static QColor ToColour(uint32_t value);
    // The series' name (0..7), which the legend and the graph parameters show too.
    static QString SeriesName(int series);

private:
    struct Range {
        bool any = false;
        double minX = 0, maxX = 0, minPositiveX = 0, minY = 0, maxY = 0;
        void Take(double x, double y);
    };
    struct SeriesState {
        QList<uint32_t> colours;
        uint32_t lineColour = 0;
        bool marked = false; // some points carry a colour of their own
        Range range;
        bool active = true;
        Axis axis = Axis::Left;
        int merged = 0;          // points held by the screen's main series
        bool reportStale = false; // the report series lags behind
    };
    struct AxisState {
        bool automatic = false;
        double fixedMin = 0, fixedMax = 0;
        double shownMin = 0, shownMax = 0;
        bool fromData = false; // the shown range was taken from the data
    };
    struct Pane {
        QChart* chart = nullptr;
        std::array<QLineSeries*, kSeriesCount> series {};
        std::array<QLineSeries*, kSeriesCount> tail {}; // screen only
        bool rangesStale = false;
        QValueAxis* left = nullptr;
        QValueAxis* right = nullptr;
        QAbstractAxis* bottom = nullptr;            // in the chart
        std::unique_ptr<QAbstractAxis> spareBottom; // the other scale, out of the chart
    };

    void BuildPane(Pane& pane, bool report);
    void SetLineColour(int series, uint32_t colour);
    void ApplyMarks(int series, QLineSeries* line, int first, int count);
    void Merge(int series);
    QList<QPointF> Points(int series) const;
    void SyncReport();
    void UpdateAxis(Axis axis, bool growing = false);
    void UpdateAxes(bool growing = false);
    void ShowRange(Axis axis, double min, double max, bool fromData);
    static bool Valid(int series) { return series >= 0 && series < kSeriesCount; }

    QPointer<QChartView> view_;
    std::unique_ptr<QGraphicsScene> reportScene_;
    Pane screen_;
    Pane report_;
    std::array<SeriesState, kSeriesCount> state_ {};
    std::array<AxisState, 3> axes_ {};
    bool logarithmic_ = false;
};
