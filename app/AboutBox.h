#pragma once
// The about window: program name, version and the instrument's picture. The
// main window makes it with itself and shows it from the "About" menu.
#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner = nullptr);
    ~TAboutBox() override;
};
