// Parsing an INI file once into an index of offsets, looking entries up in it, and weaving set entries back
// in.
#include "settings/IniDocument.h"

#include <utility>

#include "text/GbkChars.h"

namespace tessivane::settings {
namespace {

// Every line that is added or inserted ends in CR LF, whatever the file's own lines end in;
// AddedBytes counts this size for each such line.
constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Only spaces and tabs are trimmed; line ends have already been cut off by Index before any line
// reaches here.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// A line as it is parsed: up to its first zero byte.
std::string_view UpToZero(std::string_view line) {
    // With no zero byte, find gives npos and substr keeps the whole line.
    return line.substr(0, line.find('\0'));
}

// A line whose first non-blank byte is '[' is a header, and the name ends at the first ']' or at
// the end of the line; for example "[ name ] x" gives "name", and "[abc" gives "abc".
std::optional<std::string_view> HeaderName(std::string_view line) {
    std::string_view content = TrimBlanks(UpToZero(line));
    if (content.empty() || content.front() != '[') {
        return std::nullopt;
    }
    content.remove_prefix(1);
    return TrimBlanks(content.substr(0, text::FindCharacter(content, ']')));
}

struct Entry {
    std::string_view key;
    std::string_view text;  // everything after the "=", as it stands in the line
};

// The first '=' splits the line. The key is trimmed, but the text is kept raw so that ValueAsRead
// can trim it and strip its quotes. A line "=x" parses with an empty key.
std::optional<Entry> ParseEntry(std::string_view line) {
    line = UpToZero(line);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return Entry{TrimBlanks(line.substr(0, equals)), line.substr(equals + 1)};
}

// Keys are compared with text::EqualFoldingCharacters, not byte by byte.
bool HasKey(std::string_view line, std::string_view key) {
    const auto entry = ParseEntry(line);
    return entry && text::EqualFoldingCharacters(entry->key, key);
}

bool HasLineBreakOrZero(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A cut last character would take the closing "]" as its second byte: the name would not read back.
bool IsWritableSection(std::string_view section) {
    return !section.empty() && !HasLineBreakOrZero(section) &&
           text::FindCharacter(section, ']') == std::string_view::npos && !text::EndsInCutCharacter(section);
}

// A key starting with '[' would read back as a header, and an '=' in it would end the key early on
// reading.
bool IsWritableKey(std::string_view key) {
    return !key.empty() && !HasLineBreakOrZero(key) && key.find('=') == std::string_view::npos &&
           key.front() != '[';
}

}  // namespace

std::string_view NameAsRead(std::string_view text) {
    return TrimBlanks(UpToZero(text));
}

std::string_view ValueAsRead(std::string_view text) {
    text = TrimBlanks(UpToZero(text));
    // Only one pair of enclosing quotes is removed: "\"a b\"" reads as a b, and a lone quote is
    // kept.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

// Quotes a value only when reading it back would change it: " x" is written as "\" x\"", and
// "\"x\"" as "\"\"x\"\"", so that both read back unchanged; "x" is written as it is.
std::string ValueAsWritten(std::string_view value) {
    if (ValueAsRead(value) == value) {
        return std::string(value);
    }
    return "\"" + std::string(value) + "\"";
}

IniDocument IniDocument::FromBytes(std::string bytes) {
    IniDocument document;
    document.file_ = IniFileText::FromBytes(std::move(bytes));
    document.Index();
    return document;
}

// One pass over the bytes; only section headers and lines with an "=" leave a trace.
void IniDocument::Index() {
    const std::string_view bytes = file_.Text();
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = at;
        while (end < bytes.size() && !IsLineEnd(bytes[end])) {
            ++end;
        }
        std::size_t next = end;
        if (next < bytes.size()) {
            // CR LF takes two bytes; a lone CR or LF takes one.
            next += bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n' ? 2 : 1;
        }
        IndexLine({at, end - at}, next);
        at = next;
    }
}

void IniDocument::IndexLine(Span line, std::size_t next) {
    const std::string_view text = View(line);
    if (TrimBlanks(text).empty()) {
        return;
    }
    // True only for the file's last line when it has no line end, so anything appended after it
    // must add a line end first.
    const bool lineEndMissing = next == line.begin + line.length;
    if (const auto name = HeaderName(text)) {
        Section section;
        section.name = {line.begin + static_cast<std::size_t>(name->data() - text.data()), name->size()};
        section.firstEntry = entries_.size();
        // appendAt moves past each later non-blank line of the section, so added entries go after
        // its last non-blank line, before any blank lines that follow.
        section.appendAt = next;
        section.appendNeedsLineEnd = lineEndMissing;
        sections_.push_back(std::move(section));
        return;
    }
    if (sections_.empty()) {
        return;  // above the first section: no section's entry
    }
    Section& section = sections_.back();
    section.appendAt = next;
    section.appendNeedsLineEnd = lineEndMissing;
    if (ParseEntry(text)) {
        // Entries are indexed in file order, so a section's entries are the run of entries_ from
        // firstEntry, entryCount long.
        entries_.push_back(line);
        ++section.entryCount;
    }
}

std::string_view IniDocument::SectionName(const Section& section) const {
    return section.added ? std::string_view(section.addedName) : View(section.name);
}

// The first match wins. Sections are only added for names not found, so an added section never
// shadows one from the file.
const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    for (const Section& section : sections_) {
        if (text::EqualFoldingCharacters(SectionName(section), name)) {
            return &section;
        }
    }
    return nullptr;
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
    // The cast only removes the const that as_const added, since this overload runs on a non-const
    // object.
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(TrimBlanks(section));
    if (found == nullptr) {
        return std::nullopt;
    }
    key = TrimBlanks(key);
    // The original line is the one matched, and a replacement set for it is read in its place.
    for (std::size_t i = found->firstEntry; i < found->firstEntry + found->entryCount; ++i) {
        if (HasKey(View(entries_[i]), key)) {
            const auto replaced = replaced_.find(i);
            const std::string_view line = replaced == replaced_.end() ? View(entries_[i]) : replaced->second;
            return std::string(ValueAsRead(ParseEntry(line)->text));
        }
    }
    // Reached only when none of the file's lines of the section has the key.
    for (const std::string& line : found->addedLines) {
        if (HasKey(line, key)) {
            return std::string(ValueAsRead(ParseEntry(line)->text));
        }
    }
    return std::nullopt;
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    // A name that AsReadBack would change could not be found again once written, so it is refused.
    if (!IsWritableSection(section) || !IsWritableKey(key) || file_.AsReadBack(section) != section ||
        file_.AsReadBack(key) != key) {
        return false;
    }
    // Kept as the file will give it back, so that a read before the file is written gives the same.
    const std::string stored =
        file_.AsReadBack(value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3))));
    // A line that reads as the value stays as it is: in a UTF-8 or UTF-16 file it may hold
    // characters that GBK lacks, which rewriting it would lose.
    if (Find(section, key) == stored) {
        return true;
    }
    std::string line = std::string(key) + "=" + ValueAsWritten(stored);

    Section* found = FindSection(section);
    // A section missing from the file is kept as an added one, and Bytes writes it after the end
    // of the file.
    if (found == nullptr) {
        Section added;
        added.added = true;
        added.addedName = std::string(section);
        added.addedLines.push_back(std::move(line));
        sections_.push_back(std::move(added));
        return true;
    }
    for (std::size_t i = found->firstEntry; i < found->firstEntry + found->entryCount; ++i) {
        if (HasKey(View(entries_[i]), key)) {
            // replaced_ is keyed by entry index, so Bytes walks it in file order, section by
            // section, with lower_bound.
            replaced_[i] = std::move(line);
            return true;
        }
    }
    for (std::string& existing : found->addedLines) {
        if (HasKey(existing, key)) {
            existing = std::move(line);
            return true;
        }
    }
    found->addedLines.push_back(std::move(line));
    return true;
}

