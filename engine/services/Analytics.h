#pragma once
// The two analytics services. The engine's own takes an event name with typed values and store
// transactions; the second takes text values and knows timed events. On the desktop both append
// one JSON line per call to a file in the data folder ("analytics/engine.jsonl" and
// "analytics/events.jsonl"); a file that reaches MaxFileBytes moves to "<name>.1" (replacing the
// older one) and a new file starts, so the folder stays bounded.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/ServiceCalls.h"

namespace engine {

class EngineAnalytics {
  public:
    using Value = std::variant<int32_t, int64_t, bool, std::string>;
    using Params = std::vector<std::pair<std::string, Value>>;

    virtual ~EngineAnalytics() = default;
    virtual void CustomEvent(const std::string& name, const Params& params) = 0;
    virtual void Transaction(const std::string& productId, const std::string& price,
                             const std::string& currency, const std::string& receipt,
                             const std::string& signature) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

class TextAnalytics {
  public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    virtual ~TextAnalytics() = default;
    // One key per phone platform; the service uses the one of the platform it runs on.
    virtual void StartSession(const std::string& androidKey, const std::string& iosKey, bool sendErrors) = 0;
    virtual void LogEvent(const std::string& name, const Params& params, bool timed) = 0;
    virtual void EndTimedEvent(const std::string& name) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

// One append-only file of JSON lines in the data folder.
class JsonLinesFile {
  public:
    static constexpr std::uintmax_t MaxFileBytes = 4u << 20;
    // Longer texts are cut, so one line stays small whatever the caller passes.
    static constexpr std::size_t MaxTextBytes = 1024;

    explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}
    std::filesystem::path Path() const;
    // Writes the line and its newline in one append; false (logged) when the file cannot be written.
    bool Append(const std::string& jsonLine) const;
    static std::string Cut(const std::string& text);

  private:
    std::string fileName_;
};

class LocalEngineAnalytics : public EngineAnalytics {
  public:
    void CustomEvent(const std::string& name, const Params& params) override;
    void Transaction(const std::string& productId, const std::string& price, const std::string& currency,
                     const std::string& receipt, const std::string& signature) override;
    void SetUserId(const std::string& id) override;

    ServiceCalls calls;
    JsonLinesFile file{"engine.jsonl"};

  private:
    std::string userId_;
};

class LocalTextAnalytics : public TextAnalytics {
  public:
    void StartSession(const std::string& androidKey, const std::string& iosKey, bool sendErrors) override;
    void LogEvent(const std::string& name, const Params& params, bool timed) override;
    void EndTimedEvent(const std::string& name) override;
    void SetUserId(const std::string& id) override;

    ServiceCalls calls;
    JsonLinesFile file{"events.jsonl"};

  private:
    std::string userId_;
};

}  // namespace engine
