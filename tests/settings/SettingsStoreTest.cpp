// The settings store: what each kind of value stores, and what it reads back.
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SettingsTestSupport.h"
#include "platform/ProgramFolder.h"

namespace tessivane::settings {
namespace {

using testing::FakeCheckBox;
using testing::FakeTextControl;
using testing::FakeWindow;
using testing::G;

// Checks SettingsStore's reads and writes against a GBK-named INI file in a scratch folder: text
// with line breaks folded into a marker and restored, values cut at 10239 bytes, numbers parsed
// like atof after full-width folding and written like %.13g, flags, check boxes, text-control
// lines, window placement and date-times. Store writes raw file bytes as another program would,
// and Stored reads the file back, so each test can compare the exact file with what the store
// writes and reads. Further cases cover a store bound without a section, registry mode, held
// updates committed together and the default INI name.
class SettingsStoreTest : public testing::ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        store_.Bind(platform::PathToGbk(folder_ / "s.ini"), G("基本配置"));
    }
    /// Puts one stored value into the file as another program would.
    void Store(std::string_view key, std::string_view value) {
        Write("s.ini", G("[基本配置]\r\n") + std::string(key) + "=" + std::string(value) + "\r\n");
    }
    std::string Stored() const { return Read("s.ini"); }

    SettingsStore store_{disk_};
};

TEST_F(SettingsStoreTest, TextLineBreaksAreFoldedIntoOneLineAndComeBack) {
    ASSERT_TRUE(store_.WriteText("k", "a\r\nb\r\n"));
    // Each CR LF pair becomes the marker on write, and the read turns every marker back into CR
    // LF.
    EXPECT_EQ(Stored(), G("[基本配置]\r\nk=a┊*┊b┊*┊\r\n"));
    EXPECT_EQ(store_.ReadText("k", "d"), "a\r\nb\r\n");

    // A value that already holds the marker is stored as it is, and the read then turns that
    // marker into a line break, so such text does not round-trip.
    ASSERT_TRUE(store_.WriteText("k", G("x┊*┊y")));
    EXPECT_EQ(Stored(), G("[基本配置]\r\nk=x┊*┊y\r\n"));
    EXPECT_EQ(store_.ReadText("k"), "x\r\ny");

    // The default is returned unchanged for a missing key, line break included.
    EXPECT_EQ(store_.ReadText("missing", "one\r\ntwo"), "one\r\ntwo");
}

TEST_F(SettingsStoreTest, MarkIsFoundOnlyOnCharacterBoundaries) {
    // B0 A9 and AE 2A are characters here: no mark starts inside them.
    const std::string value = "\xB0\xA9\xAE*\xA9\xAE";
    ASSERT_TRUE(store_.WriteText("k", value));
    // The round trip shows the write added no marker inside these characters and the read removed
    // none.
    EXPECT_EQ(store_.ReadText("k"), value);
}

TEST_F(SettingsStoreTest, LongValuesComeBackCutTo10239Bytes) {
    for (const std::size_t length : {std::size_t{10239}, std::size_t{10240}, std::size_t{20000}}) {
        ASSERT_TRUE(store_.WriteText("k", std::string(length, 'x')));
        // Examples: 10239 bytes come back whole, while 10240 and 20000 both come back as 10239
        // bytes.
        EXPECT_EQ(store_.ReadText("k"), std::string(std::min<std::size_t>(length, 10239), 'x')) << length;
    }
}

TEST_F(SettingsStoreTest, EmptyStoredValueIsTheEmptyTextNotTheDefault) {
    Store("k", "");
    EXPECT_EQ(store_.ReadText("k", "default"), "");
    // The key exists, so the defaults "default" and 7 are not used; the empty text reads as 0.
    EXPECT_EQ(store_.ReadNumber("k", 7), 0);
}

TEST_F(SettingsStoreTest, StoredNumbersReadLikeAtofAfterFullWidthFolding) {
    // Only a decimal number counts: no hexadecimal, infinity or NaN spellings.
    const std::pair<const char*, double> cases[] = {
        {"", 0},          {"12abc", 12}, {"１２", 12}, {"－３．５", -3.5}, {"  -3.5e1x", -35}, {"abc", 0},
        {"2.9", 2.9},     {"0x10", 0},   {"　7", 7},   {"+4", 4},          {"0x1p3", 0},       {"inf", 0},
        {"-Infinity", 0}, {"nan", 0},    {".5", 0.5},  {"1.e2", 100},      {"1e", 1},          {"\v\f 3", 3},
    };
    // Each case overwrites the file with the single key n in GBK, so 99 never comes back: the key
    // exists even when its text is empty or not a number.
    for (const auto& [stored, expected] : cases) {
        Store("n", G(stored));
        EXPECT_EQ(store_.ReadNumber("n", 99), expected) << stored;
    }
    // Only a missing key gives the default.
    EXPECT_EQ(store_.ReadNumber("missing", 0.1), 0.1);
}

