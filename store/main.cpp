// The local stand-in for the phone's store. It alone holds the key that signs purchases: the game asks it to charge
// for a product, once the player has confirmed the store's sheet, and gets back the signed purchase; the server checks
// the signature with the public half. It listens on the loopback address only.
#include <sys/stat.h>

#include <httplib.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/crypto.h"
#include "platform/base/date_time.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/json_mapper.h"
#include "platform/base/text.h"
#include "platform/device/store.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kMaxBodyBytes = 64 << 10;
constexpr size_t kMaxFieldBytes = 256;

struct Options {
  std::string home;
  int port = 0;
  bool attached = false;
};

struct Keys {
  std::string private_key;
  std::string public_key;
};

// Made on the first start; the private half is readable by its owner alone and never leaves this process.
Keys LoadOrCreateKeys(const fs::path& home) {
  const fs::path private_file = home / "store.key", public_file = home / "store.pub";
  if (!platform::FileExists(public_file)) {
    const platform::KeyPair keys = platform::GenerateRsaKeyPair();
    platform::WriteFile(private_file, keys.private_key, platform::FileAccess::OwnerOnly);
    platform::WriteFile(public_file, keys.public_key);
  }
  return {.private_key = platform::ReadFile(private_file), .public_key = platform::ReadFile(public_file)};
}

// A product id or a package name as stores write them.
bool IsName(const std::string& text) {
  return !text.empty() && text.size() <= kMaxFieldBytes &&
         text.find_first_not_of(
             "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
             "0123456789._-") == std::string::npos;
}

// Charges for the product and signs the purchase: the signature covers exactly the JSON text that travels with it.
// Unique across starts: a token is the store's name of a purchase.
platform::Store::Purchase SignPurchase(const std::string& package_name, const std::string& product_id,
                                       const std::string& payload, const std::string& private_key) {
  platform::Store::Purchase purchase{
      .order_id = "KLO." + platform::ToHex(platform::SecureRandomBytes(6)),
      .package_name = package_name,
      .product_id = product_id,
      .purchase_time = (platform::DateTime::UtcNow() - platform::DateTime(1970, 1, 1)).Ticks() /
                       platform::TimeSpan::kTicksPerMillisecond,
      .purchase_state = static_cast<int>(platform::Store::State::Purchased),
      .developer_payload = payload,
      .purchase_token = platform::ToHex(platform::SecureRandomBytes(20))};
  purchase.original_json = Json::Object({{"orderId", purchase.order_id},
                                         {"packageName", purchase.package_name},
                                         {"productId", purchase.product_id},
                                         {"purchaseTime", purchase.purchase_time},
                                         {"purchaseState", purchase.purchase_state},
                                         {"developerPayload", purchase.developer_payload},
                                         {"purchaseToken", purchase.purchase_token}})
                               .Dump();
  purchase.signature = platform::Base64Encode(platform::RsaSign(purchase.original_json, private_key));
  return purchase;
}

struct ChargeAsked {
  std::string package_name, product_id, payload, charge_id;
};

// What the store has charged, by the name that the device gave each charge, and the charges it will never make. A
// charge whose answer did not reach the device is still the player's: the device asks for it again, and is given the
// same purchase however often it asks. A charge that the device asked about before the store made it is void from then
// on, so that one that comes late, as to a store that was held up, is refused rather than made behind the device's
// back. It is kept in its file before it is answered. A charge without a name, as a promo code's, is made each time.
// A purchase that the device has used up is delivered and nothing asks for it again: its charge leaves the ledger,
// which would otherwise grow by a purchase's size with each one. The void ones stay, to refuse what comes late.
class Ledger {
 public:
  explicit Ledger(fs::path file) : file_(std::move(file)) {
    const std::optional<std::string> text = platform::TryReadFile(file_);
    const std::optional<Json> json = text ? Json::Parse(*text) : std::nullopt;
    if (!json || !json->IsArray()) return;
    for (const Json& item : json->items()) {
      try {
        entries_.push_back(platform::FromJson<Entry>(item));
      } catch (const std::exception&) {
        // A damaged entry is dropped.
      }
    }
  }

