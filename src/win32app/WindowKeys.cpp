// The key table's window-wide keys as an accelerator table: each row sends WM_COMMAND with an
// identifier of its own.
#include "win32app/WindowKeys.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace tessivane::win32app {
namespace {

// Below the controls' identifiers, and clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr WORD kFirstKeyId = 100;

constexpr std::pair<window::Key, WORD> kVirtualKeys[] = {
    {window::Key::F1, VK_F1},         {window::Key::S, 'S'},           {window::Key::Tab, VK_TAB},
    {window::Key::PageDown, VK_NEXT}, {window::Key::PageUp, VK_PRIOR},
};

WORD VirtualKey(window::Key key) {
    return std::find_if(std::begin(kVirtualKeys), std::end(kVirtualKeys),
                        [key](const auto& pair) { return pair.first == key; })
        ->second;
}

}  // namespace

HACCEL CreateWindowKeys() {
    std::vector<ACCEL> keys;
    const auto rows = window::Keys();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].scope == window::KeyScope::Window) {
            const BYTE modifiers = (rows[i].control ? FCONTROL : 0) | (rows[i].shift ? FSHIFT : 0);
            keys.push_back({static_cast<BYTE>(FVIRTKEY | modifiers), VirtualKey(rows[i].key),
                            static_cast<WORD>(kFirstKeyId + i)});
        }
    }
    return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

const window::KeyRow* KeyWithId(WORD id) {
    const auto rows = window::Keys();
    const std::size_t index = static_cast<std::size_t>(id) - kFirstKeyId;
    return id >= kFirstKeyId && index < rows.size() ? &rows[index] : nullptr;
}

const window::KeyRow* TemplateBoxKey(bool control, bool shift) {
    for (const window::KeyRow& row : window::Keys()) {
        if (row.scope == window::KeyScope::TemplateBox && row.key == window::Key::Tab &&
            row.control == control && row.shift == shift) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace tessivane::win32app
