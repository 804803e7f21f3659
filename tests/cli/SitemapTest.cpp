// The sitemap's pieces: the base URL, percent-encoding, XML escaping, dates and the split.
#include "cli/Sitemap.h"

#include <gtest/gtest.h>

#include "cli/HttpUrl.h"

#include <string>
#include <vector>

namespace tessivane::cli {
namespace {

TEST(SitemapTest, TheBaseIsAnAbsoluteHttpUrlEndingInASlash) {
    const struct {
        std::string url;
        std::optional<std::string> base;
    } cases[] = {
        {"https://example.com", "https://example.com/"},
        {"http://example.com/site/", "http://example.com/site/"},
        {"HTTPS://Example.com:8080/a", "HTTPS://Example.com:8080/a/"},
        {"https://user@example.com/%E4%B8%AD", "https://user@example.com/%E4%B8%AD/"},
        {"ftp://example.com/", std::nullopt},
        {"example.com", std::nullopt},
        {"/site/", std::nullopt},
        {"https://", std::nullopt},
        {"https:///path", std::nullopt},
        {"https://example.com/a b", std::nullopt},
        {"https://example.com/?q=1", std::nullopt},
        {"https://example.com/#top", std::nullopt},
        {"https://例子.com/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SitemapBase(c.url), c.base) << c.url;
    }
}

// What RFC 3986 lets an http URL hold, part by part; nothing else makes a location.
TEST(SitemapTest, TheBaseHoldsOnlyWhatEachPartOfAUrlMay) {
    const struct {
        std::string url;
        std::optional<std::string> problem;
    } cases[] = {
        {"https://example.com:65535/a:b@c/!$&'()*+,;=/-._~", std::nullopt},
        {"http://a:b%2F@[::1]:80/", std::nullopt},
        {"http://[2001:db8::7]", std::nullopt},
        {"http://[::ffff:192.0.2.1]/", std::nullopt},
        {"http://[1:2:3:4:5:6:7:8]/", std::nullopt},
        {"http://[v1.fe:x]/", std::nullopt},
        {"http://192.0.2.1:/", std::nullopt},
        {"http://ex%41mple.com/", std::nullopt},
        {"https://example.com/<", "'<' cannot stand in its path"},
        {"https://example.com/>", "'>' cannot stand in its path"},
        {"https://example.com/\"", "'\"' cannot stand in its path"},
        {"https://example.com/a\\b", "'\\' cannot stand in its path"},
        {"https://example.com/{x}", "'{' cannot stand in its path"},
        {"https://example.com/|", "'|' cannot stand in its path"},
        {"https://example.com/^`", "'^' cannot stand in its path"},
        {"https://example.com/[1]", "'[' cannot stand in its path"},
        {"https://exa<mple.com/", "'<' cannot stand in its host"},
        {"https://a@b@example.com/", "'@' cannot stand in its host"},
        {"https://us{er@example.com/", "'{' cannot stand in its user part"},
        {"https://example.com/%zz", "'%zz' is not a percent-encoded byte"},
        {"https://example.com/%4", "'%4' is not a percent-encoded byte"},
        {"https://ex%g1.com/", "'%g1' is not a percent-encoded byte"},
        {"https://example.com:99999/", "its port 99999 is not one from 1 to 65535"},
        {"https://example.com:0/", "its port 0 is not one from 1 to 65535"},
        {"https://example.com:000000080/", std::nullopt},
        {"https://example.com:8a/", "its port '8a' is not a number"},
        {"https://:80/", "it has no host"},
        {"https://user@/", "it has no host"},
        {"http://[::1/", "its IP address has no closing ']'"},
        {"http://[::1]x/", "'x' cannot stand after its IP address"},
        {"http://[1:2:3:4:5:6:7:8:9]/", "'[1:2:3:4:5:6:7:8:9]' is not an IP address"},
        {"http://[1::2::3]/", "'[1::2::3]' is not an IP address"},
        {"http://[1:2:3:4:5:6:7::8]/", "'[1:2:3:4:5:6:7::8]' is not an IP address"},
        {"http://[::256.0.0.1]/", "'[::256.0.0.1]' is not an IP address"},
        {"http://[12345::]/", "'[12345::]' is not an IP address"},
        {"http://[example.com]/", "'[example.com]' is not an IP address"},
        {"https://example.com/a\tb", "it holds a blank, a control character or a character outside ASCII"},
        {"https://example.com/?q", "it has a query or a fragment"},
        {"mailto:a@example.com", "it does not start with http:// or https://"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HttpUrlProblem(c.url), c.problem) << c.url;
        EXPECT_EQ(SitemapBase(c.url).has_value(), !c.problem.has_value()) << c.url;
    }
}

TEST(SitemapTest, PercentEncodingKeepsOnlyUnreservedCharacters) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"a-Z_0.9~.htm", "a-Z_0.9~.htm"},
        {"a b?c#d&e.htm", "a%20b%3Fc%23d%26e.htm"},
        {"中文.htm", "%E4%B8%AD%E6%96%87.htm"},
        {"it's(1)+%.htm", "it%27s%281%29%2B%25.htm"},
        {"x?.htm", "x%3F.htm"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
    }
}

TEST(SitemapTest, XmlEscapingCoversTheFiveSpecialCharacters) {
    EXPECT_EQ(XmlEscape("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&apos;f");
    EXPECT_EQ(XmlEscape("https://x.org/a%20b"), "https://x.org/a%20b");
}

TEST(SitemapTest, DatesAreUtcDays) {
    EXPECT_EQ(W3cDate(0), "1970-01-01");
    EXPECT_EQ(W3cDate(1797119999), "2026-12-12");  // 23:59:59 UTC
    EXPECT_EQ(W3cDate(1797120000), "2026-12-13");
    EXPECT_EQ(W3cDate(-1), "1969-12-31");
    // The W3C form has four-digit years: a date outside 0000-9999 is left out.
    EXPECT_EQ(W3cDate(-62167219200), "0000-01-01");
    EXPECT_EQ(W3cDate(253402300799), "9999-12-31");
    EXPECT_EQ(W3cDate(-62167219201), std::nullopt);
    EXPECT_EQ(W3cDate(253402300800), std::nullopt);
    EXPECT_EQ(W3cDate(-100000000000), std::nullopt);
    EXPECT_EQ(W3cDate(9223372036854775807), std::nullopt);
}

TEST(SitemapTest, OneFileWhileTheUrlsFit) {
    const auto files =
        SitemapFiles({{"https://x.org/index.htm", std::nullopt}, {"https://x.org/a&b.htm", "2026-01-02"}},
                     "https://x.org/");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].first, "sitemap.xml");
    EXPECT_EQ(files[0].second,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n"
              "<url><loc>https://x.org/index.htm</loc></url>\n"
              "<url><loc>https://x.org/a&amp;b.htm</loc><lastmod>2026-01-02</lastmod></url>\n"
              "</urlset>\n");
}

