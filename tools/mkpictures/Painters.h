#pragma once
// Drawing of one picture of the table; every picture is drawn from its row alone.
#include "PictureTable.h"

#include <QFont>
#include <QImage>
#include <QStringList>

class QPainter;

namespace mkpictures {

QImage DrawPicture(const PictureRow& row);

// Shared by the painters: the largest font of the family, at most maxPixels
// high, in which every line fits the given width and all lines the height.
QFont FittedFont(const QString& family, int weight, int maxPixels, const QStringList& lines, int width,
                 int height);
// Lines centred in rect, or left-aligned at rect's left when left is set.
void DrawLines(QPainter& p, const QRectF& rect, const QStringList& lines, bool left = false);

void DrawAboutPicture(QImage& image);

} // namespace mkpictures
