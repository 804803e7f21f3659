// Reads one source file into the title, output file name and body of its page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/ArticleMemo.h"
#include "engine/OptionsSource.h"
#include "engine/TitleRewrite.h"
#include "platform/FileSystem.h"
#include "text/TextOperations.h"

namespace tessivane::pattern {
class RegexObject;
}

namespace tessivane::engine {

/// One source file as its page needs it; all texts GBK.
struct ArticleInfo {
    std::string title;
    std::string fileName;  // the page's link, which leads to its name in the output folder (PageLinks.h)
    std::string body;
    std::error_code readError;     // the file was read for this and could not be: the body is empty
    bool rewriteHitLimit = false;  // the title's regular expression gave up at a limit
};

/// What a read is for: a page needs the body; a neighbour or a draw needs title and name only,
/// and the next neighbour's decoded text is worth keeping for the page after, where it is current.
enum class Need { Body, TitleAndName, TitleAndNameKeepText };

/// The reader's steps, in their order: the body in the chosen encoding (and with references for
/// what GBK lacks, when asked), the title from its source, the output file name, the title rewrite. Each step
/// reads its options when it runs, so an option changed between two reads reaches the second.
///
/// A step whose inputs (the options that shape it) are those of an earlier read of the same
/// article, as the memo kept it, takes that read's result instead of the file, and hands over as
/// many events as that read did; the options are asked exactly as with a memo that keeps nothing.
class ArticleReader {
public:
    /// A title-only read (a neighbour's, a draw's) starts with this many bytes and reads four
    /// times as many while the title's end is not among them. Most titles end in the first
    /// kilobyte, and a draw reads some 80% of the articles before their own page does.
    static constexpr std::uint64_t kTitleHead = 1024;

    ArticleReader(platform::FileSystem& files, OptionsSource& options, pattern::RegexObject& regex,
                  text::EventPump pump, ArticleMemo& memo);

    /// `index` is the article's place in the run's list, which the memo is kept by.
    ArticleInfo Read(std::size_t index, const std::filesystem::path& path, Need need);

private:
    struct Step;
    /// The title options as one read takes them.
    struct TitleAsked {
        TitleSource source;
        bool drop;  // the first line leaves the body
        Decoding decoding;
    };

    Decoding AskDecoding();
    std::string Decode(Step& step, const Decoding& decoding, bool keep);
    TitleAsked AskTitle(const Decoding& decoding);
    std::optional<std::string> KnownTitle(const Step& step, const TitleAsked& asked);
    SourceTitle MakeTitle(Step& step, const TitleAsked& asked, const std::string* body, bool keepText);
    SourceTitle TitleFromHead(Step& step, const TitleAsked& asked);
    std::string KeepTitle(const Step& step, SourceTitle made);
    std::string NamePart(const Step& step);
    std::string NameText(const Step& step, const Decoding& decoding) const;
    RewrittenTitle Rewrite(const Step& step, std::string title);
    void Pump(int times) const;

    platform::FileSystem& files_;
    OptionsSource& options_;
    pattern::RegexObject& regex_;
    text::EventPump pump_;
    ArticleMemo& memo_;
};

/// Reads and decodes the file afresh, with every option read at this call. A file that cannot be
/// read gives an empty body.
ArticleInfo ReadArticle(const std::filesystem::path& path, OptionsSource& options,
                        pattern::RegexObject& regex, const text::EventPump& pump,
                        platform::FileSystem& files);

/// The title source as the reader takes it: no item selected counts as the first line.
TitleSource EffectiveTitleSource(TitleSource source);

/// Title source 1: the text of the body's first <title> element (tag case ignored), or the file
/// stem of the name's text when there is none or it is empty.
std::string TitleElementOrStem(std::string_view body, const std::string& nameText);

/// The page's link from the link of the source's name; reads useExtension, and extension when on.
std::string OutputFileName(std::string nameLink, OptionsSource& options);

/// The body for an encoding: UTF-8, UTF-16 LE, anything else GBK (which takes no references).
std::string DecodeBody(std::string bytes, const Decoding& decoding);

/// The native file name as a link (PageLinks.h): the name's own characters, the page's name kept.
std::string FileNameLink(const std::filesystem::path& path);

/// The native file name as a GBK text, for titles; a character without a GBK form becomes "?" or
/// its reference.
std::string FileNameText(const std::filesystem::path& path, platform::NonGbk nonGbk);

/// The part after the last path separator of a GBK text, cut before its last ".".
std::string FileStem(std::string_view path);

/// The first line that is not empty, cut to 200 characters; with drop, that line and its CR LF
/// leave the body. The pump runs after each line read.
std::string FirstLineTitle(std::string& body, bool drop, const text::EventPump& pump);

/// Takes the first occurrence of the title followed by CR LF out of the body: a first line that
/// is exactly the (cut) title. In place, since a huge body has no room for a second copy.
void DropTitleLine(std::string& body, const std::string& title);

/// The first n characters, a GBK double-byte character (or a CR LF pair) counting once; with
/// references, a numeric reference ("&#169;") counts once too, so that none is cut.
std::string LeftChars(std::string_view text, long long n,
                      platform::NonGbk nonGbk = platform::NonGbk::BestFit);

}  // namespace tessivane::engine
