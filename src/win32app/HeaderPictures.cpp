// The header's pictures: PNGs drawn from the SVGs at build time and kept in the program's
// resources, decoded by the system's imaging component and scaled to each picture's size.
#include "win32app/HeaderPictures.h"

#include <shlwapi.h>
#include <wincodec.h>

#include <cstdlib>

namespace tessivane::win32app {
namespace {

// Releases a COM interface at the end of its scope.
template <typename Interface>
class Com {
public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com() {
        if (p_ != nullptr) {
            p_->Release();
        }
    }
    Interface** operator&() { return &p_; }
    Interface* operator->() const { return p_; }
    Interface* get() const { return p_; }

private:
    Interface* p_ = nullptr;
};

IStream* ResourceStream(const std::wstring& name) {
    HRSRC found = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found != nullptr ? LoadResource(nullptr, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return nullptr;
    }
    return SHCreateMemStream(static_cast<const BYTE*>(bytes), SizeofResource(nullptr, found));
}

// The build draws the parts of a picture in "currentColor" (the logo's word mark) in this key
// colour, which no other part has (src/win32app/resources/word-mark.css): they take the colour of
// text, so that high contrast and dark schemes show them as clearly as the default one.
constexpr BYTE kKeyRed = 0xFF;
constexpr BYTE kKeyGreen = 0x00;
constexpr BYTE kKeyBlue = 0xFF;

bool Near(int a, int b) {
    return std::abs(a - b) <= 2;
}

// Premultiplied: a key-coloured pixel's red and blue equal its alpha, its green is 0.
void TintKeyColour(BYTE* pixels, std::size_t count, COLORREF text) {
    for (std::size_t i = 0; i < count; ++i) {
        BYTE* pixel = pixels + 4 * i;  // B, G, R, A
        const int alpha = pixel[3];
        if (alpha > 0 && Near(pixel[1], kKeyGreen * alpha / 255) && Near(pixel[2], kKeyRed * alpha / 255) &&
            Near(pixel[0], kKeyBlue * alpha / 255)) {
            pixel[0] = static_cast<BYTE>(GetBValue(text) * alpha / 255);
            pixel[1] = static_cast<BYTE>(GetGValue(text) * alpha / 255);
            pixel[2] = static_cast<BYTE>(GetRValue(text) * alpha / 255);
        }
    }
}

// Premultiplied BGRA, as AlphaBlend takes it, top row first.
HBITMAP ToBitmap(IWICBitmapSource* source, SIZE size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    const UINT stride = static_cast<UINT>(size.cx) * 4;
    if (bitmap != nullptr && FAILED(source->CopyPixels(nullptr, stride, stride * static_cast<UINT>(size.cy),
                                                       static_cast<BYTE*>(pixels)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    if (bitmap != nullptr) {
        TintKeyColour(static_cast<BYTE*>(pixels),
                      static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy),
                      GetSysColor(COLOR_WINDOWTEXT));
    }
    return bitmap;
}

HBITMAP Decode(const std::wstring& name, SIZE size) {
    Com<IStream> stream;
    *&stream = ResourceStream(name);
    Com<IWICImagingFactory> factory;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICBitmapScaler> scaler;
    Com<IWICFormatConverter> converter;
    if (stream.get() == nullptr ||
        FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateBitmapScaler(&scaler)) ||
        FAILED(scaler->Initialize(frame.get(), static_cast<UINT>(size.cx), static_cast<UINT>(size.cy),
                                  WICBitmapInterpolationModeFant)) ||
        FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(scaler.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                     nullptr, 0.0, WICBitmapPaletteTypeCustom))) {
        return nullptr;
    }
    return ToBitmap(converter.get(), size);
}

}  // namespace

HeaderPictures::~HeaderPictures() {
    Forget();
}

void HeaderPictures::Forget() {
    for (auto& [key, bitmap] : bitmaps_) {
        DeleteObject(bitmap);
    }
    bitmaps_.clear();
}

HBITMAP HeaderPictures::Bitmap(const std::wstring& name, SIZE size) {
    HBITMAP& bitmap = bitmaps_[{name, {size.cx, size.cy}}];
    if (bitmap == nullptr) {
        bitmap = Decode(name, size);
    }
    return bitmap;
}

void HeaderPictures::Draw(const DRAWITEMSTRUCT& item, const std::wstring& name) {
    const RECT& place = item.rcItem;
    FillRect(item.hDC, &place, GetSysColorBrush(COLOR_WINDOW));
    const SIZE size{place.right - place.left, place.bottom - place.top};
    HBITMAP bitmap = !name.empty() && size.cx > 0 && size.cy > 0 ? Bitmap(name, size) : nullptr;
    if (bitmap == nullptr) {
        return;
    }
    HDC memory = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(item.hDC, place.left, place.top, size.cx, size.cy, memory, 0, 0, size.cx, size.cy, blend);
    SelectObject(memory, old);
    DeleteDC(memory);
}

}  // namespace tessivane::win32app
