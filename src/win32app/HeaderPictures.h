// The header's pictures: PNGs drawn from the SVGs at build time and kept in the program's
// resources, decoded by the system's imaging component and scaled to each picture's size.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>

namespace tessivane::win32app {

class HeaderPictures {
public:
    HeaderPictures() = default;
    HeaderPictures(const HeaderPictures&) = delete;
    HeaderPictures& operator=(const HeaderPictures&) = delete;
    ~HeaderPictures();

    /// Draws the picture of that resource name over the whole item, on the system's colour of
    /// windows, its word mark in the system's colour of text; the background alone for no name or
    /// when the picture cannot be had.
    void Draw(const DRAWITEMSTRUCT& item, const std::wstring& name);
    /// The system's colours changed (high contrast): the pictures are made again as they are drawn.
    void Forget();

private:
    HBITMAP Bitmap(const std::wstring& name, SIZE size);

    std::map<std::pair<std::wstring, std::pair<LONG, LONG>>, HBITMAP> bitmaps_;
};

}  // namespace tessivane::win32app
