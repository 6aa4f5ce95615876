/*
 * Runs HTTP transfers with libcurl on a single background thread. An HttpTransfer puts its request
 * into the Network's queue as a Job, and Run starts the job, drives it, watches it for silence and
 * drops it once it is over. Job and HttpTransfer share one State: libcurl's callbacks move its
 * stage forward, and the first call of Finish, from either side, settles the response. Each job
 * also holds the Trust that was current when it was submitted, which ties its certificate check to
 * the connections it may reuse.
 */
#include "platform/net/http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/net/curl_library.h"
#include "platform/net/tls.h"
#include "platform/net/url.h"

namespace platform {

// What the caller's thread and the network thread share.
struct HttpTransfer::State {
  // The stage only moves forward, in the order of the enum: a late report of Sending after
  // Receiving changes nothing, and no callback can undo Done.
  void Reach(HttpStage next) {
    const std::lock_guard lock(mutex);
    stage = std::max(stage.load(), next);
  }

  // The first outcome holds; after it nothing changes, so the response can be read without the lock.
  void Finish(HttpResponse outcome) {
    const std::lock_guard lock(mutex);
    if (stage == HttpStage::Done) return;
    response = std::move(outcome);
    // Has to be read before Done overwrites the stage.
    response.last_stage = stage;
    if (response.error == HttpError::None) progress = 1;
    stage = HttpStage::Done;
    done.notify_all();
  }

  std::mutex mutex;
  std::condition_variable done;
  std::atomic<HttpStage> stage = HttpStage::Connecting;
  std::atomic<float> progress = 0;
  HttpResponse response;
};

namespace {

// Sockets live in real time, whatever the game's clock does.
using RealClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// 512 MiB, or 536,870,912 bytes.
constexpr size_t kMaxBodySize = size_t{512} << 20;
// The longest pause between two looks at running jobs, and so roughly the delay until an abort or
// a stall is noticed. With no job running the thread rests longer and relies on Wake.
constexpr int kWatchIntervalMs = 20;
constexpr int kRestIntervalMs = 60'000;

std::atomic<int> g_patience_ms = kDefaultHttpPatienceMs;

// Names the freeing function by its member in CurlLibrary, because the address is only known once
// the library has been opened.
template <auto Free>
struct Freer {
  void operator()(auto* handle) const { (Curl().*Free)(handle); }
};
template <typename T, auto Free>
using Handle = std::unique_ptr<T, Freer<Free>>;

// Open connections belong to the check that accepted them.
struct Trust {
  // A new check starts with an empty connection pool, so it never inherits a connection that an
  // earlier check let through. Jobs share ownership, which keeps an old pool alive until its last
  // job is gone.
  explicit Trust(CertificateCheck check) : check(std::move(check)), connections(Curl().share_init()) {
    Curl().share_setopt(connections.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
  }

  CertificateCheck check;
  Handle<CURLSH, &CurlLibrary::share_cleanup> connections;
};

// The same code can mean different things at different stages. A malformed URL is the caller's
// mistake while Connecting but the server's later on; a broken connection becomes Connect, Send or
// Receive, with Waiting counted as Receive.
HttpError Classify(CURLcode code, HttpStage stage) {
  switch (code) {
    case CURLE_OK:
      return HttpError::None;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return stage == HttpStage::Connecting ? HttpError::BadRequest : HttpError::Protocol;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::Timeout;
    case CURLE_WEIRD_SERVER_REPLY:
      return HttpError::Protocol;
    default:
      if (stage == HttpStage::Connecting) return HttpError::Connect;
      return stage == HttpStage::Sending ? HttpError::Send : HttpError::Receive;
  }
}

// One transfer as the network thread sees it.
class Job {
 public:
  Job(HttpRequest request, std::shared_ptr<HttpTransfer::State> state, std::shared_ptr<Trust> trust)
      : request_(std::move(request)), state_(std::move(state)), trust_(std::move(trust)) {}

  // The easy handle must leave the multi handle before it is cleaned up, which happens when the
  // members are destroyed after this body. A null `multi_` means that it was never added.
  ~Job() {
    if (multi_) Curl().multi_remove_handle(multi_, easy_.get());
  }

  bool IsOver() const { return state_->stage == HttpStage::Done; }