// This is an upper bound, not an exact count. Every section, including each of the file's own, is
// counted as if it had a header and two line ends. Each replaced line is counted whole even though
// it takes the place of its original. Example: an added section "ab" with the line "k=v" counts
// 2+4+2 plus 3+2, which is 13 bytes.
std::size_t IniDocument::AddedBytes() const {
    std::size_t added = 0;
    for (const auto& [entry, line] : replaced_) {
        added += line.size();
    }
    for (const Section& section : sections_) {
        added += section.addedName.size() + 2 * kLineEnd.size() + 2;  // "[name]", a line end before and after
        for (const std::string& line : section.addedLines) {
            added += line.size() + kLineEnd.size();
        }
    }
    return added;
}

std::string IniDocument::Bytes() const {
    const std::string_view text = file_.Text();
    std::string out;
    // One buffer, never grown: the file may be large.
    out.reserve(file_.ByteSize() + file_.WrittenSizeAtMost(AddedBytes()));
    out += file_.Head();
    std::size_t copied = 0;
    bool atLineStart = true;  // what is woven so far is nothing or ends in a line end
    // Copies the file's bytes from copied up to offset, and sets atLineStart by the last byte
    // copied.
    const auto copyTo = [&](std::size_t offset) {
        if (offset > copied) {
            file_.AppendBytesOf(out, copied, offset);
            atLineStart = IsLineEnd(text[offset - 1]);
        }
        copied = offset;
    };
    const auto add = [&](std::string_view line) {
        file_.AppendAsWritten(out, line);
        atLineStart = line.empty() ? atLineStart : IsLineEnd(line.back());
    };
    for (const Section& section : sections_) {
        const std::size_t entriesEnd = section.firstEntry + section.entryCount;
        for (auto it = replaced_.lower_bound(section.firstEntry);
             !section.added && it != replaced_.end() && it->first < entriesEnd; ++it) {
            const Span line = entries_[it->first];
            copyTo(line.begin);
            add(it->second);
            copied = line.begin + line.length;  // the line keeps its own line end
        }
        // Added sections are written after the whole file, below. A file section with no added
        // lines needs nothing inserted.
        if (section.added || section.addedLines.empty()) {
            continue;
        }
        // Example: for "[s]\r\na=1\r\n\r\n", appendAt is just past "a=1\r\n", so a new "b=2\r\n"
        // lands before the blank line.
        copyTo(section.appendAt);
        if (section.appendNeedsLineEnd) {
            add(kLineEnd);
        }
        for (const std::string& line : section.addedLines) {
            add(line);
            add(kLineEnd);
        }
    }
    copyTo(text.size());
    for (const Section& section : sections_) {
        if (!section.added) {
            continue;
        }
        // A file that ends without a line end, such as one ending in "k=v", gets CR LF first, so
        // the header starts its own line.
        if (!atLineStart) {
            add(kLineEnd);
        }
        add("[" + section.addedName + "]");
        add(kLineEnd);
        for (const std::string& line : section.addedLines) {
            add(line);
            add(kLineEnd);
        }
    }
    out += file_.Tail();
    return out;
}

}  // namespace tessivane::settings
