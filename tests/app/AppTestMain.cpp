// Test entry point: a QApplication on the offscreen platform, then GoogleTest. The platform has a
// roomy first screen and a laptop's small one at 125 % ("small"); the user's configuration and
// state folders are temporary, so that no test reads or writes the real ones.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr char kScreens[] = R"({"screens": [
    {"name": "main", "x": 0, "y": 0, "width": 1280, "height": 1024},
    {"name": "small", "x": 1280, "y": 0, "width": 1366, "height": 768, "logicalDpi": 120}
]})";

bool Prepare(const QTemporaryDir& home) {
    QFile config(home.filePath(QStringLiteral("offscreen.json")));
    if (!home.isValid() || !config.open(QIODevice::WriteOnly) || config.write(kScreens) < 0) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath(QStringLiteral("state"))));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const QTemporaryDir home;
    if (!Prepare(home)) {
        return 1;
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
