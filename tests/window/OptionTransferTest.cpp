// Each option between its kind of control and the plain options: the value read back as shown,
// and the clamps a toolkit's controls would apply.
#include <gtest/gtest.h>

#include "FakeWindow.h"
#include "window/OptionTransfer.h"

namespace tessivane::window::testing {
namespace {

using settings::Encoding;
using settings::OptionId;
using settings::TitleSource;

// A value of every row other than its designed one.
settings::GenerationOptions Changed() {
    settings::GenerationOptions options;
    options.templateIndex = 3;
    options.titleSource = TitleSource::FirstLine;
    options.encoding = Encoding::Utf8;
    for (const settings::OptionRow& row : settings::kOptionRows) {
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<std::decay_t<decltype(options.*member)>, bool>) {
                    options.*member = !(options.*member);
                } else if constexpr (std::is_same_v<std::decay_t<decltype(options.*member)>, std::string>) {
                    options.*member = "changed " + std::string(row.field);
                }
            },
            row.member);
    }
    return options;
}

TEST(OptionTransferTest, EveryOptionReadsBackAsItWasShown) {
    const settings::GenerationOptions changed = Changed();
    FakeView view;
    for (const settings::OptionRow& row : settings::kOptionRows) {
        if (row.HasControl()) {
            ShowOption(view, row.id, engine::ValueOf(changed, row.id));
            EXPECT_EQ(ReadOption(view, row.id), engine::ValueOf(changed, row.id)) << row.field;
        }
    }
}

// The controls hold what they show; the options without one come from what the window loaded.
TEST(OptionTransferTest, EveryOptionIsReadFromItsControlOrFromTheLoadedOptions) {
    const settings::GenerationOptions changed = Changed();
    const settings::GenerationOptions designed;
    FakeView view;
    TemplateTexts templates;
    ShowOptions(changed, view, templates);
    EXPECT_EQ(view.templateInput, platform::NonGbk::BestFit);  // changed: references off
    const settings::GenerationOptions read = ReadOptions(view, templates, designed);
    for (const settings::OptionRow& row : settings::kOptionRows) {
        EXPECT_EQ(engine::ValueOf(read, row.id),
                  engine::ValueOf(row.HasControl() ? changed : designed, row.id))
            << row.field;
    }
}

struct ClampCase {
    OptionId id;
    engine::OptionValue shown;
    engine::OptionValue read;
};

const ClampCase kClamps[] = {
    {OptionId::templateIndex, 7, 4},
    {OptionId::templateIndex, -2, 0},
    {OptionId::titleSource, static_cast<TitleSource>(-4), TitleSource::None},
    {OptionId::titleSource, static_cast<TitleSource>(3), TitleSource::FirstLine},
    {OptionId::encoding, static_cast<Encoding>(5), Encoding::Utf16},
    {OptionId::encoding, Encoding::None, Encoding::None},
};

TEST(OptionTransferTest, ATabOrListItemBeyondTheControlsTakesTheNearestOrNone) {
    for (const ClampCase& c : kClamps) {
        FakeView view;
        ShowOption(view, c.id, c.shown);
        EXPECT_EQ(ReadOption(view, c.id), c.read) << settings::Row(c.id).field;
    }
}

}  // namespace
}  // namespace tessivane::window::testing
