// mkpictures: draws every picture the panel loads into one folder.
//   mkpictures <outdir>                          write the set and <outdir>/pictures.txt
//   mkpictures --sheet <out.png> <dir> [text..]  contact sheet of the written set (names
//                                                containing any of the texts), for checking by eye
#include "Painters.h"
#include "PictureTable.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace mkpictures;

namespace {

std::vector<PictureRow> AllPictures()
{
    std::vector<PictureRow> all;
    for (auto group : {StartupPictures(), UnitPictures(), PanelKeyPictures(), SoftKeyPictures(), PickerPictures(),
                       LcdCellPictures(), ComparatorCellPictures()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

void Fail(const QString& message) { std::fprintf(stderr, "mkpictures: %s\n", qPrintable(message)); }

// Returns the process exit code and stops at the first failure, leaving pictures already saved in
// place. The name list is written last, so a run that fails on a picture never lists a partial
// set.
int WriteSet(const QString& outDir)
{
    if (!QDir().mkpath(outDir)) {
        Fail(QStringLiteral("cannot create folder %1").arg(outDir));
        return 1;
    }
    const QDir dir(outDir);
    const std::vector<PictureRow> all = AllPictures();
    QSet<QString> seen;
    QStringList written;
    for (const PictureRow& row : all) {
        const QString name = QString::fromLatin1(row.name);
        // Two rows with one name would silently overwrite each other's look.
        if (seen.contains(name)) {
            Fail(QStringLiteral("picture %1 is listed twice").arg(name));
            return 1;
        }
        seen.insert(name);
        const QImage image = DrawPicture(row);
        // The format is given explicitly, so the extension in the name does not choose it. Quality
        // 92 applies to the JPEG alone; -1 leaves the default.
        const char* format = row.kind == Kind::AboutPicture ? "JPG" : "BMP";
        if (image.isNull() || !image.save(dir.filePath(name), format, row.kind == Kind::AboutPicture ? 92 : -1)) {
            Fail(QStringLiteral("cannot write %1").arg(dir.filePath(name)));
            return 1;
        }
        written << name;
    }
    QFile list(dir.filePath(QStringLiteral("pictures.txt")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        Fail(QStringLiteral("cannot write %1").arg(list.fileName()));
        return 1;
    }
    QTextStream out(&list);
    for (const QString& name : written)
        out << name << '\n';
    // Two flushes are needed: this one moves the stream's text into the file object, and
    // list.flush() hands it to the system. A write error such as a full disk may only show at
    // either step, so both are checked before success is reported.
    out.flush();
    if (out.status() != QTextStream::Ok || !list.flush()) {
        Fail(QStringLiteral("cannot write %1").arg(list.fileName()));
        return 1;
    }
    std::printf("mkpictures: %d pictures in %s\n", int(written.size()), qPrintable(outDir));
    return 0;
}

// Pictures at twice their size on a mid grey, each with its name, so black
// cells and thin frames are visible.
int WriteSheet(const QString& sheetPath, const QString& dirPath, const QStringList& filters)
{
    const QDir dir(dirPath);
    QFile list(dir.filePath(QStringLiteral("pictures.txt")));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(QStringLiteral("cannot read %1").arg(list.fileName()));
        return 1;
    }
    std::vector<std::pair<QString, QImage>> items;
    while (!list.atEnd()) {
        const QString name = QString::fromLatin1(list.readLine()).trimmed();
        if (name.isEmpty())
            continue;
        // A name is kept if it contains at least one of the texts, matching case; with no texts
        // every name is kept.
        if (!filters.isEmpty() && std::none_of(filters.begin(), filters.end(),
                                               [&](const QString& f) { return name.contains(f); }))
            continue;
        QImage image(dir.filePath(name));
        if (image.isNull()) {
            Fail(QStringLiteral("cannot read %1").arg(name));
            return 1;
        }
        items.emplace_back(name, image);
    }
    if (items.empty()) {
        Fail(QStringLiteral("no pictures match"));
        return 1;
    }
    // Flow layout: left to right, a new row when the next picture would pass the width.
    const int scale = 2;
    const int sheetWidth = 1400;
    std::vector<QPoint> places;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (const auto& item : items) {
        // The 150 minimum leaves room for the name under a small picture. A 24 wide symbol takes
        // max(48, 150) + 10 = 160, so eight fit in 1400 and the ninth, ending at 1440, wraps.
        const int w = std::max(item.second.width() * scale, 150) + 10;
        // Without x > 0, a picture wider than the sheet would wrap from a row that is still empty.
        if (x > 0 && x + w > sheetWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        places.emplace_back(x + 5, y + 4);
        x += w;
        // The extra 22 holds the 4 pixel top margin and the name. For a 36 high picture the row is
        // 94, and the name's baseline lies at 4 + 72 + 13 = 89.
        rowHeight = std::max(rowHeight, item.second.height() * scale + 22);
    }
    // The last row was never added to y, so its height is added here.
    QImage sheet(sheetWidth, y + rowHeight, QImage::Format_RGB32);
    sheet.fill(QColor(150, 150, 150));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    // places and items run in parallel, one position for each picture.
    for (int i = 0; i < int(items.size()); ++i) {
        const QPoint at = places[i];
        const QImage& image = items[i].second;
        p.drawImage(QRect(at, image.size() * scale), image);
        p.setPen(Qt::black);
        p.drawText(QPoint(at.x(), at.y() + image.height() * scale + 13), items[i].first);
    }
    p.end();
    if (!sheet.save(sheetPath, "PNG")) {
        Fail(QStringLiteral("cannot write %1").arg(sheetPath));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must exist before any text is drawn, as Qt's fonts depend on it. It also takes Qt's own
    // options out of the arguments read below.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 3 && args.first() == QLatin1String("--sheet"))
        return WriteSheet(args.at(1), args.at(2), args.mid(3));
    // An incomplete --sheet call also ends here, so the option is not taken for a folder name.
    // Wrong usage exits with 2, failed work with 1.
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--"))) {
        Fail(QStringLiteral("usage: mkpictures <outdir> | mkpictures --sheet <out.png> <dir> [text...]"));
        return 2;
    }
    return WriteSet(args.first());
}
