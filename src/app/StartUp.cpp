// The program from its start to its end: shared objects, the window, the message loop, shutdown.
#include "app/StartUp.h"

#include <QApplication>

#include "app/MainWindow.h"
#include "app/QtDialogs.h"
#include "window/StartUp.h"

namespace tessivane::app {

int StartUp(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallChineseQtTexts();
    window::StartUp program;
    QtDialogs dialogs;
    MainWindow window(program.objects(), dialogs, program.clock());
    window.show();
    application.exec();
    return 0;
}

}  // namespace tessivane::app
