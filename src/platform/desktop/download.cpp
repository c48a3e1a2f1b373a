/*
 * Runs one GET with libcurl on a worker thread and passes the outcome back through a future. The
 * constructor starts the thread, Get sets up the transfer, Perform drives it until it ends or a
 * stop is requested, and Poll looks at the future without waiting. Failures come back as text in
 * Download::error, with the body left empty.
 */
#include "platform/desktop/download.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace tindrel {
namespace {

constexpr long HTTP_OK = 200;
constexpr long MAX_REDIRECTS = 3;
constexpr int LONGEST_SLEEP_MS = 1000;

struct Body {
    std::size_t maxBytes;
    std::string text;
};

std::size_t AppendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    // The text never grows beyond maxBytes, so the subtraction cannot wrap. With a limit of 10 and
    // 8 bytes held, a chunk of 2 fits and one of 3 ends the transfer with CURLE_WRITE_ERROR, which
    // Get reports as too large.
    if (count > body.maxBytes - body.text.size()) return CURL_WRITEFUNC_ERROR;
    body.text.append(bytes, count);
    return count;
}

void Configure(CURL* transfer, const std::string& url, std::chrono::milliseconds timeout, Body& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // The first URL may be plain HTTP, but a redirect is followed only to HTTPS.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Timeouts must not use signals, because the transfer runs off the main thread.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Or else an abandoned request would wait for a name lookup that hangs.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

/// Through the multi interface, which another thread can wake.
CURLcode Perform(CURL* transfer, const StopToken& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    // Declared after multi, so it is unregistered before the handle it wakes is freed. A wake-up
    // that comes just before the poll is not lost: the poll then returns at once.
    const StopCallback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });

    int running = 0;
    while (!stop.StopRequested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, LONGEST_SLEEP_MS, nullptr);
    }
    int messagesLeft = 0;
    const CURLMsg* ended = curl_multi_info_read(multi.get(), &messagesLeft);
    // No message means that the loop ended early, by a stop or a failure of the multi interface.
    // The code is copied now because the message does not survive the removal of the handle.
    const CURLcode result = ended ? ended->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

Download Get(const StopToken& stop, const std::string& url, const HttpRequest::Limits& limits) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
    Body body{limits.maxBytes};
    Configure(transfer.get(), url, limits.timeout, body);

    const CURLcode result = Perform(transfer.get(), stop);
    if (result == CURLE_WRITE_ERROR) return {.error = "the answer is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status != HTTP_OK) return {.error = fmt::format("the server answered {}", status)};
    return {.body = std::move(body.text)};
}

}  // namespace

HttpRequest::HttpRequest(std::string url, const Limits& limits) {
    std::packaged_task<Download(const StopToken&, std::string, Limits)> task(Get);
    // The future has to be taken before the task moves into the thread.
    _result = task.get_future();
    _worker = StoppableThread(std::move(task), std::move(url), limits);
}

std::optional<Download> HttpRequest::Poll() {
    if (_result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    // An exception thrown in Get comes out here. Taking the result leaves the future invalid, so
    // Poll must not be called again.
    return _result.get();
}

}  // namespace tindrel
