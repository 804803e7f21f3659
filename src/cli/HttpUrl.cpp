// Whether a text is an absolute http or https URL, by the grammar of RFC 3986.
#include "cli/HttpUrl.h"

#include <cctype>
#include <vector>

namespace tessivane::cli {
namespace {

constexpr std::string_view kSubDelimiters = "!$&'()*+,;=";
constexpr std::string_view kUnreservedMarks = "-._~";

// The cast to unsigned char is needed because std::isxdigit is undefined for negative values other
// than EOF, and a byte above 0x7F is negative where char is signed.
bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Compares ASCII ranges directly, so the answer does not change with the C locale.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c);
}

bool IsUnreserved(char c) {
    return IsAsciiLetterOrDigit(c) || kUnreservedMarks.find(c) != std::string_view::npos;
}

bool IsSubDelimiter(char c) {
    return kSubDelimiters.find(c) != std::string_view::npos;
}

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// A part holds unreserved characters, sub-delimiters, the extra characters its rule allows and
// percent-encoded bytes.
std::optional<std::string> PartProblem(std::string_view part, std::string_view extra, std::string_view name) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (c == '%') {
            // The test fails when fewer than two characters follow the '%'. For "a%4", i is 1, i +
            // 2 is 3, which is not below the size 3, so the problem quotes "%4", because substr
            // clamps to the text's end.
            if (i + 2 >= part.size() || !IsHex(part[i + 1]) || !IsHex(part[i + 2])) {
                return "'" + std::string(part.substr(i, 3)) + "' is not a percent-encoded byte";
            }
            // Steps over the two hex digits; the loop's ++i then moves past the second one.
            i += 2;
        } else if (!IsUnreserved(c) && !IsSubDelimiter(c) && extra.find(c) == std::string_view::npos) {
            return "'" + std::string(1, c) + "' cannot stand in its " + std::string(name);
        }
    }
    return std::nullopt;
}

// Empty pieces are kept: "a..b" gives "a", "", "b", a trailing separator gives a trailing empty
// piece, and "" gives one empty piece. On the last piece end is npos, and substr clamps the count
// to the rest of the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

// dec-octet "." dec-octet "." dec-octet "." dec-octet, each 0 to 255 without leading zeros.
bool IsIpv4(std::string_view text) {
    const std::vector<std::string_view> octets = Split(text, '.');
    if (octets.size() != 4) {
        return false;
    }
    for (const std::string_view octet : octets) {
        // "0" passes and "01" fails. At most three digits keep value at or below 999, so "256" is
        // parsed and then refused below.
        if (octet.empty() || octet.size() > 3 || (octet.size() > 1 && octet.front() == '0')) {
            return false;
        }
        int value = 0;
        for (const char c : octet) {
            if (!IsDigit(c)) {
                return false;
            }
            value = value * 10 + (c - '0');
        }
        if (value > 255) {
            return false;
        }
    }
    return true;
}

// The groups of one side of "::": h16 each, the address's last group may be an IPv4 address,
// which counts as two. Nothing when a group is malformed.
std::optional<std::size_t> Ipv6Groups(std::string_view side, bool endsAddress) {
    // An empty side of "::" adds no groups: for "::1" the left side gives 0 and the right side
    // gives 1.
    if (side.empty()) {
        return 0;
    }
    const std::vector<std::string_view> groups = Split(side, ':');
    std::size_t count = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string_view group = groups[i];
        // A dotted group is taken as IPv4 only when it is the last group and endsAddress is set.
        // Anywhere else it fails the hex check below.
        if (endsAddress && i + 1 == groups.size() && group.find('.') != std::string_view::npos) {
            if (!IsIpv4(group)) {
                return std::nullopt;
            }
            count += 2;
            continue;
        }
        // An empty group comes from a single colon at an edge or from ":::". For example, the
        // right side ":" of ":::" splits into "" and "" and is refused.
        if (group.empty() || group.size() > 4) {
            return std::nullopt;
        }
        for (const char c : group) {
            if (!IsHex(c)) {
                return std::nullopt;
            }
        }
        ++count;
    }
    return count;
}

// Eight groups, or fewer around one "::" that stands for at least one.
bool IsIpv6(std::string_view text) {
    // Only the first "::" is taken as the gap; any second one after it is refused just below.
    const std::size_t gap = text.find("::");
    if (gap == std::string_view::npos) {
        const auto groups = Ipv6Groups(text, true);
        return groups && *groups == 8;
    }
    const std::string_view after = text.substr(gap + 2);
    if (after.find("::") != std::string_view::npos) {
        return false;
    }
    const auto left = Ipv6Groups(text.substr(0, gap), after.empty());
    const auto right = Ipv6Groups(after, true);
    return left && right && *left + *right <= 7;
}

