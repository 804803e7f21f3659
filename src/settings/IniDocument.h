// One INI file in memory: its bytes as read, an index of its sections and entries, and the entries set since.
//
// A small reader and writer of our own rather than a library: the store needs the exact
// behaviour of the Windows profile functions it was designed against (GBK bytes passed
// through, ASCII-only case folding of names with double-byte characters kept whole, blanks and
// one pair of enclosing double quotes dropped from a value, CR LF, LF or a lone CR ending a
// line, new keys at the end of their section, lines written by others kept as they are),
// which the common INI libraries do not give (they decode UTF-8, sort or re-emit the file).
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/IniFileText.h"

namespace tessivane::settings {

/// A section or key name as a line gives it: up to its first zero byte, without the blanks
/// (space, tab) at either end.
std::string_view NameAsRead(std::string_view text);

/// The value a line's text after its "=" reads as: up to its first zero byte, without the
/// blanks (space, tab) at either end, and without one pair of double quotes enclosing it.
std::string_view ValueAsRead(std::string_view text);

/// The text that reads back as exactly this value: the value itself, or the value in double
/// quotes when blanks at an end or enclosing quotes of its own would otherwise be dropped.
std::string ValueAsWritten(std::string_view value);

/// An INI file held as the bytes it was read from, parsed once: the sections and the lines
/// that hold an "=" are indexed by offset, blank lines cost nothing. Entries set afterwards are
/// kept beside the bytes and woven in by Bytes(), so the file is never copied line by line.
/// A file in UTF-8 or UTF-16 behind a byte-order mark is parsed as its GBK text and keeps its
/// encoding (IniFileText).
///
/// A line ends at CR LF, LF or a lone CR, and is read up to its first zero byte. Section and
/// key names match without regard to ASCII letter case; blanks around a name are not part of
/// it. A value is read as ValueAsRead gives it. Only the first section of a name and its first
/// entry of a key count.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view bytes) : IniDocument(FromBytes(std::string(bytes))) {}

    /// The document of these bytes, which it keeps without a copy.
    static IniDocument FromBytes(std::string bytes);

    /// The value of the entry, or nothing when the section or the key is missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    /// Replaces the entry's line in place, or adds "key=value" after the last line of the
    /// section that is not blank, or the section with its entry at the end of the file; an
    /// entry that already reads as the value keeps its line as it is. The value ends at its
    /// first line break or zero byte, since nothing after one would read back, is written as
    /// ValueAsWritten gives it, and reads back as the file will give it (AsReadBack). False,
    /// and nothing changed, for a name that could not be read back as itself (empty, with a
    /// line break, a key with "=" or starting with "[", a section with "]", bytes that form no
    /// GBK character in a UTF-8 or UTF-16 file).
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    /// The file as it now stands: every byte read, with the entries set woven in.
    std::string Bytes() const;

    /// How the file holds its text: GBK, or the encoding its byte-order mark names.
    platform::FileEncoding Encoding() const { return file_.Encoding(); }

private:
    struct Span {
        std::size_t begin = 0;
        std::size_t length = 0;
    };
    /// A section header of the file, or one that Set added at the end (name owned, no entries
    /// of the file).
    struct Section {
        Span name;
        std::string addedName;
        bool added = false;
        std::size_t firstEntry = 0;  // its lines with an "=" in entries_
        std::size_t entryCount = 0;
        std::size_t appendAt = 0;         // just past the last line of the section that is not blank
        bool appendNeedsLineEnd = false;  // that line is the file's last and has no line end
        std::vector<std::string> addedLines;
    };

    void Index();
    void IndexLine(Span line, std::size_t next);
    std::string_view View(Span span) const { return file_.Text().substr(span.begin, span.length); }
    std::string_view SectionName(const Section& section) const;
    Section* FindSection(std::string_view name);
    std::size_t AddedBytes() const;
    const Section* FindSection(std::string_view name) const;

    IniFileText file_;
    std::vector<Section> sections_;                // in file order, then those Set added
    std::vector<Span> entries_;                    // the text of every line in a section that holds an "="
    std::map<std::size_t, std::string> replaced_;  // entry index, its new line
};

}  // namespace tessivane::settings
