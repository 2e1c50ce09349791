#pragma once
// One scripted misbehaviour of the server for one request path, for tests of the client's error
// handling. A closed port needs no fault: stop the server.
#include <chrono>
#include <cstdint>
#include <string>

namespace hexfeast::server {

struct ServerFault {
    enum class Kind {
        HttpStatus,      // answer with httpStatus and an empty body
        ServerStatus,    // a valid envelope with status and exception, no data
        EmptyBody,       // HTTP 200 with no body at all
        EmptyPlaintext,  // HTTP 200 with the encryption of an empty text
        NotBase64,       // HTTP 200 with a body that is not Base64
        NotJson,         // HTTP 200 with the encryption of a text that is not JSON
        MissingKey,      // the normal reply with one key removed (dotted path below "data", or
                         // "status" / "exception" / "data" of the envelope itself)
        ChangedKey,      // the normal reply with one key (a path as for MissingKey) set to value
        Replaced,        // HTTP 200 with body in place of the reply or the pack file
        Delay,           // the normal reply, sent after delay
        Hold,            // the normal reply, sent once the server releases held replies (or stops)
        Stall,           // announce the full length, send part of the body, then hold the
                         // connection for delay (or until the server stops) and drop it
    };

    Kind kind = Kind::HttpStatus;
    int httpStatus = 500;
    std::int64_t status = 0;
    std::string exception;
    std::string missingKey;
    // ChangedKey: the new value as JSON text. Replaced: the body sent.
    std::string value;
    std::chrono::milliseconds delay{0};
    // How many requests the fault applies to; negative for every request until cleared.
    int times = 1;

    static ServerFault Http(int code) {
        ServerFault f;
        f.httpStatus = code;
        return f;
    }
    static ServerFault Status(std::int64_t code, std::string text) {
        ServerFault f = Body(Kind::ServerStatus);
        f.status = code;
        f.exception = std::move(text);
        return f;
    }
    static ServerFault Body(Kind kind) {
        ServerFault f;
        f.kind = kind;
        return f;
    }
    static ServerFault Missing(std::string key) {
        ServerFault f = Body(Kind::MissingKey);
        f.missingKey = std::move(key);
        return f;
    }
    static ServerFault Changed(std::string key, std::string jsonValue) {
        ServerFault f = Missing(std::move(key));
        f.kind = Kind::ChangedKey;
        f.value = std::move(jsonValue);
        return f;
    }
    static ServerFault Replace(std::string body) {
        ServerFault f = Body(Kind::Replaced);
        f.value = std::move(body);
        return f;
    }
    static ServerFault Held() { return Body(Kind::Hold); }
    // Delay or Stall, for d (a Stall of zero holds until the server stops).
    static ServerFault Wait(Kind kind, std::chrono::milliseconds d) {
        ServerFault f = Body(kind);
        f.delay = d;
        return f;
    }
};

}  // namespace hexfeast::server
