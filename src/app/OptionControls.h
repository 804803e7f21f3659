// The option controls the run reads, the two import buttons and the folder filter on the second.
#pragma once

#include <array>
#include <iterator>

#include "settings/OptionTable.h"
#include "window/WindowView.h"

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

    QWidget* Control(settings::OptionId id) const { return controls_.at(static_cast<std::size_t>(id)); }
    QCheckBox* CheckBox(settings::OptionId id) const;
    QComboBox* List(settings::OptionId id) const;
    QLineEdit* EditBox(settings::OptionId id) const;
    TemplateTabs* Templates() const { return templates_; }
    QPushButton* Import(window::ImportButton button) const;

    QPushButton* importFiles = nullptr;
    QPushButton* importFolder = nullptr;

private:
    TemplateTabs* templates_ = nullptr;
    std::array<QWidget*, std::size(settings::kOptionRows)> controls_{};
};

/// Makes the edit boxes hold their text in its GBK form and refuse a drop of files, and a
/// digits-only box refuse typed characters other than digits and "-".
void PrepareOptionControls(const OptionControls& controls);

}  // namespace tessivane::app
