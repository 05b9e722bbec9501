/*
 * Runs web requests through one curl multi handle, driven by the thread that calls in. `Send`
 * builds a `Transfer` that owns what curl points to; `Perform` moves the transfers on and marks
 * the finished ones; `BeforeFrame` takes those out and gives each answer to its callback.
 * `Receive` and `Progress` are called by curl while it works, and leave flags in the transfer that
 * `Outcome` later turns into an error text.
 */
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <mutex>

#include "Engine/Web/HttpClient.h"

namespace tavik {
namespace {

using Clock = std::chrono::steady_clock;

// The set-up belongs to the whole process, while every client makes its own `Backend`, so only the
// first one runs it.
void InitialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Curl keeps plain pointers to this object, its error buffer, its header list and its request
// body. It must therefore stay at one address, which is why it lives behind a `unique_ptr`, until
// its handle has left the multi handle.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    OwnerRef owner;
    std::function<void(HttpAnswer)> done;
    /// Once curl has finished with it.
    std::optional<CURLcode> result;

    std::string answer;
    size_t limit = 0;
    bool oversized = false;

    std::chrono::milliseconds stallTimeout{0};
    Clock::time_point lastProgress = Clock::now();
    curl_off_t bytesSeen = 0;
    bool stalled = false;

    char errorText[CURL_ERROR_SIZE] = {};

    // `TakeFinished` and `~Backend` remove the handle from the multi handle before this runs, as
    // curl requires.
    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

// Gathers the body piece by piece. The total is checked before anything is added: with a limit of
// 100 and 90 bytes held, a piece of 10 is taken and one of 11 ends the transfer. This also covers
// answers that do not announce their length, which curl's own size limit cannot turn away at the
// start.
size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.answer.size() + bytes > transfer.limit) {
        transfer.oversized = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.answer.append(data, bytes);
    return bytes;
}

// Called often while a transfer runs, also when nothing moves: gives up one that has gone quiet.
int Progress(void* user, curl_off_t downloaded, curl_off_t, curl_off_t uploaded, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    const auto now = Clock::now();
    // Until the request goes out, the connect time-out is the one that counts (it covers the TLS handshake).
    // The time of that moment is set also on a connection kept from an earlier request; the connect time is
    // not.
    curl_off_t requestSent = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_PRETRANSFER_TIME_T, &requestSent);
    // Until the request is sent this branch keeps restarting the stall clock. Afterwards bytes in
    // either direction count, so a slow upload is not a stall. With a time-out of 20 s and the
    // last byte seen at 5 s, the first call at 25 s or later gives up.
    if (requestSent == 0 || downloaded + uploaded != transfer.bytesSeen) {
        transfer.bytesSeen = downloaded + uploaded;
        transfer.lastProgress = now;
        return 0;
    }
    if (now - transfer.lastProgress >= transfer.stallTimeout) {
        transfer.stalled = true;
        // Anything but 0 makes curl abort the transfer.
        return 1;
    }
    return 0;
}

std::string HeaderLine(const std::string& name, const std::string& value) {
    // An empty value needs curl's own spelling, or the header would be dropped.
    return value.empty() ? name + ";" : name + ": " + value;
}

// Our own flags are looked at before curl's message, since curl would only report a failed write
// or an aborted callback. A status such as 404 is still `CURLE_OK` here: it arrives as a code with
// a body and no error. The body is moved out, so this is for one call per transfer.
HttpAnswer Outcome(Transfer& transfer, CURLcode result) {
    HttpAnswer answer;
    if (result == CURLE_OK) {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &answer.code);
        answer.body = std::move(transfer.answer);
    } else if (transfer.oversized || result == CURLE_FILESIZE_EXCEEDED) {
        answer.error = Format("The answer is larger than {} bytes", transfer.limit);
    } else if (transfer.stalled) {
        answer.error = Format("The answer stalled for {} ms", transfer.stallTimeout.count());
    } else {
        answer.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
    }
    return answer;
}

}  // namespace

struct HttpClient::Backend {
    CURLM* multi = nullptr;
    std::list<std::unique_ptr<Transfer>> transfers;

