// A main window over a fresh settings folder and scripted dialogs, with file helpers.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/MainWindow.h"
#include "app/Utf8QString.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/TempFolder.h"
#include "platform/LocalDisk.h"
#include "window/AppObjects.h"
#include "window/Clock.h"
#include "window/HelpText.h"

// Failed comparisons show the text rather than its code units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tessivane::app::testing {
using namespace Qt::StringLiterals;

// SetUp only builds the app objects over a fresh settings folder; each test or derived fixture
// opens the window itself. TearDown destroys the window before ShutDown, so the window is gone
// before the objects it was built on are shut down.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override { CreateAppObjects(objects_, disk_, SettingsFolder()); }

    void TearDown() override {
        window_.reset();
        ShutDown(objects_);
    }

    // The window gets the scripted dialogs_; any earlier window_ is replaced without being closed.
    MainWindow& OpenWindow() {
        window_ = std::make_unique<MainWindow>(objects_, dialogs_, clock_);
        window_->show();
        return *window_;
    }

    // Closes the window as the user would and opens a new one over the same settings folder.
    MainWindow& ReopenWindow() {
        // The close comes before the reset, so the closing work runs as it would for a user, and
        // the next window reads what it left.
        window_->close();
        window_.reset();
        return OpenWindow();
    }

    template <typename Widget = QWidget>
    Widget* Find(QStringView name) const {
        // A missing control is recorded as a non-fatal failure naming it, and null is returned.
        auto* widget = window_->findChild<Widget*>(name.toString());
        EXPECT_NE(widget, nullptr) << name.toString().toStdString();
        return widget;
    }

    std::filesystem::path SettingsFolder() const { return settingsDir_.path(); }
    std::filesystem::path WorkFolder() const { return workDir_.path(); }

    static void WriteFile(const std::filesystem::path& path, const std::string& bytes);
    static std::string ReadFile(const std::filesystem::path& path);

    // The temporary folders are declared first, so they are destroyed last, after the window and
    // the objects that use them.
    tessivane::testing::TempFolder settingsDir_;
    tessivane::testing::TempFolder workDir_;
    platform::LocalDisk disk_;
    window::AppObjects objects_;
    fakes::ScriptedDialogs dialogs_;
    window::SteadyClock clock_;
    std::unique_ptr<MainWindow> window_;
};

inline void WindowFixture::WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The parent folders are created first, so a file can be written into a folder that does not
    // exist yet.
    std::filesystem::create_directories(path.parent_path());
    tessivane::testing::WriteBytes(path, bytes);
}

inline std::string WindowFixture::ReadFile(const std::filesystem::path& path) {
    return tessivane::testing::ReadBytes(path);
}

}  // namespace tessivane::app::testing
