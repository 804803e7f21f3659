// Reads one source file into the title, output file name and body of its page.
#include "engine/ArticleReader.h"

#include <cstdint>
#include <new>
#include <optional>
#include <utility>

#include "engine/TitleRewrite.h"
#include "platform/CodePage.h"
#include "platform/PageLinks.h"
#include "platform/TextDecoders.h"
#include "text/FolderPaths.h"
#include "text/GbkChars.h"
#include "text/TextPrimitives.h"

namespace tessivane::engine {
namespace {

constexpr long long kTitleChars = 200;
constexpr char kCtrlZ = 26;

bool EndsLine(char byte) {
    return byte == '\n' || byte == '\0' || byte == kCtrlZ;
}

// The first line that is not empty, or the last one read when all are, and how many lines were
// read to find it. None when the text may go on and ends before that line does.
struct FirstLine {
    std::string_view line;
    int linesRead = 0;
};

std::optional<FirstLine> FindFirstLine(std::string_view text, bool complete) {
    FirstLine found;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && !EndsLine(text[end])) {
            ++end;
        }
        if (end == text.size() && !complete) {
            return std::nullopt;
        }
        std::size_t lineEnd = end;
        if (end < text.size() && text[end] == '\n' && lineEnd > start && text[lineEnd - 1] == '\r') {
            --lineEnd;
        }
        found.line = text.substr(start, lineEnd - start);
        ++found.linesRead;
        start = end + 1;
        if (!found.line.empty()) {
            return found;
        }
    }
    return complete ? std::optional(found) : std::nullopt;
}

// The length of the numeric reference ("&#169;") that starts at `at`; 0 when none does.
std::size_t ReferenceLength(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) != "&#") {
        return 0;
    }
    std::size_t end = at + 2;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    return end > at + 2 && end < text.size() && text[end] == ';' ? end + 1 - at : 0;
}

// The title element's text, or the stem when it is missing or empty; none when the text may go on
// and holds no whole element yet.
std::optional<std::string> TitleElementIn(std::string_view text, bool complete, const std::string& nameText) {
    std::string left = "<title>";
    std::string right = "</title>";
    text::Pos position = 0;  // moves only when both markers are found
    std::string title = text::ExtractBetween(text, left, right, 0, 0, &position);
    if (position == 0 && !complete) {
        return std::nullopt;
    }
    return title.empty() ? FileStem(nameText) : title;
}

// The text of a read that may be the file's head alone: the text every longer read starts with.
platform::TextHead DecodeHead(platform::FileRead read, const Decoding& decoding) {
    if (!read.Ok()) {
        return {{}, true};
    }
    if (read.whole) {
        return {DecodeBody(std::move(read.bytes), decoding), true};
    }
    switch (decoding.encoding) {
        case Encoding::Utf8:
            return platform::Utf8HeadToText(read.bytes, decoding.nonGbk);
        case Encoding::Utf16:
            return platform::Utf16HeadToText(read.bytes, decoding.nonGbk);
        default: {
            const bool ends = read.bytes.find('\0') != std::string::npos;
            return {platform::BytesToText(std::move(read.bytes)), ends};
        }
    }
}

}  // namespace

// One read of one article.
struct ArticleReader::Step {
    std::size_t index;
    const std::filesystem::path& path;
    std::error_code readError;  // the file was read and could not be
};

ArticleReader::ArticleReader(platform::FileSystem& files, OptionsSource& options, pattern::RegexObject& regex,
                             text::EventPump pump, ArticleMemo& memo)
    : files_(files), options_(options), regex_(regex), pump_(std::move(pump)), memo_(memo) {}

ArticleInfo ArticleReader::Read(std::size_t index, const std::filesystem::path& path, Need need) {
    Step step{index, path, {}};
    ArticleInfo info;
    const Decoding decoding = AskDecoding();
    std::optional<std::string> body;
    if (need == Need::Body) {
        body = Decode(step, decoding, false);
    }
    const TitleAsked asked = AskTitle(decoding);
    // With a body the title is worked out from it, since dropping the first line changes the body.
    std::optional<std::string> title = body ? std::nullopt : KnownTitle(step, asked);
    if (!title) {
        title = KeepTitle(
            step, MakeTitle(step, asked, body ? &*body : nullptr, need == Need::TitleAndNameKeepText));
    }
    if (body && asked.drop) {
        DropTitleLine(*body, *title);
    }
    info.fileName = OutputFileName(NamePart(step), options_);
    RewrittenTitle rewritten = Rewrite(step, std::move(*title));
    info.title = std::move(rewritten.title);
    info.rewriteHitLimit = rewritten.hitLimit;
    info.readError = step.readError;
    if (body) {
        info.body = std::move(*body);
    }
    return info;
}

