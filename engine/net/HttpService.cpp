/*
 * Drives HTTP requests through one libcurl multi handle. Start puts a request in a Transfer of its
 * own and Begin gives that an easy handle; Step lets libcurl move data, hands ended transfers to
 * Finish and erases those whose easy handle is gone. Finish either fills the result and calls
 * Complete, or follows a redirect by calling Begin again on the same Transfer. A null easy handle
 * marks a transfer as over, so Remove has to run before the list is swept. The exchange is shared
 * with the asker, who reads the result there and flags a cancellation.
 */
#include "engine/net/HttpService.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "engine/net/UrlPolicy.h"

namespace ember {

// libcurl keeps this struct's address as write data and private pointer, and the address of
// formBody's text. It is therefore held by unique_ptr: the list may grow or shrink while the
// struct stays where it is.
struct HttpService::Transfer {
    HttpRequest request;
    std::shared_ptr<HttpExchange> exchange;
    std::function<void(const HttpResult&)> done;
    CURL* easy = nullptr;
    std::string url;
    std::string formBody;
    std::string body;
    bool tooLarge = false;
    int redirects = 0;
    std::size_t cap = 0;
    // Set once in Start and kept over redirects, so the total time limit covers the whole chain.
    std::chrono::steady_clock::time_point started;
};

namespace {

// libcurl calls this for each piece of a reply, and returning fewer bytes than it gave makes it
// abort with a write error. tooLarge lets Finish tell that abort from other failures. With a cap
// of 65536, 65000 bytes held and 1000 arriving, the sum 66000 is over and nothing is appended.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpService::Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->cap) {
        t->tooLarge = true;
        return 0;  // stops the transfer: a reply this long is not one of ours
    }
    t->body.append(data, n);
    return n;
}

// Request paths bring their own leading "/", so a base ending in "/api//" is cut to "/api" and the
// join has a single slash.
std::string TrimBase(std::string base) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

}  // namespace

HttpService::HttpService(std::string baseAddress, HttpLimits limits)
    : base_(TrimBase(std::move(baseAddress))), limits_(limits) {
    if (base_.empty()) return;
    if (!UrlPolicy::Allowed(base_)) {
        std::fprintf(stderr, "network: %s is not used: only https, or plain http to this machine\n",
                     base_.c_str());
        // base_ still holds the refused address, but online_ stays false and multi_ null, so Start
        // completes each request before it reaches libcurl.
        return;
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    online_ = multi_ != nullptr;
}

HttpService::~HttpService() {
    // Easy handles must leave the multi handle before that is cleaned up.
    for (auto& t : transfers_) {
        Remove(*t);
        t->exchange->result.error = "cancelled";
    }
    transfers_.clear();
    if (multi_) {
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
        curl_global_cleanup();
    }
}

std::string HttpService::EncodeForm(const std::vector<HttpRequest::Field>& fields) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    auto put = [&out](const std::string& s) {
        // Read as unsigned so that c >> 4 stays within 0 to 15 for bytes above 127: 0xC3 gives
        // "%C3", and a space, 0x20, gives "%20".
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
    };
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        put(name);
        out += '=';
        put(value);
    }
    return out;
}

HttpCall HttpService::Send(HttpRequest request) {
    return HttpCall(Start(std::move(request), {}));
}

// The exchange Start returns is dropped here, so nobody can flag it cancelled.
void HttpService::SendDetached(HttpRequest request, std::function<void(const HttpResult&)> done) {
    Start(std::move(request), std::move(done));
}

// When offline, or when no handle can be set up, the request completes before this returns: `done`
// runs inside the call, and Send hands back a call that is already Done. Otherwise the transfer
// joins the list and the following Steps move it.
std::shared_ptr<HttpExchange> HttpService::Start(HttpRequest request,
                                                 std::function<void(const HttpResult&)> done) {
    auto exchange = std::make_shared<HttpExchange>();
    auto t = std::make_unique<Transfer>();
    t->exchange = exchange;
    t->done = std::move(done);
    t->cap = limits_.maxReplyBytes;
    t->started = std::chrono::steady_clock::now();
    // Encoded before the request is moved from on the next line.
    if (request.method == HttpRequest::Method::PostForm) t->formBody = EncodeForm(request.form);
    t->request = std::move(request);
    if (!online_) {
        t->exchange->result.error = "offline";
        Complete(*t);
        return exchange;
    }
    if (!Begin(*t, base_ + t->request.path)) {
        t->exchange->result.error = "request could not be made";
        Complete(*t);
        return exchange;
    }
    transfers_.push_back(std::move(t));
    return exchange;
}

