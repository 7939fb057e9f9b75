// Summarises the start-up benchmark's runs and plots them.
//
//   startupreport RESULTS.tsv PLOT.png
//
// RESULTS.tsv holds one run a line: program (bareqt, huewell, or earlier for
// an earlier build of Huewell run beside them), run number, milliseconds from
// exec to the first window mapped, peak resident kB. It prints medians,
// minima, maxima and the ratios to bare Qt against the targets, and draws
// every run as a point beside its median into PLOT.png.
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kTargetRatio = 1.05;

struct Run {
    int number;
    double ms;
    double mib;
};

struct Series {
    const char* label;
    QColor colour;
    std::vector<Run> runs;
};

struct Summary {
    double median = 0, min = 0, max = 0;
};

Summary Summarise(std::vector<double> values)
{
    Summary s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.front();
    s.max = values.back();
    return s;
}

template<typename Field> Summary SummariseField(const Series& series, Field field)
{
    std::vector<double> values;
    for (const Run& run : series.runs)
        values.push_back(run.*field);
    return Summarise(values);
}

// A round step for about `ticks` axis divisions over `span`.
double NiceStep(double span, int ticks)
{
    const double raw = span / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * magnitude)
            return m * magnitude;
    return 10 * magnitude;
}

// One panel: runs along x (or one column per series), values up the y axis
// from zero, each run a point and each series' median a dashed line.
void DrawPanel(QPainter& p, const QRectF& area, const QString& title, const QString& unit,
    const std::vector<Series>& all, double Run::*field, bool byRun)
{
    const QFontMetricsF metrics(p.font());
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), area.top(), area.width(), metrics.height()), Qt::AlignHCenter, title);
    const QRectF plot = area.adjusted(48, metrics.height() * 1.6, -8, -metrics.height() * 2);

    // The axis reaches the slowest run, but no further than twice the larger
    // median: a run the machine held up is drawn as a triangle at the top
    // with its value, so it does not squash the rest.
    double top = 0, highestMedian = 0;
    int runs = 1;
    for (const Series& s : all) {
        highestMedian = std::max(highestMedian, SummariseField(s, field).median);
        for (const Run& r : s.runs) {
            top = std::max(top, r.*field);
            runs = std::max(runs, r.number);
        }
    }
    top = std::min(top, 2 * highestMedian);
    const double step = NiceStep(top * 1.1 + 1e-9, 5);
    top = std::ceil(top * 1.1 / step) * step;

    const auto yOf = [&](double v) { return plot.bottom() - v / top * plot.height(); };
    p.setPen(QColor(0xDD, 0xDD, 0xDD));
    for (double v = 0; v <= top + step / 2; v += step) {
        p.drawLine(QPointF(plot.left(), yOf(v)), QPointF(plot.right(), yOf(v)));
        p.save();
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), yOf(v) - metrics.height() / 2, 44, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
        p.restore();
    }
    p.setPen(Qt::black);
    p.drawRect(plot);
    p.save();
    p.translate(area.left() + 2, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, -2, plot.height(), metrics.height()), Qt::AlignHCenter, unit);
    p.restore();

    const int columns = static_cast<int>(all.size());
    for (int c = 0; c < columns; ++c) {
        const Series& s = all[static_cast<std::size_t>(c)];
        // By run: x is the run number; otherwise each series has a column and
        // its runs spread across it in run order.
        double left = plot.left(), width = plot.width();
        if (!byRun) {
            width = plot.width() / columns;
            left = plot.left() + c * width;
            p.setPen(Qt::black);
            p.drawText(QRectF(left, plot.bottom() + 2, width, metrics.height()), Qt::AlignHCenter, s.label);
        }
        const auto xOf = [&](int run) {
            return left + width * (byRun ? (run - 0.5) / runs : 0.25 + 0.5 * (run - 0.5) / runs);
        };
        const double median = SummariseField(s, field).median;
        QPen dashed(s.colour, 1.5, Qt::DashLine);
        p.setPen(dashed);
        p.drawLine(QPointF(byRun ? plot.left() : left + width * 0.15, yOf(median)),
            QPointF(byRun ? plot.right() : left + width * 0.85, yOf(median)));
        p.setPen(QPen(s.colour.darker(130), 1));
        p.setBrush(s.colour);
        for (const Run& r : s.runs) {
            const double x = xOf(r.number);
            if (r.*field <= top) {
                p.drawEllipse(QPointF(x, yOf(r.*field)), 3.2, 3.2);
                continue;
            }
            const double y = plot.top() + 2;
            p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x - 4, y + 7), QPointF(x + 4, y + 7)}));
            p.save();
            p.setPen(s.colour.darker(150));
            p.drawText(QPointF(x + 5, y + 9 + metrics.ascent()), QString::number(r.*field, 'f', 0));
            p.restore();
        }
        p.setBrush(Qt::NoBrush);
    }
    p.setPen(Qt::black);
    if (byRun)
        p.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()), Qt::AlignHCenter,
            QStringLiteral("run (the programs take turns)"));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: startupreport RESULTS.tsv PLOT.png\n");
        return 2;
    }
    // Draws into an image only: no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::vector<Series> series = {
        {"bare Qt", QColor(0x4C, 0x72, 0xB0), {}},
        {"huewell", QColor(0xDD, 0x84, 0x52), {}},
        {"huewell before", QColor(0x99, 0x99, 0x99), {}},
    };
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "startupreport: cannot read %s\n", argv[1]);
        return 2;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char('\t'));
        if (f.size() != 4)
            continue;
        Series& s = series[f[0] == QLatin1String("huewell") ? 1 : f[0] == QLatin1String("earlier") ? 2 : 0];
        s.runs.push_back({f[1].toInt(), f[2].toDouble(), f[3].toDouble() / 1024.0});
    }
    if (series[0].runs.empty() || series[1].runs.empty()) {
        std::fprintf(stderr, "startupreport: no runs of both programs in %s\n", argv[1]);
        return 2;
    }
    if (series[2].runs.empty())
        series.pop_back();
    const int count = static_cast<int>(series.size());

    std::vector<Summary> time, rss;
    for (const Series& s : series) {
        time.push_back(SummariseField(s, &Run::ms));
        rss.push_back(SummariseField(s, &Run::mib));
    }
    const double timeRatio = time[1].median / time[0].median;
    const double rssRatio = rss[1].median / rss[0].median;

    std::printf("%zu runs each\n", series[1].runs.size());
    std::printf("%-22s %9s %9s %9s\n", "exec to window mapped", "median", "min", "max");
    for (int i = 0; i < count; ++i)
        std::printf("  %-20s %6.1f ms %6.1f ms %6.1f ms\n", series[i].label, time[i].median, time[i].min,
            time[i].max);
    std::printf("%-22s %9s %9s %9s\n", "peak resident memory", "median", "min", "max");
    for (int i = 0; i < count; ++i)
        std::printf("  %-20s %5.1f MiB %5.1f MiB %5.1f MiB\n", series[i].label, rss[i].median, rss[i].min,
            rss[i].max);
    const auto verdict = [](double ratio) { return ratio <= kTargetRatio ? "held" : "MISSED"; };
    std::printf(
        "huewell / bare Qt: start-up median %.2fx, peak memory median %.2fx (target <= %.2fx: %s, %s)\n",
        timeRatio, rssRatio, kTargetRatio, verdict(timeRatio), verdict(rssRatio));
    if (count > 2)
        std::printf("huewell before / bare Qt: start-up median %.2fx, peak memory median %.2fx\n",
            time[2].median / time[0].median, rss[2].median / rss[0].median);

    QFontDatabase::addApplicationFont(QStringLiteral(HUEWELL_PLOT_FONT));
    QImage image(960, 460, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    DrawPanel(p, QRectF(8, 8, 620, 380), QStringLiteral("Exec to first window mapped"), QStringLiteral("ms"),
        series, &Run::ms, true);
    DrawPanel(p, QRectF(644, 8, 308, 380), QStringLiteral("Peak resident memory"), QStringLiteral("MiB"),
        series, &Run::mib, false);

    // Legend and the ratios along the foot.
    double x = 60;
    const double y = 412;
    for (int i = 0; i < count; ++i) {
        p.setPen(QPen(series[i].colour.darker(130), 1));
        p.setBrush(series[i].colour);
        p.drawEllipse(QPointF(x, y), 4, 4);
        p.setPen(Qt::black);
        const QString text = QStringLiteral("%1: median %2 ms, %3 MiB")
                                 .arg(QString::fromLatin1(series[i].label))
                                 .arg(time[i].median, 0, 'f', 1)
                                 .arg(rss[i].median, 0, 'f', 1);
        p.drawText(QPointF(x + 10, y + 5), text);
        x += 20 + QFontMetricsF(p.font()).horizontalAdvance(text) + 24;
    }
    p.drawText(QPointF(60, y + 27),
        QStringLiteral("huewell / bare Qt: %1x start-up, %2x memory (dashed: medians)")
            .arg(timeRatio, 0, 'f', 2)
            .arg(rssRatio, 0, 'f', 2));
    p.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "startupreport: cannot write %s\n", argv[2]);
        return 2;
    }
    std::printf("plot: %s\n", argv[2]);
    return 0;
}
