#include "sweepgraph/SweepChart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFont>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr const char* kSeriesTitles[SweepChart::kSeriesCount] = { "Primary_1", "Second_1", "Monitor(1)_1",
    "Monitor(2)_1", "Primary_2", "Second_2", "Monitor(1)_2", "Monitor(2)_2" };
// The comparison run's monitors are drawn thinner on the screen so that the
// first run stays readable beneath them; the printed page uses one width.
constexpr int kScreenWidths[SweepChart::kSeriesCount] = { 3, 3, 3, 3, 2, 2, 1, 1 };
constexpr int kReportWidth = 3;

// The chart as it lies on the report page at 96 dpi (271.7 mm x 120.9 mm); it
// is scaled, not laid out again, when the page is printed.
constexpr int kReportWidthPx = 1027;
constexpr int kReportHeightPx = 457;

const QColor kSilver(192, 192, 192);

QColor Alpha(const QColor& c, int alpha)
{
    QColor out = c;
    out.setAlpha(alpha);
    return out;
}

// About six ticks on round values (1, 2 or 5 times a power of ten), with as
// many decimals as those values need.
void NiceTicks(QValueAxis* axis, double min, double max)
{
    const double span = max - min;
    if (!(span > 0) || !std::isfinite(span))
        return;
    const double raw = span / 6;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / power;
    const double step = (f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10) * power;
    const int decimals = std::clamp(int(-std::floor(std::log10(step) + 1e-9)), 0, 6);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

void StyleAxis(QAbstractAxis* axis, bool report)
{
    const QColor ink = report ? QColor(Qt::black) : QColor(Qt::white);
    axis->setLinePenColor(ink);
    axis->setLabelsColor(ink);
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({ QStringLiteral("Arial"), QStringLiteral("DejaVu Sans") });
    font.setPointSize(8);
    axis->setLabelsFont(font);
    // Thin solid lines, faint: dotted ones cost a repaint several times as much.
    QPen grid(report ? QColor(160, 160, 160) : Alpha(Qt::white, 70));
    grid.setWidth(1);
    axis->setGridLinePen(grid);
    QPen minor(report ? QColor(222, 222, 222) : Alpha(Qt::white, 28));
    axis->setMinorGridLinePen(minor);
}
} // namespace