// Over 50,000 URLs, or 50 MB, the URLs go into parts and sitemap.xml lists them.
TEST(SitemapTest, ManyOrLongUrlsAreSplitIntoPartsAndAnIndex) {
    const struct {
        const char* what;
        std::size_t count;
        std::size_t locationLength;
        std::vector<std::size_t> perPart;
    } cases[] = {
        {"50,000 URLs fit in one file", 50000, 30, {}},
        {"one more than 50,000", 50001, 30, {50000, 1}},
        {"50 MB of long URLs", 30000, 2000, {}},
    };
    for (const auto& c : cases) {
        std::vector<SitemapUrl> urls;
        for (std::size_t i = 0; i < c.count; ++i) {
            std::string location = "https://x.org/" + std::to_string(i);
            location.resize(c.locationLength, 'p');
            urls.push_back({location, std::nullopt});
        }
        const auto files = SitemapFiles(urls, "https://x.org/");
        std::size_t urlsSeen = 0;
        for (std::size_t i = 0; i + 1 < files.size(); ++i) {
            EXPECT_EQ(files[i].first, "sitemap-" + std::to_string(i + 1) + ".xml") << c.what;
            EXPECT_LE(files[i].second.size(), kSitemapMostBytes) << c.what;
            std::size_t inPart = 0;
            for (std::size_t at = files[i].second.find("<url>"); at != std::string::npos;
                 at = files[i].second.find("<url>", at + 1)) {
                ++inPart;
            }
            EXPECT_LE(inPart, kSitemapMostUrls) << c.what;
            if (!c.perPart.empty()) {
                EXPECT_EQ(inPart, c.perPart[i]) << c.what;
            }
            EXPECT_NE(files.back().second.find("<sitemap><loc>https://x.org/" + files[i].first +
                                               "</loc></sitemap>"),
                      std::string::npos)
                << c.what;
            urlsSeen += inPart;
        }
        EXPECT_EQ(files.back().first, "sitemap.xml") << c.what;
        if (files.size() > 1) {
            EXPECT_NE(files.back().second.find("<sitemapindex"), std::string::npos) << c.what;
            EXPECT_EQ(urlsSeen, c.count) << c.what;
        }
        const bool split = c.count > kSitemapMostUrls || c.count * c.locationLength > kSitemapMostBytes;
        EXPECT_EQ(files.size() > 1, split) << c.what;
    }
}

}  // namespace
}  // namespace tessivane::cli
