// A run's output folder, made and opened once, and the names in it that no page may take.
#include "engine/OutputFolder.h"

#include "platform/FolderChain.h"

namespace tessivane::engine {

OutputFolder MakeOutputFolder(const std::filesystem::path& path, platform::FileSystem& files,
                              const std::vector<std::filesystem::path>& sources,
                              const std::vector<std::filesystem::path>& settings) {
    OutputFolder output;
    output.path = path;
    const platform::FolderChain chain = platform::CreateFolderChain(path / "", files);
    std::error_code error;
    output.folder = files.OpenFolder(path, error);
    if (!output.folder) {
        // The level that could not be made says more than the folder that is then missing.
        output.uncreatedLevel = chain.error ? chain.failedLevel : path;
        output.error = chain.error ? chain.error : error;
        return output;
    }
    // A new or empty folder holds nothing to keep: no look at each source for it.
    output.heldEntries = !output.folder->Empty();
    if (output.heldEntries) {
        output.keptNames = NamesHoldingKeptFiles(files, *output.folder, sources, settings);
    }
    return output;
}

}  // namespace tessivane::engine