// Reads encoding and nonGbkAsReferences, which hold for every text of this read: the body, the
// title and the name.
Decoding ArticleReader::AskDecoding() {
    const Encoding encoding = options_.encoding();
    return {encoding,
            options_.nonGbkAsReferences() ? platform::NonGbk::Reference : platform::NonGbk::BestFit};
}

std::string ArticleReader::Decode(Step& step, const Decoding& decoding, bool keep) {
    if (std::optional<std::string> kept = memo_.TakeText(step.index, decoding)) {
        return std::move(*kept);
    }
    platform::FileRead read = files_.ReadFile(step.path, platform::kReadCap);
    step.readError = read.error;
    // A text too large for the memory left counts as a source that cannot be read.
    try {
        std::string text = DecodeBody(std::move(read.bytes), decoding);
        // Only a text that was read is kept: the page's own read must learn that a file could not be.
        if (keep && !step.readError && text.size() <= ArticleMemo::kLongestKeptText) {
            memo_.KeepText(step.index, decoding, text);
        }
        return text;
    } catch (const std::bad_alloc&) {
        step.readError = std::make_error_code(std::errc::not_enough_memory);
        return {};
    }
}

// Reads titleSource, and dropFirstLine for a first-line title.
ArticleReader::TitleAsked ArticleReader::AskTitle(const Decoding& decoding) {
    const TitleSource source = EffectiveTitleSource(options_.titleSource());
    const bool drop = source == TitleSource::FirstLine && options_.dropFirstLine();
    return {source, drop, decoding};
}

// A title an earlier read of the article worked out for the same options, with the events that
// read handed over.
std::optional<std::string> ArticleReader::KnownTitle(const Step& step, const TitleAsked& asked) {
    const std::optional<ArticleMemo::KnownTitle> known =
        memo_.FindTitle(step.index, asked.source, asked.decoding);
    if (!known) {
        return std::nullopt;
    }
    std::string title(known->title);  // taken before events are handed over
    Pump(known->pumps);
    return title;
}

// The title from its source: the file name, the body when there is one, else the file's text or,
// when nothing else needs the text, only as much of its head as holds the title.
SourceTitle ArticleReader::MakeTitle(Step& step, const TitleAsked& asked, const std::string* body,
                                     bool keepText) {
    SourceTitle made{asked.source, asked.decoding, {}, 0};
    if (asked.source == TitleSource::FileName) {
        made.title = FileStem(NameText(step, asked.decoding));
        return made;
    }
    if (body == nullptr && !keepText) {
        return TitleFromHead(step, asked);
    }
    const std::string decoded = body != nullptr ? std::string() : Decode(step, asked.decoding, keepText);
    const std::string& text = body != nullptr ? *body : decoded;
    if (asked.source == TitleSource::TitleElement) {
        made.title = TitleElementOrStem(text, NameText(step, asked.decoding));
        return made;
    }
    const FirstLine first = *FindFirstLine(text, true);
    made.pumps = first.linesRead;
    Pump(made.pumps);  // once for each line read
    made.title = LeftChars(first.line, kTitleChars, asked.decoding.nonGbk);
    return made;
}

// Reads the file's head, and more of it only while the title's end is not in it; the title and the
// events handed over are those of reading the whole text.
SourceTitle ArticleReader::TitleFromHead(Step& step, const TitleAsked& asked) {
    SourceTitle made{asked.source, asked.decoding, {}, 0};
    for (std::uint64_t length = kTitleHead;; length *= 4) {
        platform::FileRead head = files_.ReadHead(step.path, length, platform::kReadCap);
        step.readError = head.error;
        const platform::TextHead text = DecodeHead(std::move(head), asked.decoding);
        if (asked.source == TitleSource::TitleElement) {
            if (std::optional<std::string> title =
                    TitleElementIn(text.text, text.complete, NameText(step, asked.decoding))) {
                made.title = std::move(*title);
                return made;
            }
        } else if (const std::optional<FirstLine> first = FindFirstLine(text.text, text.complete)) {
            made.pumps = first->linesRead;
            Pump(made.pumps);
            made.title = LeftChars(first->line, kTitleChars, asked.decoding.nonGbk);
            return made;
        }
    }
}

std::string ArticleReader::KeepTitle(const Step& step, SourceTitle made) {
    std::string title = made.title;
    memo_.KeepTitle(step.index, std::move(made));
    return title;
}

