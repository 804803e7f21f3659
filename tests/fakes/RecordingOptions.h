// An options source for tests that notes the name of every option the run reads, in order.
#pragma once

#include <string>
#include <vector>

#include "engine/OptionsSource.h"

namespace tessivane::fakes {

class RecordingOptions final : public engine::OptionsSource {
public:
    explicit RecordingOptions(const engine::GenerationOptions& options) : o_(options) {}

    std::string templateText() override {
        reads.emplace_back("templateText");
        return o_.CurrentTemplate();
    }

    std::vector<std::string> reads;

protected:
    engine::OptionValue Read(engine::OptionId id) override {
        reads.emplace_back(settings::Row(id).field);
        return engine::ValueOf(o_, id);
    }

private:
    const engine::GenerationOptions& o_;
};

}  // namespace tessivane::fakes
