// tarvex: the program with its window. The whole command line is the path of the
// configuration file to read.
#include <QApplication>
#include <QStringList>

#include "QtUi.h"
#include "TarvexWindow.h"
#include "core/App.h"
#include "platform/Paths.h"
#include "session/Startup.h"

int main(int argc, char** argv) {
    // Qt takes its own settings from the environment only, so the command line stays
    // the configuration file's path.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    std::string commandLine = words.join(' ').toStdString();

    platform::InitialiseFromEnvironment(argv[0]);
    QtUi ui;
    tarvex::SystemClock clock;
    tarvex::App app(ui, clock);
    TarvexWindow window(app);
    ui.setWindow(&window);
    window.show();
    QApplication::processEvents();
    if (tarvex::StartUp(app, platform::FromTypedPath(commandLine)) == tarvex::StartResult::Ended)
        return 0;
    window.refreshAll();
    window.updateVisibleAreas();
    return application.exec();
}
