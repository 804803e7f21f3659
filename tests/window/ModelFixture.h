// A window model over the fake window, a fresh settings folder and a work folder for sources.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "FakeWindow.h"
#include "fakes/TempFolder.h"
#include "platform/LocalDisk.h"
#include "window/AppObjects.h"
#include "window/ControlTable.h"
#include "window/WindowModel.h"

namespace tessivane::window::testing {

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CreateAppObjects(objects_, disk_, settingsDir_.path());
        // The toolkit's close asks the model, and the window is gone when it agrees.
        view_.onClose = [this] { closed_ = model_->CloseRequested(); };
    }
    void TearDown() override {
        model_.reset();
        ShutDown(objects_);
    }

    WindowModel& Open() {
        model_ = std::make_unique<WindowModel>(objects_, view_, dialogs_, clock_);
        model_->Open();
        closed_ = false;
        return *model_;
    }

    /// Closes as the close box does, and opens a new window over the same settings folder.
    WindowModel& Reopen() {
        view_.Close();
        EXPECT_TRUE(closed_);
        view_ = FakeView{};
        view_.onClose = [this] { closed_ = model_->CloseRequested(); };
        return Open();
    }

    void Press(std::string_view name) {
        const ControlRow* control = FindControl(name);
        ASSERT_NE(control, nullptr) << name;
        model_->Press(*control);
    }

    std::filesystem::path SettingsFolder() const { return settingsDir_.path(); }
    std::filesystem::path WorkFolder() const { return workDir_.path(); }

    tessivane::testing::TempFolder settingsDir_;
    tessivane::testing::TempFolder workDir_;
    platform::LocalDisk disk_;
    AppObjects objects_;
    FakeView view_;
    FakeDialogs dialogs_;
    FakeClock clock_;
    std::unique_ptr<WindowModel> model_;
    bool closed_ = false;
};

}  // namespace tessivane::window::testing
