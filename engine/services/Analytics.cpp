#include "engine/services/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/Clock.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

using Line = nlohmann::ordered_json;

// The fields keep the order they are added in, so a line opens with its time, then its kind and
// name. `userId` comes already cut by SetUserId; an empty one leaves the field out.
Line Start(const char* kind, const std::string& name, const std::string& userId) {
    Line line;
    line["time"] = Clock::UtcNow().ToString();
    line[kind] = JsonLinesFile::Cut(name);
    if (!userId.empty()) line["user"] = userId;
    return line;
}

// An indent of -1 keeps the JSON on one line, and line breaks inside texts are escaped, so one
// record stays one line of the file.
std::string Dump(const Line& line) {
    // Texts that are not UTF-8 are written with replacement characters rather than lost.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::filesystem::path JsonLinesFile::Path() const {
    return DataFolder::Path() / "analytics" / fileName_;
}

// Counts bytes, not characters, so a cut can split a UTF-8 character; Dump then writes a
// replacement character for the broken end instead of throwing.
std::string JsonLinesFile::Cut(const std::string& text) {
    return text.size() <= MaxTextBytes ? text : text.substr(0, MaxTextBytes);
}

bool JsonLinesFile::Append(const std::string& jsonLine) const {
    const std::filesystem::path path = Path();
    std::error_code ec;
    // An error here is not reported by itself: without the folder, the open below fails and logs.
    std::filesystem::create_directories(path.parent_path(), ec);
    // The size is checked before writing, so a file may pass the limit by its last line. A file
    // that does not exist yet sets `ec` and skips the renaming.
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size >= MaxFileBytes) {
        std::filesystem::path older = path;
        older += ".1";
        // Replaces an earlier ".1", so one older file is kept at most. If the renaming fails,
        // lines go on being added to the full file.
        std::filesystem::rename(path, older, ec);
    }
    // The line and its end go out in a single write in append mode, so the line lands at the
    // file's current end even when another writer has the file open.
    const std::string bytes = jsonLine + "\n";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("analytics: cannot open ", path.string());
        return false;
    }
    // A partial write counts as failure too; the bytes already written stay in the file.
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    if (!ok) Log::Error("analytics: cannot write ", path.string());
    return ok;
}

void LocalEngineAnalytics::CustomEvent(const std::string& name, const Params& params) {
    Line line = Start("event", name, userId_);
    Line values = Line::object();
    std::vector<std::string> args{name};
    for (const auto& [key, value] : params) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    values[JsonLinesFile::Cut(key)] = JsonLinesFile::Cut(v);
                    args.push_back(key + "=" + v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    // Bools have their own branch because std::to_string would note them as 1 or 0
                    // in the call's arguments.
                    values[JsonLinesFile::Cut(key)] = v;
                    args.push_back(key + "=" + (v ? "true" : "false"));
                } else {
                    values[JsonLinesFile::Cut(key)] = v;
                    args.push_back(key + "=" + std::to_string(v));
                }
            },
            value);
    }
    // An event without parameters gets no "params" field rather than an empty object.
    if (!values.empty()) line["params"] = std::move(values);
    calls.Add("CustomEvent", std::move(args));
    file.Append(Dump(line));
}

void LocalEngineAnalytics::Transaction(const std::string& productId, const std::string& price,
                                       const std::string& currency, const std::string& receipt,
                                       const std::string& signature) {
    calls.Add("Transaction", {productId, price, currency});
    Line line = Start("transaction", productId, userId_);
    line["price"] = JsonLinesFile::Cut(price);
    line["currency"] = JsonLinesFile::Cut(currency);
    // A receipt is the store's proof of payment: its size is written, never its content.
    line["receiptBytes"] = receipt.size();
    // Says only that a signature came with the receipt, not that it was checked.
    line["signed"] = !signature.empty();
    file.Append(Dump(line));
}

void LocalEngineAnalytics::SetUserId(const std::string& id) {
    calls.Add("SetUserId", {id});
    userId_ = JsonLinesFile::Cut(id);
}

void LocalTextAnalytics::StartSession(const std::string& androidKey, const std::string& iosKey,
                                      bool sendErrors) {
    // The keys are settings of the build; the record says only whether they were given.
    calls.Add("StartSession",
              {androidKey.empty() ? "" : "key", iosKey.empty() ? "" : "key", sendErrors ? "true" : "false"});
    Line line = Start("session", "start", userId_);
    // True only when both keys were given, while the noted call shows each key separately.
    line["keyed"] = !androidKey.empty() && !iosKey.empty();
    line["sendErrors"] = sendErrors;
    file.Append(Dump(line));
}

void LocalTextAnalytics::LogEvent(const std::string& name, const Params& params, bool timed) {
    std::vector<std::string> args{name};
    Line line = Start("event", name, userId_);
    Line values = Line::object();
    for (const auto& [key, value] : params) {
        values[JsonLinesFile::Cut(key)] = JsonLinesFile::Cut(value);
        args.push_back(key + "=" + value);
    }
    if (!values.empty()) line["params"] = std::move(values);
    // A timed event makes two lines of the same name, "start" here and "end" from EndTimedEvent;
    // no duration is worked out, so a reader has to pair them by name and time.
    if (timed) line["timed"] = "start";
    calls.Add(timed ? "LogTimedEvent" : "LogEvent", std::move(args));
    file.Append(Dump(line));
}

void LocalTextAnalytics::EndTimedEvent(const std::string& name) {
    calls.Add("EndTimedEvent", {name});
    Line line = Start("event", name, userId_);
    line["timed"] = "end";
    file.Append(Dump(line));
}

void LocalTextAnalytics::SetUserId(const std::string& id) {
    calls.Add("SetUserId", {id});
    userId_ = JsonLinesFile::Cut(id);
}

}  // namespace engine
