#include "platform/http/HttpWorker.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/media/ImageCodec.h"
#include "platform/text/UrlEncoding.h"

namespace platform {

namespace fs = std::filesystem;

// State of one running exchange. curl keeps its address as callback context, so it is held by
// unique_ptr and stays put while m_Active grows. Holding the operation also keeps the request
// alive, whose body curl reads in place.
struct HttpWorker::Transfer {
    std::shared_ptr<HttpOperation> operation;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    // Streaming to a file
    std::string partPath;
    FILE* file = nullptr;
    // Bytes already in the part file when the request was sent; StartBody sets it back to 0 when
    // the answer does not continue them.
    int64_t resumeOffset = 0;
    bool bodyStarted = false;
    bool writeFailed = false;
    bool tooLarge = false;
    // The body reached keepFirstBytes and the rest was refused on purpose.
    bool cutShort = false;

    // The easy handle must have left the multi handle before this runs. The header list is freed
    // here because curl uses it without copying it or taking ownership.
    ~Transfer() {
        if (file) {
            std::fclose(file);
        }
        if (headerList) {
            curl_slist_free_all(headerList);
        }
        if (easy) {
            curl_easy_cleanup(easy);
        }
    }

    const HttpRequest& Request() const { return operation->Request(); }
    bool StreamsToFile() const { return !Request().downloadPath.empty(); }
};

namespace {

std::string Trim(std::string text) {
    size_t start = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    return start == std::string::npos ? "" : text.substr(start, end - start + 1);
}

// CURLE_WRITE_ERROR is also what curl reports when OnBody refuses data on purpose, so Complete
// checks its flags before it asks here.
HttpFailure FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpFailure::CannotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::TimedOut;
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
            return HttpFailure::ConnectionLost;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return HttpFailure::TlsError;
        case CURLE_WRITE_ERROR:
            return HttpFailure::FileError;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpFailure::Aborted;
        default:
            return HttpFailure::Other;
    }
}

constexpr const char* kTooLargeText = "The answer is larger than the request allows";

// Drops the part of the body received so far, so that a failure is not taken for a short answer.
// Headers and effectiveUrl stay.
void Fail(HttpResponse& response, HttpFailure failure, std::string text) {
    response.hasResponse = false;
    response.status = 0;
    response.failure = failure;
    response.failureText = std::move(text);
    response.body.clear();
}

// Appends just when the server honoured the resume. With 600 bytes in the part, a 206 adds the
// rest behind them, while a 200 opens the file with "wb", which empties it first.
void OpenDownloadFile(HttpWorker::Transfer& transfer, long status) {
    const bool appending = status == 206 && transfer.resumeOffset > 0;
    // A folder that cannot be created shows up as a failing fopen below.
    std::error_code ignored;
    fs::create_directories(fs::path(transfer.partPath).parent_path(), ignored);
    transfer.file = std::fopen(transfer.partPath.c_str(), appending ? "ab" : "wb");
    if (!transfer.file) {
        transfer.writeFailed = true;
        return;
    }
    if (!appending) {
        transfer.resumeOffset = 0;  // the server sent the whole resource again
    }
}

// Runs once per transfer, at the first body bytes or, for an answer without any, from Complete.
// The status is known by then and decides where the body goes.
void StartBody(HttpWorker::Transfer& transfer) {
    transfer.bodyStarted = true;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    transfer.operation->ReportStatus(static_cast<int32_t>(status));
    // The body of an error answer, such as a 404 page, goes to memory, so a part file from an
    // earlier try is left untouched.
    if (transfer.StreamsToFile() && status >= 200 && status < 300) {
        OpenDownloadFile(transfer, status);
    } else {
        transfer.resumeOffset = 0;
    }
    // The length of a 206 covers just the bytes still to come: with 600 on disk and 400 announced,
    // the counts are 600 and 1000. A missing length stays negative and is passed on as -1.
    curl_off_t length = -1;
    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    transfer.operation->ReportCounts(transfer.resumeOffset,
                                     length >= 0 ? transfer.resumeOffset + length : -1);
}

