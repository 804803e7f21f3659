// The sitemap of a run's pages for search engines, in the sitemaps.org protocol 0.9.
#include "cli/Sitemap.h"

#include <cctype>
#include <chrono>
#include <cstdio>

#include "cli/HttpUrl.h"

namespace tessivane::cli {
namespace {

constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view kNamespace = "http://www.sitemaps.org/schemas/sitemap/0.9";

std::string UrlEntry(const SitemapUrl& url) {
    // The location is escaped here. The lastModified text is written as it was given.
    std::string entry = "<url><loc>" + XmlEscape(url.location) + "</loc>";
    if (url.lastModified) {
        entry += "<lastmod>" + *url.lastModified + "</lastmod>";
    }
    return entry + "</url>\n";
}

std::string Open(std::string_view element) {
    return std::string(kXmlDeclaration) + "<" + std::string(element) + " xmlns=\"" + std::string(kNamespace) +
           "\">\n";
}

std::string Close(std::string_view element) {
    return "</" + std::string(element) + ">\n";
}

// The URL entries cut into files of at most kSitemapMostUrls entries and kSitemapMostBytes bytes.
std::vector<std::string> UrlSets(const std::vector<SitemapUrl>& urls) {
    // The length of the closing tag is counted in, so a file together with its close stays within
    // kSitemapMostBytes.
    const std::size_t closing = Close("urlset").size();
    std::vector<std::string> sets(1, Open("urlset"));
    std::size_t inSet = 0;
    for (const SitemapUrl& url : urls) {
        const std::string entry = UrlEntry(url);
        // The inSet > 0 test lets one entry larger than the byte limit still take a file of its
        // own, instead of leaving an empty file in front of it.
        if (inSet == kSitemapMostUrls ||
            (inSet > 0 && sets.back().size() + entry.size() + closing > kSitemapMostBytes)) {
            sets.back() += Close("urlset");
            sets.push_back(Open("urlset"));
            inSet = 0;
        }
        sets.back() += entry;
        ++inSet;
    }
    // With no URLs, a single urlset that holds no entries is returned.
    sets.back() += Close("urlset");
    return sets;
}

}  // namespace

std::optional<std::string> SitemapBase(std::string_view url) {
    if (HttpUrlProblem(url)) {
        return std::nullopt;
    }
    std::string base(url);
    if (base.back() != '/') {
        base += '/';
    }
    return base;
}

std::string PercentEncode(std::string_view bytes) {
    std::string encoded;
    encoded.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // The 0x80 test keeps only ASCII letters and digits, even in a locale where isalnum
        // accepts higher bytes. A space becomes "%20" and "/" becomes "%2F".
        if (std::isalnum(byte) != 0 && byte < 0x80) {
            encoded += c;
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            char escape[4];
            // Four characters hold the '%', two hex digits and the terminating NUL.
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            encoded += escape;
        }
    }
    return encoded;
}

std::string XmlEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> W3cDate(std::int64_t secondsSinceEpoch) {
    using namespace std::chrono;
    // Days since 1970 of the first day of year 0000 and of the day after 9999-12-31.
    constexpr std::int64_t kFirstDay = -719528;
    constexpr std::int64_t kPastLastDay = 2932897;
    // Rounds down rather than toward zero: -1 second gives day -1, which is 1969-12-31, not day 0.
    const std::int64_t day = secondsSinceEpoch / 86400 - (secondsSinceEpoch % 86400 < 0 ? 1 : 0);
    if (day < kFirstDay || day >= kPastLastDay) {
        return std::nullopt;
    }
    const year_month_day date{sys_days{days{day}}};
    char text[16];
    // The range check keeps the year at four digits, so the 10 characters and NUL fit in the
    // buffer.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::vector<std::pair<std::string, std::string>> SitemapFiles(const std::vector<SitemapUrl>& urls,
                                                              std::string_view base) {
    std::vector<std::string> sets = UrlSets(urls);
    // A single set keeps the name sitemap.xml. Otherwise the parts are numbered from 1, and the
    // index is added last under sitemap.xml.
    if (sets.size() == 1) {
        return {{"sitemap.xml", std::move(sets.front())}};
    }
    std::vector<std::pair<std::string, std::string>> files;
    std::string index = Open("sitemapindex");
    for (std::size_t part = 1; part <= sets.size(); ++part) {
        const std::string name = "sitemap-" + std::to_string(part) + ".xml";
        index += "<sitemap><loc>" + XmlEscape(std::string(base) + name) + "</loc></sitemap>\n";
        files.emplace_back(name, std::move(sets[part - 1]));
    }
    files.emplace_back("sitemap.xml", index + Close("sitemapindex"));
    return files;
}

}  // namespace tessivane::cli
