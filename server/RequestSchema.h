#pragma once
// Every action the server answers, in one table: its path, the game service's handler, and the
// request body as the client's request records write it (keys in order, each with its JSON type).
// Strict mode answers any other body with an error, so a regression in a client-side writer fails
// a loopback test instead of passing unnoticed.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexfeast::server {

class GameService;

class RequestSchema {
  public:
    enum class Type {
        Text,            // a string, or null for an absent text
        Int,             // a JSON integer (64-bit)
        Int32,           // a JSON integer within the 32-bit range
        Bool,            // true or false
        TextArray,       // array of strings
        IntArray,        // array of integers
        MascotArray,     // array of {"res_id": text, "res_qty": integer}
        OneMascotArray,  // the same, with exactly one element
    };

    struct Field {
        std::string key;
        Type type;
        // Written only when it has a non-empty text value; may then only come last.
        bool omittedWhenEmpty = false;
    };

    using Handler = nlohmann::ordered_json (GameService::*)(const nlohmann::ordered_json& body);

    struct Action {
        std::string path;
        Handler handler;
        std::vector<Field> fields;
    };

    static const std::vector<Action>& Actions();
    static const Action* Find(std::string_view path);

    // None when the body is exactly what the action's request record writes; otherwise the
    // first difference, as a text for the log and the reply's "exception".
    static std::optional<std::string> Check(const Action& action, const nlohmann::ordered_json& body);

  private:
    static std::vector<Action> BuildActions();
};

}  // namespace hexfeast::server
