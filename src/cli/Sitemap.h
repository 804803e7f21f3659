// The sitemap of a run's pages for search engines, in the sitemaps.org protocol 0.9.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessivane::cli {

/// The most URLs, and bytes, one sitemap file may hold.
inline constexpr std::size_t kSitemapMostUrls = 50000;
inline constexpr std::size_t kSitemapMostBytes = std::size_t{50} << 20;

/// An absolute http or https URL as the locations' start, "/" added when it does not end in one;
/// none for anything HttpUrlProblem finds fault with.
std::optional<std::string> SitemapBase(std::string_view url);

/// Unreserved characters (letters, digits, "-", ".", "_", "~") kept, every other byte as %XX.
std::string PercentEncode(std::string_view bytes);

/// "&", "<", ">", '"' and "'" written as XML entities.
std::string XmlEscape(std::string_view text);

/// The UTC date of a time, YYYY-MM-DD; nothing for a time outside the years 0000 to 9999, which
/// the W3C date form cannot write.
std::optional<std::string> W3cDate(std::int64_t secondsSinceEpoch);

struct SitemapUrl {
    std::string location;                     // the whole URL, not yet escaped
    std::optional<std::string> lastModified;  // a W3C date
};

/// The sitemap's files, name and bytes: sitemap.xml alone while the URLs fit in one file, else
/// sitemap-1.xml, sitemap-2.xml, ... and sitemap.xml as the index of them, located under `base`.
std::vector<std::pair<std::string, std::string>> SitemapFiles(const std::vector<SitemapUrl>& urls,
                                                              std::string_view base);

}  // namespace tessivane::cli
