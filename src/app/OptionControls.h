// The option controls the run reads, the two import buttons and the folder filter on the second.
#pragma once

#include <array>
#include <iterator>

#include "settings/OptionTable.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tessivane::app {

class TemplateTabs;

/// The window's option controls by the option each holds, the template editor (whose current tab
/// is an option too), and the two import buttons.
class OptionControls {
public:
    OptionControls() = default;
    /// Finds the controls the window created.
    explicit OptionControls(const QWidget& window);

    QCheckBox* CheckBox(settings::OptionId id) const;
    QComboBox* List(settings::OptionId id) const;
    QLineEdit* EditBox(settings::OptionId id) const;
    TemplateTabs* Templates() const { return templates_; }

    QPushButton* importFiles = nullptr;
    QPushButton* importFolder = nullptr;

private:
    TemplateTabs* templates_ = nullptr;
    std::array<QWidget*, std::size(settings::kOptionRows)> controls_{};
};

/// Creates the title, content, import and output controls on the window, each at its option's
/// initial value; the edit boxes hold their text in its GBK form and refuse a drop of files, and
/// the page-size box refuses typed characters other than digits and "-". The template editor
/// must be there already.
OptionControls CreateOptionControls(QWidget* window);

}  // namespace tessivane::app