    Backend() {
        InitialiseCurl();
        multi = curl_multi_init();
    }
    // The order matters: handles leave the multi handle, then they are freed, then the multi
    // handle goes. Requests still in flight end without their callback being called.
    ~Backend() {
        for (const auto& transfer : transfers) curl_multi_remove_handle(multi, transfer->easy);
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    /// Lets curl move every transfer on, and marks those that it has finished. Returns how many still run.
    int Perform() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        // Only the result is copied here. Removing a handle would invalidate the message that is
        // being read, so that is left to `TakeFinished`.
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            for (const auto& transfer : transfers) {
                if (transfer->easy == message->easy_handle) transfer->result = message->data.result;
            }
        }
        return running;
    }

    bool AllFinished() const {
        return std::ranges::all_of(transfers,
                                   [](const auto& transfer) { return transfer->result.has_value(); });
    }

    /// The finished transfers, in the order in which they were sent.
    std::vector<std::unique_ptr<Transfer>> TakeFinished() {
        std::vector<std::unique_ptr<Transfer>> finished;
        // Keeps the order of sending: if the first and third of three are finished, it returns
        // those two and leaves the second. `erase` already gives the next position, so only the
        // other path steps forward.
        for (auto at = transfers.begin(); at != transfers.end();) {
            if (!(*at)->result) {
                ++at;
                continue;
            }
            curl_multi_remove_handle(multi, (*at)->easy);
            finished.push_back(std::move(*at));
            at = transfers.erase(at);
        }
        return finished;
    }
};

HttpClient::HttpClient() : backend_{std::make_unique<Backend>()} {}

HttpClient::~HttpClient() = default;

void HttpClient::Configure(HttpSettings settings) {
    settings_ = std::move(settings);
}

void HttpClient::Send(HttpRequest request, OwnerRef owner, std::function<void(HttpAnswer)> done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->owner = owner;
    transfer->done = std::move(done);
    // Limits are copied at sending, so a later `Configure` does not touch requests in flight.
    transfer->limit = settings_.maxAnswerBytes;
    transfer->stallTimeout = settings_.stallTimeout;

    CURL* easy = transfer->easy = curl_easy_init();
    const HttpRequest& sent = transfer->request;
    curl_easy_setopt(easy, CURLOPT_URL, sent.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect therefore comes back as an ordinary answer with its 3xx code.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxAnswerBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Curl leaves progress calls off by default; without this `Progress` would never run and no
    // stall would be noticed.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());

    if (sent.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Curl does not copy the body. `sent` refers to the request inside the transfer, so the
        // pointer stays good until the transfer is freed.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.body.c_str());
        // With the size given, a body that contains zero bytes is sent whole.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.body.size()));
        // Changes only the method's name; the POST set-up above still carries the body.
        if (sent.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, sent.method.c_str());
    }

    // A later header of the same name takes the place of an earlier one.
    std::vector<std::pair<std::string, std::string>> headers;
    for (const auto& [name, value] : sent.headers) {
        // Names are compared without regard to case: `accept: a` and then `Accept: b` leave one
        // header, `accept: b`, in the first one's place and spelling.
        const auto same = std::ranges::find_if(headers, [&](const auto& kept) {
            return std::ranges::equal(kept.first, name, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            });
        });
        if (same != headers.end()) {
            same->second = value;
        } else {
            headers.emplace_back(name, value);
        }
    }
    for (const auto& [name, value] : headers) {
        transfer->headers = curl_slist_append(transfer->headers, HeaderLine(name, value).c_str());
    }
    // Without this curl waits for a go-ahead that small services never send.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    // Nothing is sent yet: the transfer starts to move at the next `Perform`, from `BeforeFrame`
    // or `AwaitAnswers`.
    curl_multi_add_handle(backend_->multi, easy);
    backend_->transfers.push_back(std::move(transfer));
}

int HttpClient::InFlight() const {
    return static_cast<int>(backend_->transfers.size());
}

void HttpClient::WaitForActivity(std::chrono::milliseconds limit) {
    if (InFlight() == 0) return;
    curl_multi_poll(backend_->multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

// Calls no callbacks; it only brings the results in for `BeforeFrame`. `Perform` runs before the
// time is checked, so even a limit of 0 moves the transfers on once, and with nothing in flight
// the answer is true at once.
bool HttpClient::AwaitAnswers(std::chrono::milliseconds limit) {
    const auto until = Clock::now() + limit;
    while (backend_->Perform() > 0 || !backend_->AllFinished()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return false;
        curl_multi_poll(backend_->multi, nullptr, 0, static_cast<int>(std::min<int64_t>(left.count(), 100)),
                        nullptr);
    }
    return true;
}

void HttpClient::BeforeFrame() {
    if (backend_->transfers.empty()) return;
    backend_->Perform();
    // Take every finished transfer out first: a handler may well send the next request.
    for (const auto& transfer : backend_->TakeFinished()) {
        // The answer is dropped when its owner has ended, since the callback may refer to things
        // that went with it.
        if (!transfer->owner) continue;
        Guarded([&] { transfer->done(Outcome(*transfer, *transfer->result)); });
    }
}

}  // namespace tavik