TEST(NumberTextTest, WritesLikePrintfPoint13g) {
    const std::pair<double, const char*> cases[] = {
        {50, "50"},      {0.5, "0.5"},
        {-1, "-1"},      {1.0 / 3, "0.3333333333333"},
        {1e20, "1e+20"}, {123456789012345.0, "1.234567890123e+14"},
        {0, "0"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText(value), text);
        // The tolerance is relative, 1e-12 of the value, so 0 must round-trip exactly, and 1/3
        // written with 13 significant digits is off by about 3.3e-14, within 3.3e-13.
        EXPECT_NEAR(ParseNumberText(NumberText(value)), value, std::abs(value) * 1e-12) << text;
    }
}

TEST(NumberTextTest, TruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(TruncateToInt(2.9), 2);
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    // Values beyond int clamp to its limits, and NaN has no sign to clamp toward, so it gives 0.
    EXPECT_EQ(TruncateToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt(NAN), 0);
}

TEST_F(SettingsStoreTest, FlagsAreTrueOnlyForTrueTextAndLenientlyFalseOnlyForFalseText) {
    struct Case {
        const char* stored;
        bool strict;
        bool lenient;
    };
    // ReadFlag is true only for the stored true text, so "1", "true" and the empty text read false
    // even with default true; ReadFlagLenient is false only for the false text, so they read true
    // even with default false.
    const Case cases[] = {{"真", true, true},
                          {"假", false, false},
                          {"1", false, true},
                          {"true", false, true},
                          {"", false, true}};
    for (const Case& c : cases) {
        Store("f", G(c.stored));
        EXPECT_EQ(store_.ReadFlag("f", true), c.strict) << c.stored;
        EXPECT_EQ(store_.ReadFlagLenient("f", false), c.lenient) << c.stored;
    }
    // A missing key gives each reader its default.
    EXPECT_TRUE(store_.ReadFlag("missing", true));
    EXPECT_FALSE(store_.ReadFlagLenient("missing", false));
    ASSERT_TRUE(store_.WriteFlag("f", false));
    EXPECT_EQ(Stored(), G("[基本配置]\r\nf=假\r\n"));
}

TEST_F(SettingsStoreTest, WithoutASectionOrKeyEveryReadIsEmptyAndEveryWriteRefused) {
    Store("k", "1");
    // Bound without a section argument, this store reads 0 and empty text instead of its defaults
    // and refuses writes.
    SettingsStore unsectioned(disk_);
    unsectioned.Bind(platform::PathToGbk(folder_ / "s.ini"));
    EXPECT_EQ(unsectioned.ReadText("k", "d"), "");
    EXPECT_EQ(unsectioned.ReadNumber("k", 5), 0);
    EXPECT_FALSE(unsectioned.ReadFlag("k", true));
    EXPECT_FALSE(unsectioned.WriteText("k", "v"));
    // A key made only of blanks counts as no key.
    EXPECT_EQ(store_.ReadText(" \t", "d"), "");

    // Leading blanks and control characters are not part of a name.
    EXPECT_EQ(store_.ReadText(" \t\x01k", "d"), "1");
}

TEST_F(SettingsStoreTest, EveryReadSeesTheFileAsItIsNow) {
    ASSERT_TRUE(store_.WriteText("k", "mine"));
    Store("k", "theirs");
    // The store keeps no copy of what it wrote, so a change made by another program is what the
    // next read returns.
    EXPECT_EQ(store_.ReadText("k"), "theirs");
}

TEST_F(SettingsStoreTest, HeldWritesReachTheFileInOneStep) {
    ASSERT_TRUE(store_.WriteText("k", "old"));
    // Between BeginUpdate and CommitUpdate, writes are seen by ReadText and Holds but the file
    // keeps only the old line; the commit changes k in place and appends j after it.
    store_.BeginUpdate();
    ASSERT_TRUE(store_.WriteText("k", "new"));
    ASSERT_TRUE(store_.WriteText("j", "added"));
    EXPECT_EQ(store_.ReadText("k"), "new");
    EXPECT_TRUE(store_.Holds("j"));
    EXPECT_FALSE(store_.Holds("x"));
    EXPECT_EQ(Stored(), G("[基本配置]\r\nk=old\r\n"));
    ASSERT_FALSE(store_.CommitUpdate());
    EXPECT_EQ(Stored(), G("[基本配置]\r\nk=new\r\nj=added\r\n"));
    EXPECT_TRUE(store_.Holds("j"));
    EXPECT_FALSE(store_.Holds("x"));
}

