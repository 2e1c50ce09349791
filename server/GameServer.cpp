#include "server/GameServer.h"

#include <httplib.h>

#include <sys/socket.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"
#include "net/CipherUtil.h"
#include "server/BoundedHttpServer.h"
#include "server/GameService.h"
#include "server/RequestSchema.h"
#include "server/ServiceReaders.h"
#include "server/StaticPages.h"

namespace hexfeast::server {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* BodyType = "text/plain; charset=utf-8";
// The records are for tests; a whole game session in-process, or a client sending large bodies,
// must not grow them without end. The newest entry is always kept.
constexpr std::size_t MaxRecords = 1000;

std::size_t Bytes(const std::string& text) {
    return text.size();
}
std::size_t Bytes(const GameServer::ReceivedRequest& r) {
    return r.path.size() + r.body.size();
}

template <class List, class T>
void Record(List& list, T item) {
    list.bytes += Bytes(item);
    list.items.push_back(std::move(item));
    while (list.items.size() > 1 &&
           (list.items.size() > MaxRecords || list.bytes > GameServer::RecordBytes)) {
        list.bytes -= Bytes(list.items.front());
        list.items.pop_front();
    }
}

// Retrieving actions ("ret..." by the protocol's naming) only read, as a rule.
bool Retrieves(const std::string& path) {
    const auto slash = path.rfind('/');
    return path.compare(slash == std::string::npos ? 0 : slash + 1, 3, "ret") == 0;
}

// Readers for this many requests at once; a further one waits for a reader to be free.
constexpr std::size_t ReaderCount = 32;

// Removes "a.b.c" below the envelope's "data", or one of the envelope's own members; with a
// value, sets it there instead.
void EditKey(Json& envelope, const std::string& key, const std::optional<Json>& value = std::nullopt) {
    if (key == "status" || key == "exception" || key == "data") {
        if (value)
            envelope[key] = *value;
        else
            envelope.erase(key);
        return;
    }
    Json* node = envelope.contains("data") ? &envelope["data"] : nullptr;
    std::size_t start = 0;
    while (node && node->is_object()) {
        const auto dot = key.find('.', start);
        const std::string part =
            key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (dot == std::string::npos) {
            if (value)
                (*node)[part] = *value;
            else
                node->erase(part);
            return;
        }
        node = node->contains(part) ? &(*node)[part] : nullptr;
        start = dot + 1;
    }
}

}  // namespace

GameServer::GameServer(GameServerOptions opts) : options_(std::move(opts)) {}

GameServer::~GameServer() {
    Stop();
}

void GameServer::Log(const std::string& text) const {
    if (options_.log) {
        options_.log(text);
    } else {
        std::fprintf(stderr, "hexfeast-server: %s\n", text.c_str());
    }
}

std::string GameServer::BaseUrl() const {
    return "http://" + options_.host + ":" + std::to_string(port_);
}

bool GameServer::IsRunning() const {
    return http_ && http_->is_running();
}

std::string GameServer::LastError() const {
    std::lock_guard lock(recordMutex_);
    return lastError_;
}

