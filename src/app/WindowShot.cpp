// Saves a picture of the window as it looks on a first start, drawn without a display.
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

#include "app/GbkQString.h"
#include "app/MainWindow.h"
#include "app/QtDialogs.h"
#include "window/StartUp.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessivane-window-shot OUTPUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QTemporaryDir settingsFolder;  // no saved settings: the designed values
    tessivane::window::StartUp program(tessivane::app::ToPath(settingsFolder.path()));
    tessivane::app::QtDialogs dialogs;
    tessivane::app::MainWindow window(program.objects(), dialogs, program.clock());
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