std::string ArticleReader::NamePart(const Step& step) {
    if (const std::string* known = memo_.FindNamePart(step.index)) {
        return *known;
    }
    std::string namePart = FileNameLink(step.path);
    memo_.KeepNamePart(step.index, namePart);
    return namePart;
}

// The name as a title takes it; only a title worked out afresh needs it, and the memo keeps those.
std::string ArticleReader::NameText(const Step& step, const Decoding& decoding) const {
    return FileNameText(step.path, decoding.nonGbk);
}

RewrittenTitle ArticleReader::Rewrite(const Step& step, std::string title) {
    const RewriteChoice choice = ReadRewriteChoice(options_);
    if (!choice.rewrite) {
        return {std::move(title)};
    }
    if (const RewrittenTitle* known = memo_.FindRewrite(step.index, choice)) {
        return *known;
    }
    RewrittenTitle rewritten = ApplyRewrite(std::move(title), choice, regex_);
    memo_.KeepRewrite(step.index, choice, rewritten);
    return rewritten;
}

void ArticleReader::Pump(int times) const {
    for (int i = 0; i < times && pump_; ++i) {
        pump_();
    }
}

ArticleInfo ReadArticle(const std::filesystem::path& path, OptionsSource& options,
                        pattern::RegexObject& regex, const text::EventPump& pump,
                        platform::FileSystem& files) {
    ArticleMemo none = ArticleMemo::KeepingNothing();
    return ArticleReader(files, options, regex, pump, none).Read(0, path, Need::Body);
}

TitleSource EffectiveTitleSource(TitleSource source) {
    return source == TitleSource::FileName || source == TitleSource::TitleElement ? source
                                                                                  : TitleSource::FirstLine;
}

std::string TitleElementOrStem(std::string_view body, const std::string& nameText) {
    return *TitleElementIn(body, true, nameText);
}

std::string OutputFileName(std::string nameLink, OptionsSource& options) {
    if (options.useExtension()) {
        return FileStem(nameLink) + "." + platform::TextToLink(options.extension());
    }
    return nameLink;
}

std::string DecodeBody(std::string bytes, const Decoding& decoding) {
    switch (decoding.encoding) {
        case Encoding::Utf8:
            return platform::Utf8ToText(bytes, decoding.nonGbk);
        case Encoding::Utf16:
            return platform::Utf16ToText(bytes, decoding.nonGbk);
        default:
            return platform::BytesToText(std::move(bytes));
    }
}

std::string FileNameLink(const std::filesystem::path& path) {
    return platform::NameToLink(path.filename());
}

std::string FileNameText(const std::filesystem::path& path, platform::NonGbk nonGbk) {
    return platform::PathToGbk(path.filename(), nonGbk);
}

std::string FileStem(std::string_view path) {
    const text::Pos separator = text::FindBackward(path, text::PathSeparator());
    const std::string_view name =
        separator < 0 ? path
                      : path.substr(static_cast<std::size_t>(separator) - 1 + text::PathSeparator().size());
    const text::Pos dot = text::FindBackward(name, ".");
    return dot < 0 ? std::string(name) : std::string(name.substr(0, static_cast<std::size_t>(dot) - 1));
}

std::string FirstLineTitle(std::string& body, bool drop, const text::EventPump& pump) {
    const FirstLine first = *FindFirstLine(body, true);
    for (int line = 0; line < first.linesRead && pump; ++line) {
        pump();  // once for each line read
    }
    std::string title = LeftChars(first.line, kTitleChars);
    if (drop) {
        DropTitleLine(body, title);
    }
    return title;
}

void DropTitleLine(std::string& body, const std::string& title) {
    const std::string line = title + "\r\n";
    const text::Pos at = text::FindForward(body, line);
    if (at > 0) {
        body.erase(static_cast<std::size_t>(at) - 1, line.size());
    }
}

// Not the text stepping: here a CR or an LF, like a byte of a double-byte character, is half of
// a two-byte unit, so a CR LF pair counts as one character.
std::string LeftChars(std::string_view text, long long n, platform::NonGbk nonGbk) {
    if (n <= 0) {
        return {};
    }
    long long count = 0;
    bool halfPair = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t reference = nonGbk == platform::NonGbk::Reference ? ReferenceLength(text, i) : 0;
        if (reference > 0) {
            i += reference - 1;
            ++count;
        } else if (text::IsLeadByte(text[i]) || text[i] == '\r' || text[i] == '\n') {
            halfPair = !halfPair;
            count += halfPair ? 0 : 1;
        } else {
            ++count;
        }
        if (count >= n) {
            return std::string(text.substr(0, i + 1));
        }
    }
    return std::string(text);
}

}  // namespace tessivane::engine
