/*
 * Holds the one installed HTTP client, and the address checks and log texts that go with it.
 * CheckAddress takes an address apart with the platform's parser, the browser's URL or libcurl's,
 * and then applies the same scheme and host rules to either result. Describe, AddressForLog and
 * Printable shape text for the log.
 */
#include "engine/services/HttpClient.h"

#include <fmt/format.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <curl/curl.h>
#endif

#include <cctype>

namespace engine {
namespace {

std::unique_ptr<HttpClient>& Installed() {
    static std::unique_ptr<HttpClient> c;
    return c;
}

// A filled error means the other two are unset; an empty host without an error is left for
// CheckAddress to refuse.
struct UrlParts {
    std::string scheme, host, error;
};

#ifdef __EMSCRIPTEN__
// The browser's own address parser; writes "scheme\nhost" into `out`, empty when the text
// is no address.
// clang-format off
EM_JS(void, ParseInBrowser, (const char* url, char* out, int size), {
    let text = "";
    try {
        const parsed = new URL(UTF8ToString(url));
        // The protocol comes as "https:", so its colon is cut off; hostname leaves out the port,
        // which the checks do not need.
        text = parsed.protocol.replace(/:$/, "") + "\n" + parsed.hostname;
    } catch (e) {
        text = "";
    }
    stringToUTF8(text, out, size);
});
// clang-format on

UrlParts Parse(const std::string& url) {
    UrlParts parts;
    char text[512] = {};
    ParseInBrowser(url.c_str(), text, sizeof text);
    const std::string found = text;
    const size_t cut = found.find('\n');
    if (cut == std::string::npos) {
        parts.error = "not a web address";
        return parts;
    }
    parts.scheme = found.substr(0, cut);
    parts.host = found.substr(cut + 1);
    return parts;
}
#else
UrlParts Parse(const std::string& url) {
    UrlParts parts;
    CURLU* u = curl_url();
    if (!u) {
        parts.error = "out of memory";
        return parts;
    }
    // No flags are given, so the scheme must be written out: a bare host name with a path fails
    // here.
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        parts.error = "not a web address";
    } else {
        // libcurl allocates these texts, so they go back through curl_free, which accepts the null
        // left by a failed get.
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK) parts.scheme = scheme;
        if (curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) parts.host = host;
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(u);
    return parts;
}
#endif

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host.rfind("127.", 0) == 0 || host == "[::1]" || host == "::1";
}

}  // namespace

const char* HttpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Ok:
            return "Ok";
        case HttpOutcome::Timeout:
            return "Timeout";
        case HttpOutcome::TooLarge:
            return "TooLarge";
        case HttpOutcome::NetworkError:
            return "NetworkError";
        case HttpOutcome::InvalidAddress:
            return "InvalidAddress";
    }
    return "?";
}

std::string HttpResponse::Describe() const {
    switch (outcome) {
        case HttpOutcome::Ok:
            if (status >= 300 && status < 400)
                return fmt::format("HTTP {} (redirects are not followed)", status);
            return fmt::format("HTTP {}", status);
        case HttpOutcome::Timeout:
            return fmt::format("no answer within the time-out ({:.1f} s)", seconds);
        case HttpOutcome::TooLarge:
            return "the answer is larger than allowed";
        default:
            // The error may hold text from outside, so it is cut and stripped to printable
            // characters before it reaches a log line.
            return error.empty() ? HttpOutcomeName(outcome) : Printable(error);
    }
}

HttpClient* Http::client() {
    return Installed().get();
}
void Http::SetClient(std::unique_ptr<HttpClient> client) {
    // Destroys the client installed before, so a pointer got from client() must not be kept across
    // this call.
    Installed() = std::move(client);
}

std::string CheckAddress(const std::string& url) {
    if (url.empty()) return "no address";
    const UrlParts p = Parse(url);
    if (!p.error.empty()) return p.error;
    if (p.host.empty()) return "the address has no host";
    if (p.scheme == "https") return "";
    if (p.scheme == "http")
        return IsLoopback(p.host) ? "" : "plain http is only allowed to this machine; use https";
    return "only http and https addresses are asked";
}

std::string AddressForLog(const std::string& url) {
    const size_t cut = url.find_first_of("?#");
    if (cut == std::string::npos) return Printable(url, 200);
    // "a/b?k=1#top" becomes "a/b?..."; a lone fragment is also shown as "?...", so the mark only
    // says that something was left out.
    return Printable(url.substr(0, cut), 200) + "?...";
}

std::string Printable(const std::string& text, size_t max) {
    std::string out;
    out.reserve(std::min(text.size(), max));
    for (unsigned char c : text) {
        if (out.size() >= max) {
            out += "...";
            break;
        }
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    return out;
}

}  // namespace engine
