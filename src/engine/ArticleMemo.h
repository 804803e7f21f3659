// What the reader's steps gave for each article of a run, kept for the next read of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OptionsSource.h"
#include "engine/TitleRewrite.h"
#include "platform/CodePage.h"

namespace tessivane::engine {

/// How a source's bytes and its name become GBK text: the encoding, and what becomes of a
/// character GBK lacks.
struct Decoding {
    Encoding encoding = Encoding::Gbk;
    platform::NonGbk nonGbk = platform::NonGbk::BestFit;

    bool operator==(const Decoding&) const = default;
};

/// A title worked out from its source, and the events its reading handed over.
struct SourceTitle {
    TitleSource source = TitleSource::None;  // as the reader takes it: never None
    Decoding decoding;
    std::string title;
    int pumps = 0;
};

/// One per run, one entry per place in the article list. The memo only answers; the steps are
/// the reader's. Source files are taken not to change while the run lasts: the run never writes a
/// page over one of them. A memo that keeps nothing finds nothing, so that every read reads its
/// file again: the reader takes the same road either way.
class ArticleMemo {
public:
    explicit ArticleMemo(std::size_t articles);
    static ArticleMemo KeepingNothing() { return ArticleMemo(0); }

    /// A kept title, as long as the memo is not changed.
    struct KnownTitle {
        std::string_view title;
        int pumps = 0;
    };

    /// A title of the same source, decoded alike (a file-name title whatever the encoding).
    std::optional<KnownTitle> FindTitle(std::size_t index, TitleSource source,
                                        const Decoding& decoding) const;
    /// A changed title drops the rewrite worked out from the one before.
    void KeepTitle(std::size_t index, SourceTitle title);

    /// Starts fetching from memory what reading these entries will touch, all at once: a page's
    /// draws land anywhere in a memo of megabytes, and each would wait for memory in turn.
    void Prefetch(const std::vector<std::size_t>& indices) const;

    const std::string* FindNamePart(std::size_t index) const;
    void KeepNamePart(std::size_t index, const std::string& namePart);

    /// The rewrite of the kept title by the same choice.
    const RewrittenTitle* FindRewrite(std::size_t index, const RewriteChoice& choice) const;
    void KeepRewrite(std::size_t index, const RewriteChoice& choice, const RewrittenTitle& title);

    /// A longer text is read again when its page comes, so that a huge article is never held
    /// twice at once.
    static constexpr std::size_t kLongestKeptText = std::size_t{16} << 20;

    /// One decoded text is kept at a time: the next neighbour's, until its own page takes it.
    std::optional<std::string> TakeText(std::size_t index, const Decoding& decoding);
    void KeepText(std::size_t index, const Decoding& decoding, const std::string& text);

private:
    // Small, as a run keeps one for every article of its list.
    struct Entry {
        std::string title;  // from its source, before the rewrite
        std::string namePart;
        std::int32_t pumps = 0;
        std::int16_t rewriteChoice = -1;  // index into choices_ of rewrites_[index]; -1 none
        std::int8_t source = -1;          // the title's TitleSource; -1 no title kept
        std::int8_t encoding = 0;
        std::int8_t nonGbk = 0;
        bool hasNamePart = false;
    };
    struct KeptText {
        std::size_t index = 0;
        Decoding decoding;
        bool valid = false;
        std::string text;
    };

    // A memo that keeps nothing has no entry for any place.
    bool Keeps(std::size_t index) const { return index < entries_.size(); }
    int ChoiceId(const RewriteChoice& choice) const;
    int AddChoice(const RewriteChoice& choice);

    std::vector<Entry> entries_;
    std::vector<RewrittenTitle> rewrites_;  // one per article once a rewrite is kept
    std::vector<RewriteChoice> choices_;    // the distinct rewrite options met in this run
    KeptText kept_;
};

}  // namespace tessivane::engine
