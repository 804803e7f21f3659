// The run's options read straight from the window's controls, at every call.
#include "app/WindowOptions.h"

#include "app/OptionValues.h"
#include "app/TemplateTabs.h"

namespace tessivane::app {

std::string WindowOptions::templateText() {
    return c_.Templates()->TemplateText(c_.Templates()->currentIndex());
}

engine::OptionValue WindowOptions::Read(engine::OptionId id) {
    return ReadOption(c_, id);
}

}  // namespace tessivane::app