// Returning a number other than the bytes offered makes curl end the transfer with
// CURLE_WRITE_ERROR. Each refusal therefore sets a flag first, which tells Complete the real
// reason.
size_t OnBody(char* data, size_t size, size_t count, void* context) {
    auto& transfer = *static_cast<HttpWorker::Transfer*>(context);
    const size_t bytes = size * count;
    if (!transfer.bodyStarted) {
        StartBody(transfer);
    }
    if (transfer.writeFailed) {
        return 0;
    }
    if (transfer.file) {
        if (std::fwrite(data, 1, bytes, transfer.file) != bytes) {
            transfer.writeFailed = true;
            return 0;
        }
    } else {
        auto& body = transfer.response.body;
        // With 100 bytes to keep, 80 held and 50 arriving, 130 reaches the limit and 20 are taken.
        // Reaching it exactly ends the transfer too. This comes before the maxBodyBytes test, so a
        // cut answer counts as a success even where the whole chunk would have passed that limit.
        if (const std::optional<int64_t>& keep = transfer.Request().keepFirstBytes;
            keep && static_cast<int64_t>(body.size() + bytes) >= *keep) {
            const auto wanted =
                static_cast<size_t>(std::max<int64_t>(0, *keep - static_cast<int64_t>(body.size())));
            body.insert(body.end(), data, data + wanted);
            transfer.operation->AddReceived(static_cast<int64_t>(wanted));
            transfer.cutShort = true;
            return 0;
        }
        // A body of exactly maxBodyBytes is still accepted. curl decodes before it calls back, so
        // a compressed answer is measured by its unpacked size.
        if (static_cast<int64_t>(body.size() + bytes) > transfer.Request().maxBodyBytes) {
            transfer.tooLarge = true;
            return 0;
        }
        body.insert(body.end(), data, data + bytes);
    }
    transfer.operation->AddReceived(static_cast<int64_t>(bytes));
    if (transfer.operation->WantsFragments()) {
        // Copied into a string, since curl's buffer is not valid after the callback returns.
        transfer.operation->PostFragment(std::string(data, bytes));
    }
    if (transfer.operation->WantsProgress()) {
        transfer.operation->PostProgress();
    }
    return bytes;
}

// curl passes one complete header line per call, the status line included. The data has no
// terminating zero, hence the copy before it is compared.
size_t OnHeader(char* data, size_t size, size_t count, void* context) {
    auto& transfer = *static_cast<HttpWorker::Transfer*>(context);
    const size_t bytes = size * count;
    std::string line(data, bytes);
    if (strncasecmp(line.c_str(), "HTTP/", 5) == 0) {
        transfer.response.headers.clear();  // a new answer (after a redirect or an interim 100)
        return bytes;
    }
    // Splits at the first colon, so "Date: 10:30" keeps "10:30" as its value. The blank line that
    // ends the headers has no colon and is skipped.
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
        transfer.response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return bytes;
}

// curl copies the text, so a temporary string may be passed. The list head can change and is
// stored back.
void AppendHeader(curl_slist*& list, const std::string& line) {
    list = curl_slist_append(list, line.c_str());
}

// curl does not copy the data given to CURLOPT_POSTFIELDS, so the request must live until the
// transfer ends. The explicit size lets a body contain zero bytes. Setting a body turns the
// request into a POST, which is why other methods need their name set on top.
void SetMethodAndBody(CURL* easy, const HttpRequest& request) {
    const std::string& method = request.method;
    if (request.body) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
        if (method != "POST") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());  // GET or PUT with a body
        }
    } else if (method == "POST") {
        // The size of 0 declares an empty body; otherwise curl would ask its read callback for
        // one.
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, 0L);
    } else if (method == "HEAD") {
        // Tells curl that no body follows, so it does not wait for the length that a HEAD answer
        // may announce.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
}

curl_slist* BuildHeaders(const HttpRequest& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        // In curl's list syntax "Name;" sends a header with an empty value, whereas "Name:" would
        // suppress the header.
        AppendHeader(list, value.empty() ? name + ";" : name + ": " + value);
    }
    if (request.body && !request.Header("Content-Type")) {
        // Without a declared type curl would claim a form; say nothing rather than something wrong.
        AppendHeader(list, request.bodyContentType.empty() ? "Content-Type:"
                                                           : "Content-Type: " + request.bodyContentType);
    }
    if (request.body && !request.Header("Expect")) {
        AppendHeader(list, "Expect:");  // no 100-continue round trip for larger bodies
    }
    return list;
}

// Rounds up and stays at 1 or more, because 0 would switch curl's stall check off: 0.2 gives 1 and
// 30.5 gives 31.
long WholeSeconds(double seconds) {
    return std::max(1L, static_cast<long>(std::ceil(seconds)));
}

// A missing or unreadable file counts as 0 bytes, which makes StartTransfer begin the download
// from the start.
int64_t FileSize(const std::string& path) {
    std::error_code error;
    auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<int64_t>(size);
}

