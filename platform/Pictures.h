#pragma once
// Pictures and bitmap keys loaded from files by name. A missing or unreadable
// file raises PictureError; a bare folder name (no file part) empties the picture.
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <stdexcept>

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads a picture once per path and keeps it: the panel reloads up to ten
// files per reading. Raises PictureError for a file that cannot be read.
QPixmap LoadPictureFile(const QString& path);
// Forget the cached pictures (tests that remove files).
void ClearPictureCache();

class PictureBox : public QLabel {
public:
    explicit PictureBox(const QString& name, QWidget* parent = nullptr);
    void LoadFromFile(const QString& path);
    void Stretch(bool on) { setScaledContents(on); }
    QString FileName() const { return fileName_; }

private:
    QString fileName_;
};

class BitmapKey : public QToolButton {
public:
    explicit BitmapKey(const QString& name, QWidget* parent = nullptr);
    void LoadGlyph(const QString& path);
    QString GlyphFile() const { return glyphFile_; }

private:
    QString glyphFile_;
};
