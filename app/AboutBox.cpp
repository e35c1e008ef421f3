/*
 * Builds a fixed-size modal dialog entirely in its constructor: a stretched picture on top,
 * caption rows below it and an OK button that accepts the dialog. The widgets are placed by pixel
 * coordinates and have the dialog as parent, so Qt deletes them with it.
 */
#include "app/AboutBox.h"

#include "platform/core/Paths.h"
#include "platform/Pictures.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(495, 291);
    setModal(true);

    auto* picture = new PictureBox(QStringLiteral("LCRIma"), this);
    picture->Stretch(true);
    picture->setAttribute(Qt::WA_TranslucentBackground);
    picture->setGeometry(8, 8, 479, 180);
    // A missing picture ends the start, as the panel's own pictures do.
    picture->LoadFromFile(Paths::FromDrive(QStringLiteral("C:\\Tavrion\\GraphView\\KRT-3100-NoLogo.jpg")));

    struct Line { const char* name; const char* caption; const char* value; int y; };
    static constexpr Line lines[] = {
        {"VersionLab", "Version :  2.05n", "", 196},
        {"VersionDateLab", "Version Date:", "2021/11/25", 218},
        {"ProductNameLab", "Product Name : ", "Tavrion", 240},
    };
    for (const Line& l : lines) {
        auto* caption = new QLabel(QString::fromLatin1(l.caption), this);
        caption->setObjectName(QString::fromLatin1(l.name));
        caption->setGeometry(24, l.y, 140, 20);
        // An empty value makes no second label, as in the version row, whose number is part of its
        // caption. The date row gets VersionDateLab at x 24 and VersionDateLabValue at x 168, both
        // at y 218.
        if (*l.value) {
            auto* value = new QLabel(QString::fromLatin1(l.value), this);
            value->setObjectName(QString::fromLatin1(l.name) + QStringLiteral("Value"));
            value->setGeometry(168, l.y, 160, 20);
        }
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    ok->setGeometry(395, 252, 80, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;
