// Helpers shared by the settings tests: GBK literals, a scratch folder and fake controls.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "fakes/GbkLiterals.h"
#include "fakes/TempFolder.h"
#include "platform/LocalDisk.h"
#include "settings/ControlInterfaces.h"

namespace tessivane::settings::testing {

using tessivane::testing::G;

/// A fresh folder, removed with everything in it at the end of the test.
class ScratchFolder : public ::testing::Test {
protected:
    // Provides the scratch folder the settings tests work in and fakes of the control interfaces
    // that the settings store saves and loads. ScratchFolder owns a TempFolder, takes folder_ from
    // it and offers Read and Write of raw bytes relative to that folder, plus a LocalDisk that
    // stores are built on. folder_ is declared after scratch_, so it is set from an already
    // constructed TempFolder. FakeCheckBox, FakeTextControl and FakeWindow each keep the caption,
    // check state, text, window state or rectangle in fields and return what was last set, so a
    // test sees exactly what a load wrote.
    std::string Read(const std::filesystem::path& name) const {
        return tessivane::testing::ReadBytes(folder_ / name);
    }
    void Write(const std::filesystem::path& name, std::string_view bytes) const {
        tessivane::testing::WriteBytes(folder_ / name, bytes);
    }

    tessivane::testing::TempFolder scratch_;
    const std::filesystem::path folder_ = scratch_.path();
    platform::LocalDisk disk_;
};

class FakeCheckBox final : public CheckableControl {
public:
    FakeCheckBox(std::string caption, bool checked) : caption_(std::move(caption)), checked_(checked) {}
    std::string Caption() const override { return caption_; }
    bool IsChecked() const override { return checked_; }
    void SetChecked(bool checked) override { checked_ = checked; }

private:
    std::string caption_;
    bool checked_;
};

class FakeTextControl final : public TextControl {
public:
    explicit FakeTextControl(std::string text) : text_(std::move(text)) {}
    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }

private:
    std::string text_;
};

class FakeWindow final : public WindowControl {
public:
    FakeWindow(int state, WindowRect rect) : state_(state), rect_(rect) {}
    int State() const override { return state_; }
    void SetState(int state) override { state_ = state; }
    WindowRect Rect() const override { return rect_; }
    void SetRect(const WindowRect& rect) override { rect_ = rect; }

private:
    int state_;
    WindowRect rect_;
};

}  // namespace tessivane::settings::testing
