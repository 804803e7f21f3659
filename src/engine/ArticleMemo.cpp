// What the reader's steps gave for each article of a run, kept for the next read of it.
#include "engine/ArticleMemo.h"

#include <utility>

namespace tessivane::engine {
namespace {

// Distinct rewrite options kept at once; an option edited over and over starts the list afresh.
constexpr std::size_t kMaxChoices = 32;

}  // namespace

// One empty entry per article; rewrites_ stays empty until the first kept rewrite.
ArticleMemo::ArticleMemo(std::size_t articles) : entries_(articles) {}

std::optional<ArticleMemo::KnownTitle> ArticleMemo::FindTitle(std::size_t index, TitleSource source,
                                                              const Decoding& decoding) const {
    if (!Keeps(index)) {
        return std::nullopt;
    }
    const Entry& entry = entries_[index];
    // A file-name title does not depend on the encoding; none depends on dropping the first line.
    const bool same =
        entry.source == static_cast<std::int8_t>(source) &&
        entry.nonGbk == static_cast<std::int8_t>(decoding.nonGbk) &&
        (source == TitleSource::FileName || entry.encoding == static_cast<std::int8_t>(decoding.encoding));
    return same ? std::optional(KnownTitle{entry.title, entry.pumps}) : std::nullopt;
}

void ArticleMemo::KeepTitle(std::size_t index, SourceTitle title) {
    if (!Keeps(index)) {
        return;
    }
    Entry& entry = entries_[index];
    const auto source = static_cast<std::int8_t>(title.source);
    const auto encoding = static_cast<std::int8_t>(title.decoding.encoding);
    const auto nonGbk = static_cast<std::int8_t>(title.decoding.nonGbk);
    // The comparison runs before the title is moved in. Any change to the title or its decoding
    // resets rewriteChoice, so FindRewrite cannot return a rewrite of the old title.
    if (entry.source != source || entry.encoding != encoding || entry.nonGbk != nonGbk ||
        entry.title != title.title) {
        entry.rewriteChoice = -1;
    }
    entry.title = std::move(title.title);
    entry.pumps = title.pumps;
    entry.source = source;
    entry.encoding = encoding;
    entry.nonGbk = nonGbk;
}

void ArticleMemo::Prefetch(const std::vector<std::size_t>& indices) const {
    // Only the empty memo is checked; every index must be below the article count.
    if (entries_.empty()) {
        return;
    }
    for (const std::size_t index : indices) {
        __builtin_prefetch(&entries_[index]);
    }
    // The titles' own bytes, once their entries are on the way.
    for (const std::size_t index : indices) {
        // Reading title.data() loads the entry itself, so this loop runs after every entry's fetch
        // has started.
        __builtin_prefetch(entries_[index].title.data());
    }
}

const std::string* ArticleMemo::FindNamePart(std::size_t index) const {
    return Keeps(index) && entries_[index].hasNamePart ? &entries_[index].namePart : nullptr;
}

void ArticleMemo::KeepNamePart(std::size_t index, const std::string& namePart) {
    if (!Keeps(index)) {
        return;
    }
    entries_[index].namePart = namePart;
    entries_[index].hasNamePart = true;
}

const RewrittenTitle* ArticleMemo::FindRewrite(std::size_t index, const RewriteChoice& choice) const {
    if (!Keeps(index)) {
        return nullptr;
    }
    const Entry& entry = entries_[index];
    const int id = ChoiceId(choice);
    // An unknown choice gives -1, which would otherwise match an entry with no rewrite kept (also
    // -1); the id >= 0 test prevents that.
    return id >= 0 && entry.rewriteChoice == id ? &rewrites_[index] : nullptr;
}

void ArticleMemo::KeepRewrite(std::size_t index, const RewriteChoice& choice, const RewrittenTitle& title) {
    if (!Keeps(index)) {
        return;
    }
    // Sized once for every article, so a run that never rewrites allocates nothing here.
    if (rewrites_.empty()) {
        rewrites_.resize(entries_.size());
    }
    // AddChoice may first reset every entry's rewriteChoice; this entry is set afterwards, so its
    // rewrite stays reachable.
    entries_[index].rewriteChoice = static_cast<std::int16_t>(AddChoice(choice));
    rewrites_[index] = title;
}

std::optional<std::string> ArticleMemo::TakeText(std::size_t index, const Decoding& decoding) {
    if (!kept_.valid || kept_.index != index || kept_.decoding != decoding) {
        return std::nullopt;
    }
    // Moving the text out empties the single slot, so a second take of the same text finds
    // nothing.
    kept_.valid = false;
    return std::move(kept_.text);
}

void ArticleMemo::KeepText(std::size_t index, const Decoding& decoding, const std::string& text) {
    if (Keeps(index)) {
        // Copies the text and replaces whatever text was kept before, for any index.
        kept_ = {index, decoding, true, text};
    }
}

int ArticleMemo::ChoiceId(const RewriteChoice& choice) const {
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        if (choices_[i] == choice) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int ArticleMemo::AddChoice(const RewriteChoice& choice) {
    const int known = ChoiceId(choice);
    if (known >= 0) {
        return known;
    }
    // With 32 choices held, a 33rd distinct choice clears them all and becomes id 0; every other
    // entry's kept rewrite can no longer be found, though it stays in rewrites_.
    if (choices_.size() == kMaxChoices) {
        choices_.clear();
        for (Entry& entry : entries_) {
            entry.rewriteChoice = -1;
        }
    }
    choices_.push_back(choice);
    return static_cast<int>(choices_.size() - 1);
}

}  // namespace tessivane::engine
