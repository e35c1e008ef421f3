/*
 * Loads pictures through one cache shared by all callers and shows them in boxes or on buttons.
 * LoadFromFile and LoadGlyph change their widget only after LoadPictureFile has returned, so when
 * it throws, the earlier picture and file name remain.
 */
#include "platform/Pictures.h"

#include <QFileInfo>
#include <QHash>

namespace {
QHash<QString, QPixmap>& Cache()
{
    static QHash<QString, QPixmap> cache;
    return cache;
}

bool IsBareFolder(const QString& path)
{
    return path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}
} // namespace

QPixmap LoadPictureFile(const QString& path)
{
    // A cached path is served without looking at the disk, even if the file has changed since.
    // Failures are not stored, so the next call tries again.
    auto it = Cache().constFind(path);
    if (it != Cache().constEnd())
        return *it;
    if (!QFileInfo::exists(path))
        throw PictureError(QStringLiteral("Cannot open file \"%1\". No such file.").arg(path).toStdString());
    QPixmap pixmap;
    if (!pixmap.load(path))
        throw PictureError(QStringLiteral("Cannot read picture \"%1\".").arg(path).toStdString());
    Cache().insert(path, pixmap);
    return pixmap;
}

void ClearPictureCache() { Cache().clear(); }

PictureBox::PictureBox(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
}

void PictureBox::LoadFromFile(const QString& path)
{
    // The same path is not loaded again while a picture is shown, not even after
    // ClearPictureCache.
    if (path == fileName_ && !pixmap().isNull())
        return;
    if (IsBareFolder(path)) {
        clear();
        fileName_.clear();
        return;
    }
    setPixmap(LoadPictureFile(path));
    fileName_ = path;
}

BitmapKey::BitmapKey(const QString& name, QWidget* parent) : QToolButton(parent)
{
    setObjectName(name);
    setAutoRaise(true);
    // Clicking the key leaves the keyboard focus where it was, so a field being edited does not
    // lose it.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void BitmapKey::LoadGlyph(const QString& path)
{
    if (IsBareFolder(path)) {
        setIcon(QIcon());
        glyphFile_.clear();
        return;
    }
    const QPixmap pixmap = LoadPictureFile(path);
    setIcon(QIcon(pixmap));
    // Without this the icon would be drawn at the style's default size instead of the picture's
    // own.
    setIconSize(pixmap.size());
    glyphFile_ = path;
}
