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
    QPen grid(report ? QColor(128, 128, 128) : Alpha(Qt::white, 110));
    grid.setStyle(Qt::DotLine);
    grid.setWidth(1);
    axis->setGridLinePen(grid);
    QPen minor(report ? QColor(200, 200, 200) : Alpha(Qt::white, 45));
    minor.setStyle(Qt::DotLine);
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
    log->setLabelFormat(QStringLiteral("%g"));
    log->setMinorTickCount(8);
    StyleAxis(linear, report);
    StyleAxis(log, report);
    pane.bottom = linear;
    pane.spareBottom.reset(log);
    c->addAxis(linear, Qt::AlignBottom);

    for (int s = 0; s < kSeriesCount; ++s) {
        auto* line = new QLineSeries;
        line->setName(QString::fromLatin1(kSeriesTitles[s]));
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
}

// ---- Points ----

void SweepChart::AddPoint(int series, double x, double y, uint32_t colour)
{
    if (!Valid(series))
        return;
    SeriesState& st = state_[series];
    const int index = int(st.colours.size());
    if (index == 0)
        SetLineColour(series, colour);
    st.colours.append(colour);
    screen_.series[series]->append(x, y);
    report_.series[series]->append(x, y);
    if (colour != st.lineColour)
        MarkPoint(series, index, colour);

    // Only when the new point widens a range do the axes move.
    const Range before = st.range;
    st.range.Take(x, y);
    if (!before.any || st.range.minX != before.minX || st.range.maxX != before.maxX || st.range.minY != before.minY
        || st.range.maxY != before.maxY || st.range.minPositiveX != before.minPositiveX)
        UpdateAxes();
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
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> own;
    for (int i = 0; i < points.size(); ++i) {
        const SweepChartPoint& p = points[i];
        xy.append(QPointF(p.x, p.y));
        st.colours.append(p.colour);
        st.range.Take(p.x, p.y);
        if (p.colour != line)
            own.insert(i,
                { { QXYSeries::PointConfiguration::Color, ToColour(p.colour) },
                    { QXYSeries::PointConfiguration::Visibility, true },
                    { QXYSeries::PointConfiguration::Size, 5.0 } });
    }
    SetLineColour(series, line);
    for (QLineSeries* s : { screen_.series[series], report_.series[series] }) {
        if (st.marked)
            s->clearPointsConfiguration();
        s->replace(xy);
        if (!own.isEmpty())
            s->setPointsConfiguration(own);
    }
    st.marked = !own.isEmpty();
    UpdateAxes();
}

void SweepChart::Clear(int series)
{
    if (!Valid(series))
        return;
    SeriesState& st = state_[series];
    for (QLineSeries* s : { screen_.series[series], report_.series[series] }) {
        s->clear();
        if (st.marked)
            s->clearPointsConfiguration();
    }
    st.marked = false;
    st.colours.clear();
    st.range = Range {};
    UpdateAxes();
}

void SweepChart::ClearAll()
{
    for (int s = 0; s < kSeriesCount; ++s)
        Clear(s);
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
    for (QLineSeries* s : { screen_.series[series], report_.series[series] }) {
        QPen pen = s->pen();
        pen.setColor(ToColour(colour));
        s->setPen(pen);
    }
}

// The line takes the colour of the series' first point; a point of another
// colour shows it as a dot of its own, so no colour handed over is lost.
void SweepChart::MarkPoint(int series, int index, uint32_t colour)
{
    for (QLineSeries* s : { screen_.series[series], report_.series[series] })
        s->setPointConfiguration(index,
            { { QXYSeries::PointConfiguration::Color, ToColour(colour) },
                { QXYSeries::PointConfiguration::Visibility, true },
                { QXYSeries::PointConfiguration::Size, 5.0 } });
    state_[series].marked = true;
}

// ---- Series look ----

void SweepChart::SetActive(int series, bool on)
{
    if (!Valid(series) || state_[series].active == on)
        return;
    state_[series].active = on;
    screen_.series[series]->setVisible(on);
    report_.series[series]->setVisible(on);
    UpdateAxes();
}

bool SweepChart::Active(int series) const { return Valid(series) && state_[series].active; }

void SweepChart::AttachTo(int series, Axis axis)
{
    if (!Valid(series) || axis == Axis::Bottom || state_[series].axis == axis)
        return;
    state_[series].axis = axis;
    for (Pane* pane : { &screen_, &report_ }) {
        QLineSeries* s = pane->series[series];
        s->detachAxis(axis == Axis::Left ? pane->right : pane->left);
        s->attachAxis(axis == Axis::Left ? pane->left : pane->right);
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
        for (QLineSeries* s : pane->series)
            s->detachAxis(old);
        pane->chart->removeAxis(old);
        old->setParent(nullptr);
        pane->spareBottom.reset(old);
        pane->chart->addAxis(next, Qt::AlignBottom);
        for (QLineSeries* s : pane->series)
            s->attachAxis(next);
        pane->bottom = next;
    }
    AxisState& b = axes_[int(Axis::Bottom)];
    b.shownMin = b.shownMax = std::numeric_limits<double>::quiet_NaN();
    UpdateAxis(Axis::Bottom);
}

void SweepChart::UpdateAxes()
{
    UpdateAxis(Axis::Left);
    UpdateAxis(Axis::Right);
    UpdateAxis(Axis::Bottom);
}

void SweepChart::UpdateAxis(Axis axis)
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
    } else if (log && (min <= 0 || max <= min)) {
        max = max > 0 ? max : 1000;
        min = max / 1000;
    }
    ShowRange(axis, min, max);
}

void SweepChart::ShowRange(Axis axis, double min, double max)
{
    AxisState& a = axes_[int(axis)];
    if (a.shownMin == min && a.shownMax == max)
        return;
    a.shownMin = min;
    a.shownMax = max;
    for (Pane* pane : { &screen_, &report_ }) {
        QAbstractAxis* target = axis == Axis::Left ? pane->left : axis == Axis::Right ? pane->right : pane->bottom;
        target->setRange(min, max);
        if (auto* value = qobject_cast<QValueAxis*>(target))
            NiceTicks(value, min, max);
    }
}

void SweepChart::Settle()
{
    // Chart layouts are posted; run them now so that a render sees the present state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