void SweepChart::Range::Take(double x, double y)
{
    if (!any) {
        any = true;
        minX = maxX = x;
        minY = maxY = y;
        minPositiveX = x > 0 ? x : 0;
        return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    if (x > 0 && (minPositiveX <= 0 || x < minPositiveX))
        minPositiveX = x;
}

QString SweepChart::SeriesName(int series) { return QString::fromLatin1(kSeriesTitles[series]); }

QColor SweepChart::ToColour(uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

SweepChart::SweepChart(QWidget* viewParent, QObject* parent)
    : QObject(parent)
    , reportScene_(std::make_unique<QGraphicsScene>())
{
    // Until the first reset: left 0..999.999 fixed, bottom up to 200.
    axes_[int(Axis::Left)] = { false, 0, 999.999, 0, 0 };
    axes_[int(Axis::Right)] = { false, 0, 999.999, 0, 0 };
    axes_[int(Axis::Bottom)] = { false, 0, 200, 0, 0 };

    BuildPane(screen_, false);
    BuildPane(report_, true);

    view_ = new QChartView(screen_.chart, viewParent);
    view_->setObjectName(QStringLiteral("SweepGraphChartView"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setBackgroundBrush(Qt::black);

    reportScene_->addItem(report_.chart);
    report_.chart->setGeometry(0, 0, kReportWidthPx, kReportHeightPx);

    for (auto& a : axes_)
        a.shownMin = a.shownMax = std::numeric_limits<double>::quiet_NaN();
    UpdateAxes();
    SyncReport();
}

QChartView* SweepChart::View() const { return view_; }

SweepChart::~SweepChart()
{
    // The screen chart belongs to its view, the report chart to our scene.
    reportScene_.reset();
}

void SweepChart::BuildPane(Pane& pane, bool report)
{
    pane.chart = new QChart;
    QChart* c = pane.chart;
    c->setObjectName(report ? QStringLiteral("ReportChart") : QStringLiteral("SweepGraphChart"));
    c->legend()->hide();
    c->setBackgroundRoundness(0);
    c->setBackgroundPen(Qt::NoPen);
    c->setMargins(QMargins(6, 4, 14, 4));
    c->setLocalizeNumbers(true);
    c->setLocale(QLocale(QLocale::English, QLocale::UnitedStates)); // "1,000.5" whatever the user's locale
    c->setPlotAreaBackgroundVisible(true);
    if (report) {
        c->setBackgroundBrush(kSilver);
        c->setPlotAreaBackgroundBrush(Qt::white);
        c->setPlotAreaBackgroundPen(QPen(Qt::black, 1));
    } else {
        c->setBackgroundBrush(Qt::black);
        c->setPlotAreaBackgroundBrush(Qt::black);
        c->setPlotAreaBackgroundPen(QPen(Qt::white, 1));
        c->setTitle(QStringLiteral("Sweep Graph"));
        c->setTitleBrush(Qt::white);
        QFont title(QStringLiteral("Arial"));
        title.setFamilies({ QStringLiteral("Arial"), QStringLiteral("DejaVu Sans") });
        title.setPointSize(11);
        title.setBold(true);
        c->setTitleFont(title);
    }

    pane.left = new QValueAxis;
    pane.right = new QValueAxis;
    StyleAxis(pane.left, report);
    StyleAxis(pane.right, report);
    pane.right->setVisible(false);
    c->addAxis(pane.left, Qt::AlignLeft);
    c->addAxis(pane.right, Qt::AlignRight);

    auto* linear = new QValueAxis;
    auto* log = new QLogValueAxis;
    log->setBase(10);
    // With localized numbers Qt needs the precision spelt out.
    log->setLabelFormat(QStringLiteral("%.6g"));
    // Minor decade lines cost a live repaint about as much as the traces do;
    // the page, painted once, has them.
    log->setMinorTickCount(report ? 8 : 0);
    StyleAxis(linear, report);
    StyleAxis(log, report);
    pane.bottom = linear;
    pane.spareBottom.reset(log);
    c->addAxis(linear, Qt::AlignBottom);

    for (int s = 0; s < kSeriesCount; ++s) {
        auto* line = new QLineSeries;
        line->setName(SeriesName(s));
        line->setObjectName(QStringLiteral("Series%1").arg(s + (report ? 9 : 1)));
        QPen pen(Qt::black, report ? kReportWidth : kScreenWidths[s]);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        line->setPen(pen);
        line->setPointsVisible(false);
        c->addSeries(line);
        line->attachAxis(pane.bottom);
        line->attachAxis(pane.left);
        pane.series[s] = line;
    }
    if (report)
        return;
    // The live tails come after the eight, so that the series keep their places 0..7.
    for (int s = 0; s < kSeriesCount; ++s) {
        auto* line = new QLineSeries;
        line->setName(pane.series[s]->name());
        line->setPen(pane.series[s]->pen());
        line->setPointsVisible(false);
        c->addSeries(line);
        line->attachAxis(pane.bottom);
        line->attachAxis(pane.left);
        pane.tail[s] = line;
    }
}

// ---- Points ----
//
// Qt redraws a whole line whenever one point is added to it, so a long series
// costs more per point than a short one. Live points therefore go to a short
// tail series drawn on top of the main one, and are moved into it in blocks;
// the report chart, which nobody sees until it is painted, is brought up to date
// only then.

namespace {
constexpr int kTailPoints = 64;
}

void SweepChart::AddPoint(int series, double x, double y, uint32_t colour)
{
    if (!Valid(series))
        return;
    SeriesState& st = state_[series];
    const int index = int(st.colours.size());
    if (index == 0)
        SetLineColour(series, colour);
    st.colours.append(colour);
    if (colour != st.lineColour)
        st.marked = true;
    QLineSeries* tail = screen_.tail[series];
    if (tail->count() == 0 && st.merged > 0)
        tail->append(screen_.series[series]->at(st.merged - 1)); // joins the tail to the line
    tail->append(x, y);
    if (st.marked)
        ApplyMarks(series, tail, st.merged > 0 ? st.merged - 1 : 0, tail->count());
    if (index + 1 - st.merged >= kTailPoints)
        Merge(series);
    st.reportStale = true;

    // Only when the new point widens a range do the axes move.
    const Range before = st.range;
    st.range.Take(x, y);
    if (!before.any || st.range.minX != before.minX || st.range.maxX != before.maxX || st.range.minY != before.minY
        || st.range.maxY != before.maxY || st.range.minPositiveX != before.minPositiveX)
        UpdateAxes(true);
}

void SweepChart::Merge(int series)
{
    SeriesState& st = state_[series];
    QLineSeries* tail = screen_.tail[series];
    if (tail->count() == 0)
        return;
    QLineSeries* main = screen_.series[series];
    main->replace(Points(series));
    tail->clear();
    tail->clearPointsConfiguration();
    st.merged = int(st.colours.size());
    if (st.marked)
        ApplyMarks(series, main, 0, st.merged);
}

QList<QPointF> SweepChart::Points(int series) const
{
    const SeriesState& st = state_[series];
    QList<QPointF> points = screen_.series[series]->points();
    const QList<QPointF> tail = screen_.tail[series]->points();
    points.reserve(st.colours.size());
    for (int i = st.merged > 0 ? 1 : 0; i < tail.size(); ++i)
        points.append(tail[i]);
    return points;
}

// The points of [first, first + count) whose colour is not the line's, as dots
// of their own colour on `line`, whose point 0 is point `first`.
void SweepChart::ApplyMarks(int series, QLineSeries* line, int first, int count)
{
    const SeriesState& st = state_[series];
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> own;
    for (int i = 0; i < count && first + i < st.colours.size(); ++i) {
        const uint32_t c = st.colours[first + i];
        if (c != st.lineColour)
            own.insert(i,
                { { QXYSeries::PointConfiguration::Color, ToColour(c) },
                    { QXYSeries::PointConfiguration::Visibility, true },
                    { QXYSeries::PointConfiguration::Size, 5.0 } });
    }
    line->clearPointsConfiguration();
    if (!own.isEmpty())
        line->setPointsConfiguration(own);
}

void SweepChart::Replace(int series, const QList<SweepChartPoint>& points)
{
    if (!Valid(series))
        return;
    SeriesState& st = state_[series];
    st.colours.clear();
    st.colours.reserve(points.size());
    st.range = Range {};
    QList<QPointF> xy;
    xy.reserve(points.size());
    const uint32_t line = points.isEmpty() ? st.lineColour : points.front().colour;
    st.marked = false;
    for (const SweepChartPoint& p : points) {
        xy.append(QPointF(p.x, p.y));
        st.colours.append(p.colour);
        st.range.Take(p.x, p.y);
        st.marked = st.marked || p.colour != line;
    }
    SetLineColour(series, line);
    QLineSeries* main = screen_.series[series];
    screen_.tail[series]->clear();
    screen_.tail[series]->clearPointsConfiguration();
    main->clearPointsConfiguration();
    main->replace(xy);
    st.merged = int(xy.size());
    if (st.marked)
        ApplyMarks(series, main, 0, st.merged);
    st.reportStale = true;
    UpdateAxes();
}

void SweepChart::Clear(int series)
{
    if (!Valid(series))
        return;
    SeriesState& st = state_[series];
    for (QLineSeries* s : { screen_.series[series], screen_.tail[series] }) {
        s->clear();
        s->clearPointsConfiguration();
    }
    st.marked = false;
    st.colours.clear();
    st.merged = 0;
    st.range = Range {};
    st.reportStale = true;
    UpdateAxes();
}

void SweepChart::ClearAll()
{
    for (int s = 0; s < kSeriesCount; ++s)
        Clear(s);
}

QLineSeries* SweepChart::ScreenSeries(int series)
{
    Merge(series);
    return screen_.series[series];
}

QLineSeries* SweepChart::ReportSeries(int series)
{
    SyncReport();
    return report_.series[series];
}

QChart* SweepChart::ReportChart()
{
    SyncReport();
    return report_.chart;
}

void SweepChart::SyncReport()
{
    for (int s = 0; s < kSeriesCount; ++s) {
        SeriesState& st = state_[s];
        if (!st.reportStale)
            continue;
        QLineSeries* line = report_.series[s];
        line->clearPointsConfiguration();
        line->replace(Points(s));
        if (st.marked)
            ApplyMarks(s, line, 0, int(st.colours.size()));
        st.reportStale = false;
    }
    if (report_.rangesStale) {
        report_.rangesStale = false;
        for (Axis axis : { Axis::Left, Axis::Right, Axis::Bottom }) {
            const AxisState& a = axes_[int(axis)];
            QAbstractAxis* target = axis == Axis::Left ? report_.left
                : axis == Axis::Right                  ? report_.right
                                                       : report_.bottom;
            // The new tick step first: the old one over the new range could mean millions of ticks.
            if (auto* value = qobject_cast<QValueAxis*>(target))
                NiceTicks(value, a.shownMin, a.shownMax);
            target->setRange(a.shownMin, a.shownMax);
        }
    }
}

int SweepChart::PointCount(int series) const { return Valid(series) ? int(state_[series].colours.size()) : 0; }

uint32_t SweepChart::PointColour(int series, int index) const
{
    if (!Valid(series) || index < 0 || index >= state_[series].colours.size())
        return 0;
    return state_[series].colours[index];
}

double SweepChart::HighestY(int series) const
{
    return Valid(series) && state_[series].range.any ? state_[series].range.maxY : 0;
}

double SweepChart::LowestY(int series) const
{
    return Valid(series) && state_[series].range.any ? state_[series].range.minY : 0;
}

void SweepChart::SetLineColour(int series, uint32_t colour)
{
    state_[series].lineColour = colour;
    for (QLineSeries* s : { screen_.series[series], screen_.tail[series], report_.series[series] }) {
        QPen pen = s->pen();
        pen.setColor(ToColour(colour));
        s->setPen(pen);
    }
}

// ---- Series look ----

void SweepChart::SetActive(int series, bool on)
{
    if (!Valid(series) || state_[series].active == on)
        return;
    state_[series].active = on;
    for (QLineSeries* s : { screen_.series[series], screen_.tail[series], report_.series[series] })
        s->setVisible(on);
    UpdateAxes();
}

bool SweepChart::Active(int series) const { return Valid(series) && state_[series].active; }

void SweepChart::AttachTo(int series, Axis axis)
{
    if (!Valid(series) || axis == Axis::Bottom || state_[series].axis == axis)
        return;
    state_[series].axis = axis;
    for (Pane* pane : { &screen_, &report_ }) {
        for (QLineSeries* s : { pane->series[series], pane->tail[series] }) {
            if (!s)
                continue;
            s->detachAxis(axis == Axis::Left ? pane->right : pane->left);
            s->attachAxis(axis == Axis::Left ? pane->left : pane->right);
        }
    }
    UpdateAxes();
}

SweepChart::Axis SweepChart::AttachedTo(int series) const { return Valid(series) ? state_[series].axis : Axis::Left; }

// ---- Axes ----

bool SweepChart::SetRange(Axis axis, double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max) || min > max)
        return false;
    if (axis == Axis::Bottom && logarithmic_ && min <= 0)
        return false;
    AxisState& a = axes_[int(axis)];
    a.fixedMin = min;
    a.fixedMax = max;
    UpdateAxis(axis);
    return true;
}

void SweepChart::SetAutomatic(Axis axis, bool on)
{
    axes_[int(axis)].automatic = on;
    UpdateAxis(axis);
}

bool SweepChart::Automatic(Axis axis) const { return axes_[int(axis)].automatic; }
double SweepChart::Minimum(Axis axis) const { return axes_[int(axis)].shownMin; }
double SweepChart::Maximum(Axis axis) const { return axes_[int(axis)].shownMax; }

void SweepChart::SetLogarithmic(bool on)
{
    if (logarithmic_ == on)
        return;
    logarithmic_ = on;
    for (Pane* pane : { &screen_, &report_ }) {
        QAbstractAxis* old = pane->bottom;
        QAbstractAxis* next = pane->spareBottom.release();
        const QList<QAbstractSeries*> all = pane->chart->series();
        for (QAbstractSeries* s : all)
            s->detachAxis(old);
        pane->chart->removeAxis(old);
        old->setParent(nullptr);
        pane->spareBottom.reset(old);
        pane->chart->addAxis(next, Qt::AlignBottom);
        for (QAbstractSeries* s : all)
            s->attachAxis(next);
        pane->bottom = next;
    }
    AxisState& b = axes_[int(Axis::Bottom)];
    b.shownMin = b.shownMax = std::numeric_limits<double>::quiet_NaN();
    UpdateAxis(Axis::Bottom);
}

void SweepChart::Tighten() { UpdateAxes(); }

void SweepChart::UpdateAxes(bool growing)
{
    UpdateAxis(Axis::Left, growing);
    UpdateAxis(Axis::Right, growing);
    UpdateAxis(Axis::Bottom, growing);
}

void SweepChart::UpdateAxis(Axis axis, bool growing)
{
    const AxisState& a = axes_[int(axis)];
    const bool log = axis == Axis::Bottom && logarithmic_;
    Range data;
    if (a.automatic) {
        for (const SeriesState& st : state_) {
            if (!st.active || !st.range.any || (axis != Axis::Bottom && st.axis != axis))
                continue;
            if (axis == Axis::Bottom) {
                if (log && st.range.minPositiveX <= 0)
                    continue;
                data.Take(log ? st.range.minPositiveX : st.range.minX, 0);
                data.Take(st.range.maxX, 0);
            } else {
                data.Take(0, st.range.minY);
                data.Take(0, st.range.maxY);
            }
        }
    }
    double min = a.fixedMin, max = a.fixedMax;
    if (data.any) {
        min = axis == Axis::Bottom ? data.minX : data.minY;
        max = axis == Axis::Bottom ? data.maxX : data.maxY;
        if (log) {
            // Whole decades, so that every end of the axis carries a label.
            min = std::pow(10.0, std::floor(std::log10(min)));
            max = std::pow(10.0, std::ceil(std::log10(max)));
            if (min == max)
                max = min * 10;
        } else if (min == max) {
            const double pad = min != 0 ? std::abs(min) * 0.1 : 1;
            min -= pad;
            max += pad;
        } else if (axis != Axis::Bottom) {
            // A little air above and below, so that a thick line at the edge is whole.
            const double pad = (max - min) * 0.04;
            min -= pad;
            max += pad;
        }
        // Every move of an axis redraws every line on it: while a run grows the
        // data, a side that overflows moves on by a quarter of the span more.
        if (growing && !log && a.fromData) {
            if (a.shownMin <= min && max <= a.shownMax)
                return;
            const double room = (max - min) * 0.25;
            min = min >= a.shownMin ? a.shownMin : min - room;
            max = max <= a.shownMax ? a.shownMax : max + room;
        }
    } else if (log && (min <= 0 || max <= min)) {
        max = max > 0 ? max : 1000;
        min = max / 1000;
    }
    ShowRange(axis, min, max, data.any);
}

void SweepChart::ShowRange(Axis axis, double min, double max, bool fromData)
{
    AxisState& a = axes_[int(axis)];
    a.fromData = fromData;
    if (a.shownMin == min && a.shownMax == max)
        return;
    a.shownMin = min;
    a.shownMax = max;
    QAbstractAxis* target = axis == Axis::Left ? screen_.left : axis == Axis::Right ? screen_.right : screen_.bottom;
    // The new tick step first: the old one over the new range could mean millions of ticks.
    if (auto* value = qobject_cast<QValueAxis*>(target))
        NiceTicks(value, min, max);
    target->setRange(min, max);
    report_.rangesStale = true;
}

void SweepChart::Settle()
{
    SyncReport();
    // Chart layouts are posted, and the drawing of a removed axis is deleted
    // later; run both now so that a render sees the present state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