  // A failure here only marks the state as Done; Run removes the job later in the same pass.
  void Start(CURLM* multi) {
    const std::optional<Url> url = Url::Parse(request_.url);
    easy_.reset(Curl().easy_init());
    if (!url || !easy_ || !SetHeaders()) return Fail(HttpError::BadRequest, "The address or a header is malformed");
    SetConnection(*url);
    SetBody();
    SetCallbacks();
    if (Curl().multi_add_handle(multi, easy_.get()) != CURLM_OK) return Fail(HttpError::Connect, "Cannot start");
    multi_ = multi;
  }

  void Watch() {
    const auto silence = RealClock::now() - last_activity_;
    const HttpStage stage = state_->stage;
    const bool in_body = stage == HttpStage::Sending || stage == HttpStage::Receiving;
    // Waiting is left out on purpose, as a server may think for long before it answers. With a
    // limit of 5000, a body that moves no byte for more than five seconds fails, while a slow
    // answer does not.
    if (in_body && request_.idle_timeout_ms > 0 && silence > milliseconds(request_.idle_timeout_ms)) {
      Fail(HttpError::Timeout, "The connection has stalled");
    }
    // Lets virtual time move again while the peer is silent; NoteActivity takes a new scope at the
    // next sign of life.
    if (silence > milliseconds(g_patience_ms)) busy_.reset();
  }

  void Complete(CURLcode code) {
    // Asked first, because libcurl only sees a failed handshake and would report a general TLS
    // error.
    if (peer_.refused) return Fail(HttpError::Certificate, "The server's certificate was refused");
    long status = 0;
    Curl().easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // Stored before the code is examined, so that Fail can still pass on the status of an answer
    // that broke off.
    response_.status = static_cast<int>(status);
    if (code != CURLE_OK) return Fail(Classify(code, state_->stage), Curl().easy_strerror(code));
    state_->Finish(std::move(response_));
  }

 private:
  template <typename T>
  void Set(CURLoption option, T value) {
    Curl().easy_setopt(easy_.get(), option, value);
  }

  void Fail(HttpError error, std::string text) {
    state_->Finish({.error = error, .error_text = std::move(text), .status = response_.status});
  }

