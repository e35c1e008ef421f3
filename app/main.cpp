// Program entry: one running copy per user, and the main window.
#include "app/LCRForm.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "platform/core/Process.h"

#include <QApplication>
#include <exception>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrion"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavrion"));

    SingleInstance instance(QStringLiteral("Tavrion"));
    if (!instance.Acquire()) {
        // The running copy has been asked to come forward.
        Dialogs::ShowMessage(QStringLiteral("'' Tavrion '' has already been opened!"));
        return 0;
    }
    try {
        Process::SetUp();
        TLCRForm form;
        QObject::connect(&instance, &SingleInstance::RaiseRequested, &form, [&form] {
            if (form.isMinimized())
                form.showNormal();
            form.show();
            form.raise();
            form.activateWindow();
            if (QWidget* popup = QApplication::activeModalWidget(); popup && popup != &form)
                popup->raise();
        });
        form.show();
        // The program ends with 0 however its message loop ended.
        app.exec();
        return 0;
    } catch (const std::exception& e) {
        Dialogs::ShowError(QString::fromStdString(e.what()));
        return 0;
    }
}
