// The option controls the run reads, the two import buttons and the folder filter on the second.
#include "app/OptionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/ControlNames.h"
#include "app/ControlTable.h"
#include "app/DigitsOnly.h"
#include "app/FileDrops.h"
#include "app/GbkInput.h"
#include "app/ImportCaptions.h"
#include "app/OptionValues.h"
#include "app/TemplateTabs.h"

namespace tessivane::app {
namespace {

using enum WidgetKind;
using settings::OptionId;
namespace n = names;

constexpr int kEncodingPixels = 15;
constexpr int kImportPixels = 19;

// The folder filter comes after its button so that it lies on the button's face.
constexpr ControlRow kRows[] = {
    {Heading, n::kTitleHeading, {8, 440, 377, 24}, u"标题处理参数："},
    {Label, n::kTitleSourceLabel, {11, 480, 69, 20}, u"标题来源："},
    OptionRow(OptionId::titleSource, {83, 480, 222, 20}, u"文件名|<title>网页标题</title>|文件内容首行"),
    OptionRow(OptionId::dropFirstLine, {318, 480, 72, 20}),
    OptionRow(OptionId::rewriteTitle, {11, 512, 80, 24}),
    OptionRow(OptionId::matchText, {83, 512, 100, 24}),
    {Label, n::kToLabel, {186, 512, 16, 24}, u"到"},
    OptionRow(OptionId::replaceText, {204, 512, 100, 24}),
    OptionRow(OptionId::useRegex, {318, 512, 72, 24}),
    {Label, n::kEncodingLabel, {424, 440, 72, 23}, u"文件编码：", kEncodingPixels},
    OptionRow(OptionId::encoding, {504, 440, 102, 23}, u"ANSI(GBK)|UTF-8|Unicode", kEncodingPixels),
    {Heading, n::kContentHeading, {8, 552, 377, 24}, u"内容处理参数："},
    OptionRow(OptionId::cutBetween, {11, 584, 101, 20}),
    OptionRow(OptionId::keepWhenCutEmpty, {238, 584, 141, 20}),
    {Label, n::kCutLeftLabel, {27, 608, 56, 24}, u"左边内容："},
    OptionRow(OptionId::cutLeft, {88, 608, 104, 24}),
    {Label, n::kCutRightLabel, {219, 608, 56, 24}, u"右边内容："},
    OptionRow(OptionId::cutRight, {280, 608, 104, 24}),
    {Button, n::kImportFiles, {421, 472, 187, 41}, kFilesIdle, kImportPixels, true},
    {Button, n::kImportFolder, {421, 515, 187, 41}, kFolderIdle, kImportPixels, true, Qt::AlignLeft},
    OptionRow(OptionId::folderFilter, {563, 524, 38, 24}, {}, kNormalPixels, Qt::AlignCenter),
    OptionRow(OptionId::useExtension, {421, 583, 131, 24}),
    OptionRow(OptionId::extension, {552, 583, 56, 24}, {}, kNormalPixels, Qt::AlignCenter),
    OptionRow(OptionId::writeIndex, {421, 608, 131, 24}),
    OptionRow(OptionId::pageSize, {552, 608, 56, 24}, {}, kNormalPixels, Qt::AlignCenter),
};

}  // namespace

OptionControls::OptionControls(const QWidget& window)
    : importFiles(Child<QPushButton>(window, n::kImportFiles)),
      importFolder(Child<QPushButton>(window, n::kImportFolder)) {
    for (const settings::OptionRow& row : settings::kOptionRows) {
        controls_[static_cast<std::size_t>(row.id)] = window.findChild<QWidget*>(ControlName(row.id));
    }
    templates_ = static_cast<TemplateTabs*>(controls_[static_cast<std::size_t>(OptionId::templateIndex)]);
}

QCheckBox* OptionControls::CheckBox(settings::OptionId id) const {
    return static_cast<QCheckBox*>(controls_[static_cast<std::size_t>(id)]);
}

QComboBox* OptionControls::List(settings::OptionId id) const {
    return static_cast<QComboBox*>(controls_[static_cast<std::size_t>(id)]);
}

QLineEdit* OptionControls::EditBox(settings::OptionId id) const {
    return static_cast<QLineEdit*>(controls_[static_cast<std::size_t>(id)]);
}

OptionControls CreateOptionControls(QWidget* window) {
    CreateControls(kRows, window);
    const OptionControls controls(*window);
    const settings::GenerationOptions initial;
    for (const settings::OptionRow& row : settings::kOptionRows) {
        if (row.kind == settings::ControlKind::EditBox) {
            KeepGbkForm(controls.EditBox(row.id));
            RefuseFileDrops(controls.EditBox(row.id));
        }
        if (row.kind != settings::ControlKind::Tabs) {
            ShowOption(controls, row.id, engine::ValueOf(initial, row.id));
        }
    }
    KeepDigitsOnly(controls.EditBox(OptionId::pageSize));
    return controls;
}

}  // namespace tessivane::app
