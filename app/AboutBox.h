#pragma once
#include <QDialog>

class PictureBox;

// The about window: program name, version and the instrument's picture.
class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget* owner = nullptr);
    ~TAboutBox() override;
    PictureBox* LCRIma = nullptr;
};