// Needs hasResponse and status to be set already. A body that does not decode leaves the image
// null and the response otherwise unchanged.
void DecodeImageIfAsked(const HttpRequest& request, HttpResponse& response) {
    if (!request.decodeImage || response.body.empty() || !response.hasResponse || response.status >= 300) {
        return;
    }
    if (auto image = media::ImageCodec::Decode(response.body)) {
        response.image = std::make_shared<const media::Image>(std::move(*image));
    }
}

// The last step of every download: the finished "<path>.part" takes the place of the file, so a
// download that fails part-way never leaves a truncated file under the final name.
void MoveDownloadIntoPlace(const std::string& partPath, const std::string& downloadPath,
                           HttpResponse& response) {
    std::error_code error;
    // The part lies beside its target, so this is a rename within one directory, which replaces an
    // existing file in a single step.
    fs::rename(partPath, downloadPath, error);
    if (error) {
        response.hasResponse = false;
        response.failure = HttpFailure::FileError;
        response.failureText = "Cannot move the downloaded file into place";
    } else {
        response.downloadedFile = downloadPath;
    }
}

// Copies the file of a file:// download through "<path>.part", as a streamed HTTP download is written.
void CopyDownload(const std::string& source, const std::string& downloadPath, HttpResponse& response) {
    const std::string partPath = downloadPath + ".part";
    std::error_code error;
    // copy_file sets the error code anew, so a folder that could not be made is noticed as a
    // failed copy.
    fs::create_directories(fs::path(partPath).parent_path(), error);
    fs::copy_file(source, partPath, fs::copy_options::overwrite_existing, error);
    if (error) {
        std::error_code ignored;
        // fs::remove would delete an empty directory as well, so a folder that happens to bear
        // this name is spared.
        if (!fs::is_directory(partPath, ignored)) {
            fs::remove(partPath, ignored);  // nothing to resume from: the source is copied whole again
        }
        Fail(response, HttpFailure::FileError, "Cannot write the download file");
        return;
    }
    MoveDownloadIntoPlace(partPath, downloadPath, response);
}

// Expects a URL that passed IsFileUrl. The rest "localhost/tmp/a%20b" loses its first nine
// characters but keeps the slash, which gives "/tmp/a b" after decoding.
std::string FilePathOf(const std::string& url) {
    std::string rest = url.substr(7);  // after "file://"
    if (strncasecmp(rest.c_str(), "localhost/", 10) == 0) {
        rest = rest.substr(9);
    }
    return text::UrlEncoding::PercentDecode(rest);
}

}  // namespace

// Created on first use, which also starts the thread, and destroyed at process exit.
HttpWorker& HttpWorker::Instance() {
    static HttpWorker worker;
    return worker;
}

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
    // Started last, because Run uses m_Multi at once.
    m_Thread = std::thread([this] { Run(); });
}

// The join comes before m_Active is touched, since the thread uses it without a lock. Then each
// handle leaves the multi handle, the transfers free their handles, and the multi handle and
// curl's global state go last. Operations still queued or running get no completion from here.
HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
    m_Thread.join();
    for (auto& transfer : m_Active) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_Multi), transfer->easy);
    }
    m_Active.clear();
    curl_multi_cleanup(static_cast<CURLM*>(m_Multi));
    curl_global_cleanup();
}

// Only the first operation of a batch wakes the worker: until it takes the batch, the wake-up already
// sent covers the ones added after it (a fill of hundreds of thumbnails would otherwise make a system
// call for each).
void HttpWorker::Submit(std::shared_ptr<HttpOperation> operation) {
    operation->m_Self = operation;
    bool first = false;
    {
        std::lock_guard lock(m_Mutex);
        // Read under the same lock that StartPending holds while it empties the queue, so an
        // operation added just after that sees an empty queue and sends a new wake-up.
        first = m_Submitted.empty();
        m_Submitted.push_back(std::move(operation));
    }
    if (first) {
        curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
    }
}

// Just queues the request, because the curl handles may be used by the worker thread alone. Until
// CancelPending runs there, the transfer may still receive data.
void HttpWorker::Cancel(std::shared_ptr<HttpOperation> operation) {
    bool first = false;
    {
        std::lock_guard lock(m_Mutex);
        first = m_Cancelled.empty();
        m_Cancelled.push_back(std::move(operation));
    }
    if (first) {
        curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
    }
}