// "v" 1*HEXDIG "." 1*( unreserved / sub-delims / ":" )
bool IsIpFuture(std::string_view text) {
    // "v1.x" is the shortest possible form, at 4 characters; the 'v' may be in either case.
    if (text.size() < 4 || (text.front() != 'v' && text.front() != 'V')) {
        return false;
    }
    const std::size_t dot = text.find('.');
    // A dot below index 2 leaves no hex digit after the 'v', and a dot at the end leaves nothing
    // after it.
    if (dot == std::string_view::npos || dot < 2 || dot + 1 == text.size()) {
        return false;
    }
    for (std::size_t i = 1; i < dot; ++i) {
        if (!IsHex(text[i])) {
            return false;
        }
    }
    for (const char c : text.substr(dot + 1)) {
        if (!IsUnreserved(c) && !IsSubDelimiter(c) && c != ':') {
            return false;
        }
    }
    return true;
}

std::optional<std::string> PortProblem(std::string_view port) {
    for (const char c : port) {
        if (!IsDigit(c)) {
            return "its port '" + std::string(port) + "' is not a number";
        }
    }
    if (port.empty()) {
        return std::nullopt;  // an empty port is the scheme's own
    }
    // Leading zeros are dropped before the length test, so "00080" counts as 80 and std::stoul
    // never sees more than five digits. "000" becomes "0" and is refused, and "65536" is refused
    // too.
    const std::size_t significant = port.find_first_not_of('0');
    const std::string_view digits = significant == std::string_view::npos ? "0" : port.substr(significant);
    if (digits.size() > 5 || std::stoul(std::string(digits)) > 65535 || digits == "0") {
        return "its port " + std::string(port) + " is not one from 1 to 65535";
    }
    return std::nullopt;
}

// host [ ":" port ], the host a name or an IP address in brackets.
std::optional<std::string> HostAndPortProblem(std::string_view hostAndPort) {
    std::string_view host = hostAndPort;
    std::optional<std::string_view> port;
    // For "[::1]:8080" the literal is "::1", after is ":8080" and the port is "8080". Anything
    // other than ":" right after ']' is refused.
    if (!hostAndPort.empty() && hostAndPort.front() == '[') {
        const std::size_t close = hostAndPort.find(']');
        if (close == std::string_view::npos) {
            return "its IP address has no closing ']'";
        }
        const std::string_view literal = hostAndPort.substr(1, close - 1);
        if (!IsIpv6(literal) && !IsIpFuture(literal)) {
            return "'[" + std::string(literal) + "]' is not an IP address";
        }
        const std::string_view after = hostAndPort.substr(close + 1);
        if (!after.empty() && after.front() != ':') {
            return "'" + std::string(after.substr(0, 1)) + "' cannot stand after its IP address";
        }
        if (!after.empty()) {
            port = after.substr(1);
        }
        // The host keeps its brackets, so it is not empty here; "[]" was already refused, because
        // IsIpv6("") counts 0 groups.
        host = hostAndPort.substr(0, close + 1);
    } else {
        // The split is at the first colon, so in "a:1:2" the port is "1:2" and fails the digit
        // check.
        const std::size_t colon = hostAndPort.find(':');
        if (colon != std::string_view::npos) {
            port = hostAndPort.substr(colon + 1);
            host = hostAndPort.substr(0, colon);
        }
        // A host name allows no characters beyond unreserved, sub-delimiters and percent-encoded
        // bytes.
        if (auto problem = PartProblem(host, {}, "host")) {
            return problem;
        }
    }
    if (host.empty()) {
        return "it has no host";
    }
    return port ? PortProblem(*port) : std::nullopt;
}

}  // namespace

std::optional<std::string> HttpUrlProblem(std::string_view url) {
    std::string_view rest;
    if (StartsWithFolded(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithFolded(url, "https://")) {
        rest = url.substr(8);
    } else {
        return "it does not start with http:// or https://";
    }
    // This runs only after the scheme test, so a wrong scheme is reported first. Bytes above 0x7F
    // fail either way: they are at or below ' ' where char is signed, and above '~' where it is
    // unsigned.
    for (const char c : url) {
        if (c <= ' ' || c > '~') {
            return "it holds a blank, a control character or a character outside ASCII";
        }
    }
    // The search covers the whole URL, so a '?' or '#' anywhere refuses it, even though the RFC
    // allows both.
    if (url.find_first_of("?#") != std::string_view::npos) {
        return "it has a query or a fragment";
    }
    // The authority ends at the first '/', or at the end when there is none. The path keeps its
    // leading '/', and a missing path is empty, which passes.
    const std::size_t pathStart = rest.find('/');
    std::string_view authority = rest.substr(0, pathStart);
    const std::string_view path =
        pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
    // The user part runs up to the first '@' and may hold ':'. In "a@b@c" the second '@' stays in
    // the host and is refused there.
    if (const std::size_t at = authority.find('@'); at != std::string_view::npos) {
        if (auto problem = PartProblem(authority.substr(0, at), ":", "user part")) {
            return problem;
        }
        authority.remove_prefix(at + 1);
    }
    if (auto problem = HostAndPortProblem(authority)) {
        return problem;
    }
    // Path segments may also hold ':' and '@', and '/' separates them.
    return PartProblem(path, "/:@", "path");
}

}  // namespace tessivane::cli
