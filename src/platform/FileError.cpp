// Causes of file failures that the system has no error number for.
#include "platform/FileError.h"

#include <string>

namespace tessivane::platform {
namespace {

// The category behind make_error_code(FileError): message turns each FileError value into text for
// error_code::message, and name labels the category.
class FileErrorCategoryImpl final : public std::error_category {
public:
    const char* name() const noexcept override { return "tessivane-file"; }

    std::string message(int value) const override {
        switch (static_cast<FileError>(value)) {
            case FileError::TooLarge:
                return "larger than the 1 GiB limit";
            case FileError::NotRegular:
                return "not a regular file";
            case FileError::ReadOnly:
                return "marked read-only";
            case FileError::DeviceName:
                return "a name Windows reserves for a device";
            case FileError::NameNotAllowed:
                return "a name ending in a dot or a blank, which Windows drops";
            case FileError::CharacterNotAllowed:
                return "a character Windows does not allow in names";
        }
        // Reached for any int that no enumerator holds, such as 0 or one past CharacterNotAllowed,
        // so message still returns some text.
        return "unknown file error";
    }
};

}  // namespace

const std::error_category& FileErrorCategory() {
    // One function-local static, made once even when first calls race, so every FileError code
    // refers to this same category object and compares equal by it.
    static const FileErrorCategoryImpl category;
    return category;
}

}  // namespace tessivane::platform