  // The purchase of the charge, made now unless it was before; none when the charge is void or was made of another
  // product or payload.
  std::optional<platform::Store::Purchase> Charge(const ChargeAsked& asked, const std::string& private_key) {
    const std::lock_guard lock(mutex_);
    if (asked.charge_id.empty()) return SignPurchase(asked.package_name, asked.product_id, asked.payload, private_key);
    if (const Entry* entry = Find(asked)) return Answer(*entry, asked);
    const platform::Store::Purchase purchase =
        SignPurchase(asked.package_name, asked.product_id, asked.payload, private_key);
    Keep({.package_name = asked.package_name, .charge_id = asked.charge_id, .charged = true, .purchase = purchase});
    return purchase;
  }

  // Forgets the charge of a purchase that the device used up. False when none was kept.
  bool Consumed(const std::string& package_name, const std::string& purchase_token) {
    const std::lock_guard lock(mutex_);
    const size_t erased = std::erase_if(entries_, [&](const Entry& entry) {
      return entry.charged && entry.package_name == package_name && entry.purchase.purchase_token == purchase_token;
    });
    if (erased > 0) Write();
    return erased > 0;
  }

  // The purchase of the charge; none when it was not made, and then never.
  std::optional<platform::Store::Purchase> Charged(const ChargeAsked& asked) {
    const std::lock_guard lock(mutex_);
    if (asked.charge_id.empty()) return std::nullopt;
    if (const Entry* entry = Find(asked)) return Answer(*entry, asked);
    Keep({.package_name = asked.package_name, .charge_id = asked.charge_id, .charged = false});
    return std::nullopt;
  }

 private:
  struct Entry {
    std::string package_name;
    std::string charge_id;
    bool charged = false;
    platform::Store::Purchase purchase;

    RECORD(Entry, FIELDS(package_name, charge_id, charged, purchase))
  };

  const Entry* Find(const ChargeAsked& asked) const {
    for (const Entry& entry : entries_) {
      if (entry.package_name == asked.package_name && entry.charge_id == asked.charge_id) return &entry;
    }
    return nullptr;
  }

  static std::optional<platform::Store::Purchase> Answer(const Entry& entry, const ChargeAsked& asked) {
    if (!entry.charged || entry.purchase.product_id != asked.product_id ||
        entry.purchase.developer_payload != asked.payload)
      return std::nullopt;
    return entry.purchase;
  }

  void Keep(Entry entry) {
    entries_.push_back(std::move(entry));
    Write();
  }

  void Write() { platform::WriteFile(file_, platform::ToJson(entries_).Dump(1), platform::FileAccess::OwnerOnly); }

  std::mutex mutex_;
  fs::path file_;
  std::vector<Entry> entries_;
};

std::optional<ChargeAsked> ReadAsked(const httplib::Request& in, httplib::Response& out) {
  const std::optional<Json> body = Json::Parse(in.body);
  const auto field = [&](const char* name) {
    return body && body->IsObject() && (*body)[name].IsString() ? (*body)[name].AsString() : std::string();
  };
  ChargeAsked asked{field("package_name"), field("product_id"), field("developer_payload"), field("charge_id")};
  if (!IsName(asked.package_name) || !IsName(asked.product_id) || asked.payload.size() > kMaxFieldBytes ||
      asked.charge_id.size() > kMaxFieldBytes) {
    out.status = 400;
    out.set_content("A charge names a package and a product\n", "text/plain");
    return std::nullopt;
  }
  return asked;
}

// "POST /charge" with {"package_name", "product_id", "developer_payload"} and, for a charge that the device may ask for
// again, "charge_id": 200 with the signed purchase, the same one however often it is asked for; 409 when the charge is
// void; or 400.
void Answer(const httplib::Request& in, httplib::Response& out, const Keys& keys, Ledger& ledger) {
  const std::optional<ChargeAsked> asked = ReadAsked(in, out);
  if (!asked) return;
  const auto purchase = ledger.Charge(*asked, keys.private_key);
  if (!purchase) {
    out.status = 409;
    out.set_content("This purchase was given up\n", "text/plain");
    return;
  }
  out.set_content(platform::ToJson(*purchase).Dump(), "application/json");
}