TEST_F(SettingsStoreTest, CheckBoxesAreSavedUnderTheirCaptions) {
    FakeCheckBox first(G("去掉首行"), true);
    FakeCheckBox second(G("去掉首行"), false);
    ASSERT_TRUE(store_.SaveCheckBox(first));
    ASSERT_TRUE(store_.SaveCheckBox(second));
    first.SetChecked(true);
    // Both boxes share a caption, so the second save overwrote the first's value with the false
    // text; the load unchecks first and returns that state.
    EXPECT_FALSE(store_.LoadCheckBox(first));
    EXPECT_EQ(Stored(), G("[基本配置]\r\n去掉首行=假\r\n"));

    FakeCheckBox unsaved("other", true);
    // No stored value for this caption, so the box keeps its checked state.
    EXPECT_TRUE(store_.LoadCheckBox(unsaved));
    EXPECT_TRUE(unsaved.IsChecked());
}

TEST_F(SettingsStoreTest, ControlLinesUseTheirOwnMarker) {
    const FakeTextControl saved("a\r\nb");
    ASSERT_TRUE(store_.SaveLines("lines", saved));
    // Text-control lines use their own marker, not the one WriteText uses.
    EXPECT_EQ(Stored(), G("[基本配置]\r\nlines=a[||]b\r\n"));
    FakeTextControl loaded("x");
    EXPECT_EQ(store_.LoadLines("lines", loaded), "a\r\nb");
    FakeTextControl untouched("keep\r\nme");
    // A missing key leaves the control's text as it is and returns that text.
    EXPECT_EQ(store_.LoadControlText("missing", untouched), "keep\r\nme");
}

TEST_F(SettingsStoreTest, PlacementKeepsOnlyTheStateOfAMinimizedOrMaximizedWindow) {
    store_.SavePlacement(FakeWindow(WindowControl::kNormal, {10, 20, 300, 400}));
    FakeWindow restored(WindowControl::kNormal, {0, 0, 1, 1});
    store_.LoadPlacement(restored);
    // A normal window gets back the stored left edge and height.
    EXPECT_EQ(restored.Rect().left, 10);
    EXPECT_EQ(restored.Rect().height, 400);

    store_.SetSection("other");
    store_.SavePlacement(FakeWindow(WindowControl::kMaximized, {1, 2, 3, 4}));
    // A maximized window stores only its state, here as 3, and no left edge, so that read falls
    // back to its default.
    EXPECT_EQ(store_.ReadText(G("位置")), "3");
    EXPECT_EQ(store_.ReadText(G("左边"), "none"), "none");
}

TEST_F(SettingsStoreTest, DateTimesReadBackEveryTextTheyWrite) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // Trailing zero parts are left out: no hour when hour, minute and second are all zero, while 7
    // seconds forces the zero hour and minute to be written.
    const Case cases[] = {
        {{2024, 1, 2, 0, 0, 0}, "2024年1月2日"},
        {{2024, 1, 2, 5, 0, 0}, "2024年1月2日5时"},
        {{2024, 12, 31, 23, 59, 0}, "2024年12月31日23时59分"},
        {{2024, 1, 2, 0, 0, 7}, "2024年1月2日0时0分7秒"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(store_.WriteDateTime("d", c.value));
        EXPECT_EQ(store_.ReadText("d"), G(c.text));
        EXPECT_EQ(store_.ReadDateTime("d"), c.value) << c.text;
    }
    const DateTime fallback{1999, 9, 9, 0, 0, 0};
    Store("d", "yesterday");
    // A text that is not in the written form gives the fallback, as a missing key does.
    EXPECT_EQ(store_.ReadDateTime("d", fallback), fallback);
    EXPECT_EQ(store_.ReadDateTime("missing", fallback), fallback);
}

TEST(SettingsStoreRegistryTest, RegistryModeRefusesWritesAndGivesDefaults) {
    platform::LocalDisk disk;
    SettingsStore store(disk);
    // The third Bind argument selects registry mode, where writes are refused and each read
    // returns its default.
    store.Bind("Software\\Tessivane", "s", true);
    EXPECT_FALSE(store.WriteText("k", "v"));
    EXPECT_EQ(store.ReadText("k", "d"), "d");
    EXPECT_EQ(store.ReadNumber("k", 3), 3);
}

TEST(DefaultIniPathTest, NamedAfterTheExecutableWithoutItsLastExtension) {
    // Only the last extension is dropped, so site.builder.exe gives site.builder.ini; a second
    // argument replaces the base name.
    EXPECT_EQ(IniFileNameFor("site.builder.exe"), "site.builder.ini");
    EXPECT_EQ(IniFileNameFor("site.builder.exe", "base"), "base.ini");
    EXPECT_EQ(IniFileNameFor("tool"), "tool.ini");
    platform::LocalDisk disk;
    const SettingsStore store(disk);
    // The default path is the program folder plus the running test program's name, settings_tests,
    // with .ini.
    EXPECT_EQ(platform::GbkToPath(store.DefaultIniPath()), platform::ProgramFolder() / "settings_tests.ini");
}

}  // namespace
}  // namespace tessivane::settings
