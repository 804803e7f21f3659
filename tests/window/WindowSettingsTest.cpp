// Loading the controls when the window opens and saving them when it closes or is told to save.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "fakes/FirstSaveLines.h"
#include "fakes/GbkLiterals.h"
#include "settings/SavedSettings.h"
#include "window/WindowSettings.h"

namespace tessivane::window::testing {
namespace {

using settings::OptionId;
using tessivane::testing::G;

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : bytes) {
        if (c == '\n') {
            lines.push_back(std::exchange(line, {}));
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

class WindowSettingsTest : public ModelFixture {
protected:
    std::filesystem::path SettingsFile() const { return settings::SettingsFilePath(SettingsFolder()); }
    std::filesystem::path TemplateFile(int number) const {
        return settings::TemplateFilePath(SettingsFolder(), number);
    }
    static std::string Read(const std::filesystem::path& path) { return tessivane::testing::ReadBytes(path); }
};

TEST_F(WindowSettingsTest, AFirstStartShowsTheDesignedValuesAndClosingWritesThemAll) {
    Open();
    EXPECT_TRUE(std::filesystem::is_empty(SettingsFolder()));
    const settings::GenerationOptions designed = settings::DesignedOptions();
    for (const settings::OptionRow& row : settings::kOptionRows) {
        EXPECT_EQ(view_.ReadOption(row.id), engine::ValueOf(designed, row.id)) << row.field;
    }
    EXPECT_EQ(view_.values.templates, designed.templates);

    view_.Close();
    std::vector<std::string> expected;
    for (const char* line : tessivane::testing::kFirstSaveLines) {
        expected.push_back(G(line));
    }
    EXPECT_EQ(Lines(Read(SettingsFile())), expected);
    EXPECT_EQ(Read(TemplateFile(1)), settings::DefaultTemplate1());
    EXPECT_EQ(Read(TemplateFile(2)), settings::DefaultTemplate2());
    for (int number = 3; number <= 5; ++number) {
        EXPECT_TRUE(std::filesystem::exists(TemplateFile(number))) << number;
        EXPECT_EQ(Read(TemplateFile(number)), "") << number;
    }
}

TEST_F(WindowSettingsTest, ChangedControlsComeBackAfterClosingAndTheCutMarkersDoNot) {
    Open();
    view_.Set(OptionId::templateIndex, 3);
    view_.values.templates[3] = G("第一行\r\n第二行");
    view_.Set(OptionId::titleSource, settings::TitleSource::FirstLine);
    view_.Set(OptionId::cutBetween, false);
    view_.Set(OptionId::pageSize, std::string("5x0"));
    view_.Set(OptionId::cutLeft, std::string("<div>"));

    Reopen();
    EXPECT_EQ(view_.ReadOption(OptionId::templateIndex), engine::OptionValue(3));
    EXPECT_EQ(view_.TemplateText(3), G("第一行\r\n第二行"));
    EXPECT_EQ(view_.ReadOption(OptionId::titleSource), engine::OptionValue(settings::TitleSource::FirstLine));
    EXPECT_TRUE(view_.Enabled(OptionId::dropFirstLine));
    EXPECT_FALSE(view_.Enabled(OptionId::cutLeft));
    EXPECT_EQ(view_.ReadOption(OptionId::pageSize), engine::OptionValue(std::string("5x0")));
    EXPECT_EQ(view_.ReadOption(OptionId::cutLeft), engine::OptionValue(std::string("<body>")));
}

struct WriteCase {
    const char* what;
    bool whole;
    bool edited;
    bool written;
};

const WriteCase kWrites[] = {
    {"read whole, untouched", true, false, true},
    {"read whole, edited", true, true, true},
    {"not read whole, untouched", false, false, false},
    {"not read whole, edited", false, true, true},
};

TEST(TemplatesToWriteTest, AFileNotReadWholeIsWrittenOnlyWhenItsBoxWasEdited) {
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.what);
        settings::SettingsLoad loaded;
        loaded.templates[2].whole = c.whole;
        FakeView view;
        view.SetTemplateText(2, "loaded");
        if (c.edited) {
            view.values.templates[2] = "edited";
        }
        const settings::TemplateWrites writes = TemplatesToWrite(loaded, view);
        EXPECT_EQ(writes[2], c.written);
        EXPECT_TRUE(writes[0] && writes[1] && writes[3] && writes[4]);
    }
}

// A UTF-16 file loads cut at its first zero byte: saving what the box shows would lose the rest.
TEST_F(WindowSettingsTest, ATemplateFileCutAtAZeroByteStaysUnlessItsBoxIsEdited) {
    const std::string utf16("<\0p\0>\0\x2D\x4E", 8);
    tessivane::testing::WriteBytes(TemplateFile(2), utf16);
    Open();
    EXPECT_EQ(view_.TemplateText(1), "<");
    model_->SaveAndConfirm();
    view_.Close();
    EXPECT_EQ(Read(TemplateFile(2)), utf16);

    Open();
    view_.values.templates[1] += "\r\nedited";
    view_.Close();
    EXPECT_EQ(Read(TemplateFile(2)), "<\r\nedited");
}

}  // namespace
}  // namespace tessivane::window::testing