// Sets up a fresh easy handle for one hop. Finish calls it again for a redirect, so body and
// tooLarge are reset while started and redirects carry over. On failure t.easy is null, which lets
// Step sweep the transfer out.
bool HttpService::Begin(Transfer& t, const std::string& url) {
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    t.easy = easy;
    t.url = url;
    t.body.clear();
    t.tooLarge = false;
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - t.started)
                           .count();
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are checked in Finish
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    // What is left of the total: with 10000 ms allowed and 3000 spent on earlier hops, 7000. Never
    // below 1, because libcurl takes 0 as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, limits_.totalTimeoutMs - long(spent)));
    // Refuses early a reply that announces its length; OnBody holds the cap for one that does not.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits_.maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Emberline");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    if (t.request.method == HttpRequest::Method::PostForm) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy this text, so formBody must stay unchanged until the handle is
        // removed.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.formBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.formBody.size()));
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        t.easy = nullptr;
        return false;
    }
    return true;
}

void HttpService::Step() {
    if (transfers_.empty()) return;
    // Done before any data moves, so a request cancelled since the last step never reaches Finish.
    DropCancelled();
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // Finish removes the easy handle, which ends the life of msg; the result code has been
        // copied into the argument by then.
        if (t) Finish(*t, msg->data.result);
    }
    // Finished transfers are taken out after the loop: a completion may start new requests.
    std::erase_if(transfers_, [](const auto& t) { return t->easy == nullptr; });
}

bool HttpService::Drain(std::chrono::milliseconds grace) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + grace;
    Step();
    while (!transfers_.empty()) {
        const auto left = deadline - Clock::now();
        // Whatever is left stays in the list, and the destructor removes it.
        if (left <= Clock::duration::zero()) return false;
        // Sleeps until a socket has something or the time is up; short waits keep libcurl's own
        // timers moving.
        const auto wait =
            std::min<int64_t>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 50);
        // The wait was rounded up, so 0.4 ms left sleeps 1 ms instead of spinning on 0; with 120
        // ms left it is 50.
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(wait), nullptr);
        Step();
    }
    return true;
}

void HttpService::Finish(Transfer& t, int curlCode) {
    HttpResult& r = t.exchange->result;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    const char* typeText = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &typeText);
    // The text belongs to the easy handle, as does the redirect address below, so both are copied
    // before Remove frees it.
    const std::string type = typeText ? typeText : "";
    const char* next = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &next);
    const std::string redirect = next ? next : "";
    Remove(t);
    r.status = static_cast<int>(status);
    r.contentType = type;
    std::transform(r.contentType.begin(), r.contentType.end(), r.contentType.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    r.body = std::move(t.body);
    // Tested before the general error, since the abort from OnBody also arrives as a curl error
    // code.
    if (t.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
        r.error = "reply too large";
    } else if (curlCode != CURLE_OK) {
        r.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    } else if (status >= 300 && status < 400 && !redirect.empty()) {
        // A form is never sent on to a new address: only a GET follows.
        const bool follow = t.request.method == HttpRequest::Method::Get &&
                            t.redirects < limits_.maxRedirects &&
                            UrlPolicy::RedirectAllowed(t.url, redirect);
        if (follow) {
            // With the default limit of 3, a fourth redirect is refused.
            ++t.redirects;
            // Wipes the redirect's own status and type, so that the asker sees just the final
            // answer; done stays false while the next hop runs.
            r = HttpResult{};
            if (Begin(t, redirect)) return;
            r.error = "request could not be made";
        } else {
            // The 3xx status stays in the result beside this error.
            r.error = "redirect refused";
        }
    }
    Complete(t);
}

void HttpService::Complete(Transfer& t) {
    // Set before the callback, which thus sees a finished exchange; from here on HttpCall::Cancel
    // no longer flags it.
    t.exchange->done = true;
    if (t.done) t.done(t.exchange->result);
}

void HttpService::Remove(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    // The sweeps in Step and DropCancelled erase by this null, and it makes a second Remove do
    // nothing.
    t.easy = nullptr;
}

// Listed transfers have a live easy handle when Step begins, so the sweep takes out just the ones
// removed here. Their `done` is not called.
void HttpService::DropCancelled() {
    for (auto& t : transfers_) {
        if (t->exchange->cancelled) Remove(*t);
    }
    std::erase_if(transfers_, [](const auto& t) { return t->easy == nullptr; });
}

}  // namespace ember