// "POST /charged" with the same: 200 with the purchase charged for it, or 404 when none was, which no later charge
// changes; or 400.
void AnswerCharged(const httplib::Request& in, httplib::Response& out, Ledger& ledger) {
  const std::optional<ChargeAsked> asked = ReadAsked(in, out);
  if (!asked) return;
  const auto purchase = ledger.Charged(*asked);
  if (!purchase) {
    out.status = 404;
    out.set_content("Nothing was charged\n", "text/plain");
    return;
  }
  out.set_content(platform::ToJson(*purchase).Dump(), "application/json");
}

// "POST /consumed" with {"package_name", "purchase_token"}: 200 once the store has let the charge of that used-up
// purchase go, 404 when it kept none, or 400.
void AnswerConsumed(const httplib::Request& in, httplib::Response& out, Ledger& ledger) {
  const std::optional<Json> body = Json::Parse(in.body);
  const auto field = [&](const char* name) {
    return body && body->IsObject() && (*body)[name].IsString() ? (*body)[name].AsString() : std::string();
  };
  const std::string package_name = field("package_name"), token = field("purchase_token");
  if (!IsName(package_name) || token.empty() || token.size() > kMaxFieldBytes) {
    out.status = 400;
    out.set_content("A used-up purchase names a package and a token\n", "text/plain");
    return;
  }
  if (!ledger.Consumed(package_name, token)) {
    out.status = 404;
    out.set_content("No charge is kept for it\n", "text/plain");
  }
}

[[noreturn]] void Serve(const Options& options) {
  const fs::path home = fs::absolute(options.home);
  platform::CreateFolder(home);
  const Keys keys = LoadOrCreateKeys(home);
  Ledger ledger(home / "charges.json");

  httplib::Server listener;
  listener.Post("/charge", [&keys, &ledger](const httplib::Request& in, httplib::Response& out) {
    Answer(in, out, keys, ledger);
  });
  listener.Post("/charged",
                [&ledger](const httplib::Request& in, httplib::Response& out) { AnswerCharged(in, out, ledger); });
  listener.Post("/consumed",
                [&ledger](const httplib::Request& in, httplib::Response& out) { AnswerConsumed(in, out, ledger); });
  listener.set_payload_max_length(kMaxBodyBytes);
  listener.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  const int port = options.port == 0                            ? listener.bind_to_any_port(kHost)
                   : listener.bind_to_port(kHost, options.port) ? options.port
                                                                : -1;
  if (port <= 0) throw std::runtime_error("cannot listen on port " + std::to_string(options.port));

  // What a server and the game are told of the store: its address and the public half of its key. What it signs
  // needs no secret channel, since nobody else can sign it, and the game checks the signature before it keeps it.
  const Json address = Json::Object({{"store_url", std::string("http://") + kHost + ":" + std::to_string(port) + "/"},
                                     {"store_public_key", keys.public_key}});
  platform::WriteFile(home / "store.json", address.Dump(2) + "\n");

  if (options.attached) {
    std::thread([&listener] { listener.listen_after_bind(); }).detach();
    std::cout << "ok " << port << std::endl;
    // The end of the input ends the store, so it never outlives what started it.
    for (std::string line; std::getline(std::cin, line);) {
    }
  } else {
    listener.listen_after_bind();
  }
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app(
      "The local stand-in for the phone's store. It signs the purchases that the game confirms, and writes "
      "HOME/store.json, its address and public key, for the server.");
  app.add_option("--home", options.home, "The folder for its keys")->required();
  app.add_option("--port", options.port, "The loopback port; 0 takes a free one")->check(CLI::Range(0, 65535));
  app.add_flag("--attached", options.attached,
               "For harnesses: say \"ok PORT\" once it listens, and end when standard input ends");
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return "kelo-store: " + std::string(error.what()) + "\n"; });
  CLI11_PARSE(app, argc, argv);

  umask(S_IRWXG | S_IRWXO);
  std::signal(SIGPIPE, SIG_IGN);
  try {
    Serve(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelo-store: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