// Cancellations go first, so a dropped transfer does no more work in this round. An operation
// submitted and cancelled between two rounds is not yet in m_Active; the IsAborted test in
// StartPending catches that case.
void HttpWorker::Run() {
    auto* multi = static_cast<CURLM*>(m_Multi);
    while (true) {
        {
            std::lock_guard lock(m_Mutex);
            if (m_Stop) {
                return;
            }
        }
        CancelPending();
        StartPending();
        int running = 0;
        curl_multi_perform(multi, &running);
        FinishDone();
        // Sleeps until a socket is ready, a curl timer is due, a wake-up comes or 200 ms pass. A
        // wake-up sent before this call is remembered and ends the wait at once, so work queued
        // during the steps above is not delayed.
        curl_multi_poll(multi, nullptr, 0, 200, nullptr);
    }
}

void HttpWorker::StartPending() {
    std::vector<std::shared_ptr<HttpOperation>> submitted;
    {
        std::lock_guard lock(m_Mutex);
        // Swapping the queue out keeps the lock short: Submit does not have to wait while files
        // are read or transfers set up below.
        submitted.swap(m_Submitted);
    }
    for (auto& operation : submitted) {
        if (operation->IsAborted()) {
            continue;
        }
        if (operation->Request().IsFileUrl()) {
            ServeFile(operation);
        } else {
            StartTransfer(operation);
        }
    }
}

void HttpWorker::CancelPending() {
    std::vector<std::shared_ptr<HttpOperation>> cancelled;
    {
        std::lock_guard lock(m_Mutex);
        cancelled.swap(m_Cancelled);
    }
    for (auto& operation : cancelled) {
        // The handle must leave the multi handle before the erase destroys the Transfer. Its
        // destructor closes the part file but leaves it on disk, where a later resume can use it.
        // An operation that has already finished matches nothing here.
        std::erase_if(m_Active, [&](const std::unique_ptr<Transfer>& transfer) {
            if (transfer->operation != operation) {
                return false;
            }
            curl_multi_remove_handle(static_cast<CURLM*>(m_Multi), transfer->easy);
            return true;
        });
    }
}

void HttpWorker::StartTransfer(const std::shared_ptr<HttpOperation>& operation) {
    auto transfer = std::make_unique<Transfer>();
    transfer->operation = operation;
    const HttpRequest& request = operation->Request();
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    transfer->response.effectiveUrl = request.url;

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Keeps curl from using signals for its time-outs, which do not work reliably in a process
    // with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(request.connectTimeoutSeconds * 1000));
    // Together with the time below: the transfer ends when it stays under 1 byte per second for
    // that many seconds.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, WholeSeconds(request.stallTimeoutSeconds));
    // Left unset for 0, as curl has no overall limit by default.
    if (request.totalTimeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutSeconds * 1000));
    }
    if (request.acceptCompressed && !request.resumeDownload) {  // offsets of a resume count stored bytes
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");    // every encoding curl can decode
    }
    SetMethodAndBody(easy, request);
    transfer->headerList = BuildHeaders(request);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

    if (transfer->StreamsToFile()) {
        transfer->partPath = request.downloadPath + ".part";
        if (request.resumeDownload) {
            transfer->resumeOffset = FileSize(transfer->partPath);
        }
    }
    // Resuming a part takes precedence over request.range: 600 bytes on disk ask for "600-". With
    // an empty or missing part the caller's range, if there is one, applies.
    if (transfer->resumeOffset > 0) {
        // A plain Range header rather than curl's resume: a server that sends the whole file again
        // (200) then simply replaces the part.
        curl_easy_setopt(easy, CURLOPT_RANGE, (std::to_string(transfer->resumeOffset) + "-").c_str());
    } else if (request.range) {
        // A range from 0 to 99 becomes "0-99"; an open end from 100 becomes "100-".
        std::string range = std::to_string(request.range->first) + "-" +
                            (request.range->last ? std::to_string(*request.range->last) : "");
        curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());  // curl copies the text
    }

    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    // Lets FinishDone get from the finished handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    curl_multi_add_handle(static_cast<CURLM*>(m_Multi), easy);
    m_Active.push_back(std::move(transfer));
}