  bool SetHeaders() {
    std::vector<std::string> lines = {"Expect:"};  // Spares a round trip before a large body.
    // libcurl sends "Name;" as a header with an empty value, whereas "Name:" would remove the
    // header.
    for (const auto& [name, value] : request_.headers) lines.push_back(name + (value.empty() ? ";" : ": " + value));
    for (const std::string& line : lines) {
      // A line break inside a name or value would begin another header, so the whole request is
      // rejected.
      if (line.find_first_of("\r\n") != line.npos) return false;
      headers_.reset(Curl().slist_append(headers_.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
    if (!request_.user.empty()) {
      Set(CURLOPT_USERNAME, request_.user.c_str());
      Set(CURLOPT_PASSWORD, request_.password.c_str());
    }
    return true;
  }

  void SetConnection(const Url& url) {
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    // Keeps libcurl from using signals for timeouts, which does not suit a process with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_SHARE, trust_->connections.get());
    Set(CURLOPT_CONNECTTIMEOUT_MS, long{request_.connect_timeout_ms});
    Set(CURLOPT_TIMEOUT_MS, long{request_.total_timeout_ms});
    // A proxy set in the environment must not receive requests meant for this machine.
    if (url.IsLoopback()) Set(CURLOPT_NOPROXY, "*");

    // The check judges chain and name alone, and a resumed session would pass it by.
    peer_ = {url.host, trust_->check};
    Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    Set(CURLOPT_SSL_VERIFYHOST, 0L);
    Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
  }

  // A form takes precedence over a body. An empty body that is present still makes a POST, of
  // length 0.
  void SetBody() {
    if (!request_.form.empty()) {
      form_.reset(Curl().mime_init(easy_.get()));
      for (const HttpFormPart& source : request_.form) {
        curl_mimepart* part = Curl().mime_addpart(form_.get());
        Curl().mime_name(part, source.name.c_str());
        Curl().mime_data(part, source.bytes.data(), source.bytes.size());
        if (!source.file_name.empty()) Curl().mime_filename(part, source.file_name.c_str());
        if (!source.content_type.empty()) Curl().mime_type(part, source.content_type.c_str());
      }
      Set(CURLOPT_MIMEPOST, form_.get());
    } else if (request_.body) {
      // The explicit size lets the body contain zero bytes. libcurl does not copy POSTFIELDS, so
      // `request_` has to stay unchanged until the transfer ends.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
      Set(CURLOPT_POSTFIELDS, request_.body->data());
    }
  }

  void SetCallbacks() {
    Set(CURLOPT_SSL_CTX_FUNCTION, OnTlsContext);
    Set(CURLOPT_PREREQFUNCTION, OnConnected);
    Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
    Set(CURLOPT_HEADERFUNCTION, OnHeader);
    Set(CURLOPT_WRITEFUNCTION, OnBody);
    // Without this libcurl never calls OnProgress.
    Set(CURLOPT_NOPROGRESS, 0L);
    for (const CURLoption data : {CURLOPT_SSL_CTX_DATA, CURLOPT_PREREQDATA, CURLOPT_XFERINFODATA, CURLOPT_HEADERDATA,
                                  CURLOPT_WRITEDATA, CURLOPT_PRIVATE}) {
      // libcurl keeps this address, so a Job must not move once started; the lists that hold jobs
      // pass them on by splicing, which leaves them in place.
      Set(data, this);
    }
  }

  void NoteActivity(HttpStage stage) {
    last_activity_ = RealClock::now();
    if (!busy_) busy_.emplace();
    state_->Reach(stage);
  }

  static CURLcode OnTlsContext(CURL*, void* context, void* self) {
    InstallCertificateCheck(static_cast<SSL_CTX*>(context), static_cast<Job*>(self)->peer_);
    return CURLE_OK;
  }

  // Called once a connection is ready, new or reused, and before the request goes out.
  static int OnConnected(void* self, char*, char*, int, int) {
    Job& job = *static_cast<Job*>(self);
    const bool has_body = job.form_ || (job.request_.body && !job.request_.body->empty());
    job.NoteActivity(has_body ? HttpStage::Sending : HttpStage::Waiting);
    return CURL_PREREQFUNC_OK;
  }

  static int OnProgress(void* self, curl_off_t to_receive, curl_off_t received, curl_off_t to_send, curl_off_t sent) {
    Job& job = *static_cast<Job*>(self);
    // libcurl also calls this when nothing has moved, so only a changed count is activity. Of
    // 10,000 bytes, 4,096 sent means Sending and 10,000 means Waiting. Received bytes are noted by
    // OnHeader and OnBody.
    if (std::exchange(job.sent_, sent) != sent)
      job.NoteActivity(sent < to_send ? HttpStage::Sending : HttpStage::Waiting);
    // Without a known length the figure still has to move with the bytes, since callers watch it for stalls.
    constexpr curl_off_t kTypicalSize = 1 << 20;
    // With no known length, 1 MiB received gives 0.5 and 3 MiB gives 0.75; the figure stays below
    // 1 until Finish sets it.
    const curl_off_t total = to_receive > 0 ? to_receive : received + kTypicalSize;
    job.state_->progress = static_cast<float>(static_cast<double>(received) / total);
    return 0;
  }

  // libcurl delivers one whole line per call, the status line and the closing blank line included;
  // the latter has no colon and is skipped.
  static size_t OnHeader(char* data, size_t, size_t size, void* self) {
    Job& job = *static_cast<Job*>(self);
    job.NoteActivity(HttpStage::Receiving);
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
      job.response_.headers.clear();  // Those were an interim answer's.
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
      job.response_.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return size;
  }

  static size_t OnBody(char* data, size_t, size_t size, void* self) {
    Job& job = *static_cast<Job*>(self);
    job.NoteActivity(HttpStage::Receiving);
    // Returning less than `size` makes libcurl stop the transfer with a write error, which
    // Classify turns into Receive.
    if (job.response_.body.size() + size > kMaxBodySize) return 0;
    job.response_.body.append(data, size);
    return size;
  }

  std::optional<BusyScope> busy_{std::in_place};
  HttpRequest request_;
  HttpResponse response_;
  std::shared_ptr<HttpTransfer::State> state_;
  std::shared_ptr<Trust> trust_;
  TlsPeer peer_;
  RealClock::time_point last_activity_ = RealClock::now();
  curl_off_t sent_ = 0;
  CURLM* multi_ = nullptr;
  Handle<curl_slist, &CurlLibrary::slist_free_all> headers_;
  Handle<curl_mime, &CurlLibrary::mime_free> form_;
  Handle<CURL, &CurlLibrary::easy_cleanup> easy_;  // Last, because it refers to all the rest.
};

// The certificate check that the network starts with. One set before the first transfer waits here, so that setting
// it does not start the network, which opens the transfer library.
struct FirstCheck {
  std::mutex mutex;
  CertificateCheck check;
  bool taken = false;
};
FirstCheck& first_check() {
  static FirstCheck first;
  return first;
}

// The one thread that drives all transfers.
class Network {
 public:
  static Network& Get() {
    static Network network;
    return network;
  }

  // Applies to jobs submitted from now on; earlier ones keep the Trust they were given.
  void SetCheck(CertificateCheck check) {
    const std::lock_guard lock(mutex_);
    trust_ = std::make_shared<Trust>(std::move(check));
  }

  void Submit(HttpRequest request, std::shared_ptr<HttpTransfer::State> state) {
    const std::lock_guard lock(mutex_);
    submitted_.emplace_back(std::move(request), std::move(state), trust_);
    Wake();
  }

  // A wakeup sent while the thread is not polling makes its next poll return at once, so a job
  // submitted between two polls does not wait out the rest interval.
  void Wake() { Curl().multi_wakeup(multi_.get()); }

 private:
  Network() {
    // A peer that hangs up in mid-write must cause an error, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    Curl().global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(Curl().multi_init());
    {
      // Held while the check is taken over, so that a concurrent SetHttpCertificateCheck either
      // gets its check in before or finds `taken` set and replaces it afterwards.
      const std::lock_guard lock(first_check().mutex);
      first_check().taken = true;
      SetCheck(std::move(first_check().check));
    }
    // Started last, since Run uses the other members at once.
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  void Run(std::stop_token stop) {
    const std::stop_callback wake_to_stop(stop, [this] { Wake(); });
    // Local to the thread, so these jobs detach from the multi handle before it is cleaned up.
    std::list<Job> running;
    while (!stop.stop_requested()) {
      StartSubmitted(running);
      int count = 0;
      Curl().multi_perform(multi_.get(), &count);
      while (const CURLMsg* message = Curl().multi_info_read(multi_.get(), &count)) {
        void* job = nullptr;
        Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
        // Complete leaves the handle attached; the job's destructor removes it after this loop,
        // once remove_if drops the job.
        static_cast<Job*>(job)->Complete(message->data.result);
      }
      for (Job& job : running) job.Watch();
      running.remove_if([](const Job& job) { return job.IsOver(); });
      Curl().multi_poll(multi_.get(), nullptr, 0, running.empty() ? kRestIntervalMs : kWatchIntervalMs, nullptr);
    }
  }

  void StartSubmitted(std::list<Job>& running) {
    const std::lock_guard lock(mutex_);
    // A transfer aborted while it was still queued is never started.
    for (Job& job : submitted_) {
      if (!job.IsOver()) job.Start(multi_.get());
    }
    running.splice(running.end(), submitted_);
  }

  Handle<CURLM, &CurlLibrary::multi_cleanup> multi_;
  std::mutex mutex_;
  std::shared_ptr<Trust> trust_;
  std::list<Job> submitted_;
  // Last, so that it is destroyed first: its destructor requests the stop and joins while the
  // members that Run uses still exist.
  std::jthread thread_;
};

}  // namespace

// When a header occurs several times, the first one counts.
std::string HttpResponse::Header(std::string_view name) const {
  const auto found =
      std::ranges::find_if(headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
  return found == headers.end() ? "" : found->second;
}

HttpTransfer::HttpTransfer(HttpRequest request) : state_(std::make_shared<State>()) {
  Network::Get().Submit(std::move(request), state_);
}

HttpTransfer::~HttpTransfer() { Abort(); }

HttpStage HttpTransfer::Stage() const { return state_->stage; }
float HttpTransfer::Progress() const { return state_->progress; }

void HttpTransfer::Abort() {
  // The network thread looks at a running transfer often enough to notice.
  state_->Finish({.error = HttpError::Aborted, .error_text = "The request was aborted"});
}

const HttpResponse& HttpTransfer::Wait() const {
  std::unique_lock lock(state_->mutex);
  // Finish sets Done under the same mutex, so its notification cannot slip in between the test and
  // the wait.
  state_->done.wait(lock, [this] { return IsDone(); });
  return state_->response;
}

const HttpResponse& HttpTransfer::Response() const {
  if (!IsDone()) throw std::logic_error("The HTTP transfer has not ended yet");
  return state_->response;
}

// Running transfers feel the change too, as Watch reads the value on each pass.
void SetHttpPatience(int milliseconds) { g_patience_ms = milliseconds; }
int HttpPatience() { return g_patience_ms; }
void SetHttpCertificateCheck(CertificateCheck check) {
  {
    const std::lock_guard lock(first_check().mutex);
    if (!first_check().taken) {
      first_check().check = std::move(check);
      return;
    }
  }
  // Called after the lock is released: the Network's constructor takes the same mutex and would
  // otherwise deadlock.
  Network::Get().SetCheck(std::move(check));
}

}  // namespace platform
