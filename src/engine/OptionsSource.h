// Where a run takes its options from, each at its own moment, and the plain options it is given.
#pragma once

#include <string>
#include <variant>

#include "settings/OptionTable.h"

namespace tessivane::engine {

using settings::Encoding;
using settings::GenerationOptions;
using settings::OptionId;
using settings::TitleSource;

/// One option's value, as the type of its field.
using OptionValue = std::variant<int, TitleSource, Encoding, bool, std::string>;

/// The option's value in the struct.
OptionValue ValueOf(const GenerationOptions& options, OptionId id);

/// The run asks for each option at the moment it needs it. The window reads its controls at each
/// call, so an option changed while a run hands over events reaches the next read.
class OptionsSource {
public:
    virtual ~OptionsSource() = default;

    /// The template of the current tab.
    virtual std::string templateText() = 0;

    // One getter per row of the option table.
#define TESSIVANE_OPTION_GETTER(name, type, kind, control, key, initial) \
    type name() {                                                        \
        return std::get<type>(Read(OptionId::name));                     \
    }
    TESSIVANE_OPTIONS(TESSIVANE_OPTION_GETTER)
#undef TESSIVANE_OPTION_GETTER

protected:
    /// The option's value now.
    virtual OptionValue Read(OptionId id) = 0;
};

/// Options held in a plain struct, for the command line and the tests. It reads the struct it
/// was given at every call, so a test can change a field between two reads.
class FixedOptions : public OptionsSource {
public:
    explicit FixedOptions(const GenerationOptions& options) : o_(options) {}
    std::string templateText() override { return o_.CurrentTemplate(); }

protected:
    OptionValue Read(OptionId id) override { return ValueOf(o_, id); }

private:
    const GenerationOptions& o_;
};

}  // namespace tessivane::engine