void HttpWorker::FinishDone() {
    auto* multi = static_cast<CURLM*>(m_Multi);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        // Handle and result are copied out first, because removing the handle makes the message
        // invalid.
        const CURLcode code = message->data.result;
        Transfer* done = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &done);
        curl_multi_remove_handle(multi, easy);
        auto it = std::find_if(m_Active.begin(), m_Active.end(), [&](auto& t) { return t.get() == done; });
        if (it == m_Active.end()) {
            continue;
        }
        // Taken out of m_Active but kept alive through Complete; it is destroyed at the end of
        // this round of the loop, when its handle has already left the multi handle.
        std::unique_ptr<Transfer> transfer = std::move(*it);
        m_Active.erase(it);
        Complete(*transfer, code);
    }
}

void HttpWorker::Complete(Transfer& transfer, int result) {
    const auto code = static_cast<CURLcode>(result);
    HttpResponse& response = transfer.response;
    // For a streamed download this also creates the empty part file that is moved into place
    // below.
    if (!transfer.bodyStarted && code == CURLE_OK) {
        StartBody(transfer);  // an answer without a body (204, 304, HEAD)
    }
    char* effectiveUrl = nullptr;
    if (curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &effectiveUrl) == CURLE_OK && effectiveUrl) {
        response.effectiveUrl = effectiveUrl;
    }
    if (transfer.file) {
        // Closing writes out what is still buffered, so a full disk may first show here. It has to
        // happen before the part is renamed.
        if (std::fclose(transfer.file) != 0) {
            transfer.writeFailed = true;
        }
        transfer.file = nullptr;
    }
    // The order matters: a body that was too large and one that was cut short both end with
    // CURLE_WRITE_ERROR, which would be reported as a file error if the flags were not looked at
    // first.
    if (transfer.tooLarge) {
        Fail(response, HttpFailure::TooLarge, kTooLargeText);
    } else if ((code == CURLE_OK || transfer.cutShort) && !transfer.writeFailed) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.hasResponse = true;
        response.status = static_cast<int32_t>(status);
        if (transfer.StreamsToFile() && status >= 200 && status < 300) {
            MoveDownloadIntoPlace(transfer.partPath, transfer.Request().downloadPath, response);
        }
        DecodeImageIfAsked(transfer.Request(), response);
    } else if (transfer.writeFailed) {
        Fail(response, HttpFailure::FileError, "Cannot write the download file");
    } else {
        // The generic description: the detailed one repeats host and port, whose digits could be
        // mistaken for a status by callers that look for one in the text.
        Fail(response, FailureOf(code), curl_easy_strerror(code));
    }
    if (response.hasResponse) {
        transfer.operation->ReportStatus(response.status);
    }
    // Has to stay the last step, since the response is moved away.
    transfer.operation->PostCompletion(std::move(response));
}

// Gives a local file the shape of an HTTP answer, with status 200 on success. It runs to its end
// on the worker thread, so running transfers wait meanwhile.
void HttpWorker::ServeFile(const std::shared_ptr<HttpOperation>& operation) {
    const HttpRequest& request = operation->Request();
    HttpResponse response;
    response.effectiveUrl = request.url;
    const std::string path = FilePathOf(request.url);
    std::error_code error;
    // The first test turns away directories, and opening the file shows whether it may be read.
    const bool readable = fs::is_regular_file(path, error) && std::ifstream(path, std::ios::binary).good();
    const auto size = readable ? static_cast<int64_t>(fs::file_size(path, error)) : 0;
    if (!readable || error) {
        Fail(response, HttpFailure::FileError, "Cannot open file");
    } else if (!request.downloadPath.empty()) {
        // Copied file to file, so that a large file never sits in memory.
        CopyDownload(path, request.downloadPath, response);
    } else if (request.keepFirstBytes && size > *request.keepFirstBytes) {
        std::ifstream in(path, std::ios::binary);
        response.body.resize(static_cast<size_t>(std::max<int64_t>(0, *request.keepFirstBytes)));
        in.read(reinterpret_cast<char*>(response.body.data()),
                static_cast<std::streamsize>(response.body.size()));
    } else if (size > request.maxBodyBytes) {
        Fail(response, HttpFailure::TooLarge, kTooLargeText);
    } else {
        std::ifstream in(path, std::ios::binary);
        response.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The copy and the size check above record their errors in failure, so None means that the
    // content is ready.
    if (response.failure == HttpFailure::None) {
        response.hasResponse = true;
        response.status = 200;
        operation->ReportStatus(200);
        operation->ReportCounts(size, size);
    }
    if (operation->WantsFragments() && !response.body.empty()) {
        operation->PostFragment(response.Text());
    }
    // Comes after the status is set, because decoding is skipped without an answer.
    DecodeImageIfAsked(request, response);
    operation->PostCompletion(std::move(response));
}

}  // namespace platform