int GameServer::Start(int wantedPort) {
    if (IsRunning()) return port_;
    auto fail = [&](const std::string& why) {
        {
            std::lock_guard lock(recordMutex_);
            lastError_ = why;
        }
        Log(why);
        Stop();
        return 0;
    };

    auto made = CipherUtil::Create(options_.cipherKey, options_.cipherIv);
    if (!made) return fail("the cipher key and IV must be 16 bytes each");
    cipher_ = std::make_unique<CipherUtil>(*made);

    GameServiceOptions serviceOptions;
    serviceOptions.clock = options_.clock;
    serviceOptions.appVersion = options_.appVersion;
    serviceOptions.downloadLink = options_.downloadLink;
    serviceOptions.stickerLink = options_.stickerLink;
    serviceOptions.eventLink = options_.eventLink;
    serviceOptions.socialPlayers = options_.socialPlayers;
    serviceOptions.receiptKey = options_.receiptKey;
    serviceOptions.storePackage = options_.storePackage;
    std::string databasePath;
    try {
        if (!options_.dataDir.empty()) {
            std::filesystem::create_directories(options_.dataDir);
            databasePath = (std::filesystem::path(options_.dataDir) / "hexfeast-server.sqlite").string();
        }
        if (!options_.assetDir.empty()) {
            std::string indexError;
            packs_ = PackIndex::Load(std::filesystem::path(options_.assetDir) / options_.assetPlatform,
                                     &indexError);
            if (!indexError.empty()) Log(indexError);
            serviceOptions.packs = packs_;
        }
        service_ = std::make_unique<GameService>(databasePath, serviceOptions);
        // A private in-memory state has no second connection: the writer answers everything.
        if (!databasePath.empty())
            readers_ = std::make_unique<ServiceReaders>(databasePath, serviceOptions, ReaderCount);
    } catch (const std::exception& e) {
        return fail(std::string("cannot open the server state: ") + e.what());
    }

    BoundedHttpServer::Limits limits;
    limits.requestDeadline = options_.requestDeadline;
    limits.maxRequestBytes = options_.maxBodyBytes + (64u << 10);
    http_ = std::make_unique<BoundedHttpServer>(limits);
    http_->set_payload_max_length(options_.maxBodyBytes);
    // The library's default shares the port (SO_REUSEPORT) with any other server bound to it;
    // a port in use must be a failure to start instead.
    http_->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    http_->Post(".*",
                [this](const httplib::Request& req, httplib::Response& res) { HandleAction(req, res); });
    http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (req.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
        auto fault = faults_.Take(req.path);
        if (!fault) return httplib::Server::HandlerResponse::Unhandled;
        if (fault->kind == ServerFault::Kind::Delay || fault->kind == ServerFault::Kind::Hold) {
            WaitFor(*fault);
            return httplib::Server::HandlerResponse::Unhandled;
        }
        if (fault->kind == ServerFault::Kind::Stall) {
            SendStalled(res, std::string(4096, 'x'), fault->delay);
        } else if (!ApplyBodyFault(*fault, res)) {
            res.status = 500;
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    if (!options_.assetDir.empty()) {
        http_->Get("/AssetBundle/.*",
                   [this](const httplib::Request& req, httplib::Response& res) { ServePack(req, res); });
    }

    http_->Get("/static.*", [](const httplib::Request& req, httplib::Response& res) {
        const std::string id = req.has_param("id") ? req.get_param_value("id") : "";
        auto page = StaticPages::Find(req.path, id);
        if (!page) {
            res.status = 404;
            return;
        }
        res.set_content(std::move(page->html), "text/html; charset=utf-8");
    });

    stopping_ = false;
    port_ = http_->Bind(options_.host, wantedPort);
    if (port_ <= 0) return fail("cannot listen on " + options_.host + ":" + std::to_string(wantedPort));
    service_->SetAssetHost(BaseUrl() + "/");
    if (readers_) readers_->SetAssetHost(BaseUrl() + "/");
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!http_->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!http_->is_running()) return fail("the listener did not start");
    return port_;
}

void GameServer::Stop() {
    stopping_ = true;
    if (http_) http_->Close();
    if (listener_.joinable()) listener_.join();
    http_.reset();
    // The listener has ended, and with it every request: nothing uses the services any more.
    readers_.reset();
    std::lock_guard lock(serviceMutex_);
    service_.reset();
}

std::vector<std::string> GameServer::StrictViolations() const {
    std::lock_guard lock(recordMutex_);
    return {violations_.items.begin(), violations_.items.end()};
}

std::vector<GameServer::ReceivedRequest> GameServer::Received() const {
    std::lock_guard lock(recordMutex_);
    return {received_.items.begin(), received_.items.end()};
}

void GameServer::ClearRecords() {
    std::lock_guard lock(recordMutex_);
    violations_ = {};
    received_ = {};
}

std::string GameServer::Envelope(std::int64_t status, const std::string& exception, Json* data) {
    Json envelope = {{"status", status}};
    if (status != 0) envelope["exception"] = exception;
    if (data) envelope["data"] = std::move(*data);
    return envelope.dump();
}

GameServer::Outcome GameServer::Answer(const std::string& path, const std::string& body) {
    const RequestSchema::Action* action = RequestSchema::Find(path);
    if (!action) return {404, ""};

    const auto plain = cipher_->Decrypt(body);
    {
        std::lock_guard lock(recordMutex_);
        Record(received_, ReceivedRequest{path, plain ? *plain : body});
    }
    auto refuse = [&](ServerStatus status, const std::string& why) {
        Log("strict: " + path + ": " + why);
        {
            std::lock_guard lock(recordMutex_);
            Record(violations_, path + ": " + why);
        }
        return Outcome{200, cipher_->Encrypt(Envelope(static_cast<std::int64_t>(status), why, nullptr))};
    };
    if (!plain) return refuse(ServerStatus::BadRequestBody, "the body does not decrypt");
    std::string why = "the body is not a JSON object";
    const std::optional<Json> request = engine::BoundedJson::ParseOrdered(*plain, &why);
    if (!request || !request->is_object()) return refuse(ServerStatus::BadRequestBody, why);
    if (options_.strict) {
        if (auto mismatch = RequestSchema::Check(*action, *request))
            return refuse(ServerStatus::RequestMismatch, *mismatch);
    }

    ActionReply reply;
    reply.needsWriter = true;
    if (readers_ && Retrieves(path)) {
        const auto reader = readers_->Acquire();
        reply = reader->Handle(path, *request);
    }
    if (reply.needsWriter) {
        std::lock_guard lock(serviceMutex_);
        if (!service_) return {503, ""};
        reply = service_->Handle(path, *request);
    }
    return {200, cipher_->Encrypt(
                     Envelope(reply.status, reply.exception, reply.status == 0 ? &reply.data : nullptr))};
}

bool GameServer::ApplyBodyFault(const ServerFault& fault, httplib::Response& res) {
    switch (fault.kind) {
        case ServerFault::Kind::HttpStatus:
            res.status = fault.httpStatus;
            return true;
        case ServerFault::Kind::EmptyBody:
            res.status = 200;
            res.set_content("", BodyType);
            return true;
        case ServerFault::Kind::EmptyPlaintext:
            res.status = 200;
            res.set_content(cipher_->Encrypt(""), BodyType);
            return true;
        case ServerFault::Kind::NotBase64:
            res.status = 200;
            res.set_content("%% this is not base64 %%", BodyType);
            return true;
        case ServerFault::Kind::NotJson:
            res.status = 200;
            res.set_content(cipher_->Encrypt("this is not json"), BodyType);
            return true;
        case ServerFault::Kind::Replaced:
            res.status = 200;
            res.set_content(fault.value, "application/octet-stream");
            return true;
        default:
            return false;
    }
}

void GameServer::ScriptFault(const std::string& path, ServerFault fault) {
    if (fault.kind == ServerFault::Kind::Hold) released_ = false;
    faults_.Add(path, std::move(fault));
}

void GameServer::WaitFor(const ServerFault& fault) const {
    if (fault.kind == ServerFault::Kind::Delay) std::this_thread::sleep_for(fault.delay);
    if (fault.kind != ServerFault::Kind::Hold) return;
    ++held_;
    while (!stopping_ && !released_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    --held_;
}

void GameServer::SendStalled(httplib::Response& res, const std::string& body,
                             std::chrono::milliseconds hold) {
    const std::size_t sent = body.size() / 2;
    auto text = std::make_shared<std::string>(body);
    res.status = 200;
    res.set_content_provider(
        body.size(), BodyType,
        [this, text, sent, hold](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset < sent) {
                sink.write(text->data() + offset, sent - offset);
                return true;
            }
            // Hold the connection with the rest unsent, then drop it.
            const auto until = std::chrono::steady_clock::now() + hold;
            while (!stopping_ && (hold.count() <= 0 || std::chrono::steady_clock::now() < until)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return false;
        });
}

void GameServer::ServePack(const httplib::Request& req, httplib::Response& res) {
    // Only "AssetBundle/<platform>/<file>" for a file the index lists, and only when it resolves
    // to a regular file inside the platform folder: a link leading out of it is not followed.
    const std::string prefix = "/AssetBundle/" + options_.assetPlatform + "/";
    const std::string name =
        req.path.compare(0, prefix.size(), prefix) == 0 ? req.path.substr(prefix.size()) : "";
    std::error_code ec;
    const auto folder =
        std::filesystem::canonical(std::filesystem::path(options_.assetDir) / options_.assetPlatform, ec);
    const auto file = ec ? std::filesystem::path() : std::filesystem::canonical(folder / name, ec);
    const bool inside = !ec && file.parent_path() == folder && std::filesystem::is_regular_file(file, ec);
    std::optional<std::string> bytes;
    if (packs_.Lists(name) && inside) bytes = engine::AtomicFile::Read(file);
    if (!bytes) {
        res.status = 404;
        return;
    }
    res.set_content(std::move(*bytes), "application/octet-stream");
}

void GameServer::HandleAction(const httplib::Request& req, httplib::Response& res) {
    const auto fault = faults_.Take(req.path);
    if (fault) {
        // These stand for a server that failed before acting: the action does not run.
        if (fault->kind == ServerFault::Kind::HttpStatus) {
            res.status = fault->httpStatus;
            return;
        }
        if (fault->kind == ServerFault::Kind::ServerStatus) {
            res.status = 200;
            res.set_content(cipher_->Encrypt(Envelope(fault->status, fault->exception, nullptr)), BodyType);
            return;
        }
        WaitFor(*fault);
    }

    Outcome outcome = Answer(req.path, req.body);
    res.status = outcome.httpStatus;
    if (outcome.httpStatus != 200) return;
    if (!fault || fault->kind == ServerFault::Kind::Delay || fault->kind == ServerFault::Kind::Hold) {
        res.set_content(outcome.body, BodyType);
        return;
    }
    // The remaining faults run the action and then spoil its reply.
    if (fault->kind == ServerFault::Kind::MissingKey || fault->kind == ServerFault::Kind::ChangedKey) {
        Json envelope = Json::parse(cipher_->Decrypt(outcome.body).value_or("{}"));
        if (fault->kind == ServerFault::Kind::MissingKey)
            EditKey(envelope, fault->missingKey);
        else
            EditKey(envelope, fault->missingKey, Json::parse(fault->value, nullptr, false));
        res.set_content(cipher_->Encrypt(envelope.dump()), BodyType);
    } else if (fault->kind == ServerFault::Kind::Stall) {
        SendStalled(res, outcome.body, fault->delay);
    } else {
        ApplyBodyFault(*fault, res);
    }
}

}  // namespace hexfeast::server
