// The transport on a fake HTTP client: the request on the wire, the outcome of every kind of
// answer, manual retries, and the component's life.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "net/CipherUtil.h"
#include "net/actPlayerLogin.h"
#include "net/actPlayerRegister.h"
#include "tests/TestCipher.h"
#include "tests/net/FakeHttpClient.h"
#include "tests/net/TransportFixture.h"

namespace hexfeast {
namespace {

using engine::HttpError;
using testing::FakeHttpClient;
using testing::TestIv;
using testing::TestKey;

// The player id is 2^33 + 1, past what 32 bits can hold, and social_profile is null; the Status0
// case still expects a player entity from it.
const char* RegisterReply =
    R"({"status":0,"data":{"refresh_id":"r-123","player":{"status":1,"level":1,"exp":0,"gold":500,"gem":5,)"
    R"("exp_total":100,"player_id":8589934593,"heart_profile":{"heart":5,"unlimited":false,"recover_time":600},)"
    R"("social_profile":null}}})";

// Create yields no cipher unless key and iv are 16 bytes each, and the result is dereferenced
// unchecked, so a key passed here must be exactly 16 bytes, as "another-16-bytes" is.
std::string Encrypted(const std::string& text, const char* key = TestKey) {
    return CipherUtil::Create(key, TestIv)->Encrypt(text);
}

// The recorder sees notification names in lower case, so expected names go through the bus's own
// conversion before they are compared.
std::string Lower(const std::string& s) {
    return NotificationCenter::ToLower(s);
}

// An action the protocol does not know, so it has no reply class.
class actNothingRequest : public BaseRequest {
  public:
    // The fixture's recorder also listens for actNothing_NOTIFICATION, so an action notification
    // posted for this request would be recorded and break the one-outcome check.
    actNothingRequest() : BaseRequest("/test/actNothing") {}
    void writeFields(ProtocolJsonWriter&) const override {}  // an empty body
};

// Puts the fake client under the manager, so a test decides when and how each request ends. The
// manager is given a bare pointer to http; as a member, http is destroyed only after TearDown has
// run.
class NetworkManagerTest : public testing::TransportTest {
  protected:
    void SetUp() override {
        // The base must run first: it clears the configuration, removes the reload handler and
        // creates the recorder before the manager is asked for.
        TransportTest::SetUp();
        manager = NetworkManager::Instance();
        manager->SetHttpClient(&http);
    }
    // Sends and returns the request as the fake client saw it.
    engine::HttpRequest& Send(std::shared_ptr<BaseRequest> req) {
        // The request must reach the client inside SendRequest itself, without a frame step. Tests
        // hold the returned reference across later sends, which works because sent holds pointers:
        // growing the list does not move the requests.
        const size_t before = http.sent.size();
        manager->SendRequest(std::move(req));
        EXPECT_EQ(http.sent.size(), before + 1);
        return *http.sent.back();
    }
    FakeHttpClient http;
    NetworkManager* manager = nullptr;
};

TEST_F(NetworkManagerTest, ShippedConfigurationWaitsTwentySecondsForAConnection) {
    // Clearing drops the fixture's 2 second timeout, so the 20 can only come from the loaded file.
    engine::Config::Instance().Clear();
    ASSERT_TRUE(engine::Config::Instance().LoadFile(std::string(HEXFEAST_SOURCE_DIR) +
                                                    "/assets/config/default.json"));
    // Clear also wiped the test cipher pair, and without a valid pair no request reaches the
    // client, so the pair is put back after the file is loaded.
    testing::UseTestCipher();
    EXPECT_DOUBLE_EQ(Send(std::make_shared<actPlayerRegisterRequest>()).options.connectTimeoutSeconds, 20.0);
}

TEST_F(NetworkManagerTest, PostsTheEncryptedBodyToTheActionAddress) {
    // The manager already exists here, so this passes only if the base address is read after its
    // creation, not fixed at that time.
    engine::Config::Instance().Set("server.baseUrl", "https://game.example.com");
    engine::HttpRequest& empty = Send(std::make_shared<actPlayerRegisterRequest>());
    EXPECT_EQ(empty.method(), engine::HttpMethod::Post);
    EXPECT_EQ(empty.url(), "https://game.example.com/player/actPlayerRegister");
    EXPECT_EQ(empty.contentType(), "application/json");
    // Comparing ciphertext works because key and iv are fixed: the same text encrypts to the same
    // string each time.
    EXPECT_EQ(empty.postData(), Encrypted("{}")) << "an action without fields sends the encryption of {}";
    // The 1 and 2 seconds are the stall and connect timeouts that TransportTest::SetUp put in the
    // configuration.
    EXPECT_DOUBLE_EQ(empty.options.stallTimeoutSeconds, 1.0);
    EXPECT_DOUBLE_EQ(empty.options.connectTimeoutSeconds, 2.0);

    engine::HttpRequest& login =
        Send(std::make_shared<actPlayerLoginRequest>(std::string("r-1"), std::string("zh_Hant")));
    // The body is decrypted and compared with the JSON of a second request built from the same
    // values, so the test does not depend on the order or spelling of the fields.
    EXPECT_EQ(*CipherUtil::Create(TestKey, TestIv)->Decrypt(login.postData()),
              actPlayerLoginRequest("r-1", "zh_Hant").toJsonText());
}

// Action is a post under the request's own notification name, with a reply. The other two carry an
// exception and the failed request, and differ only in the name they are posted under.
enum class Outcome { Action, NetworkError, Reload };

// One row of the table. For Outcome::Action the type is not checked, and code 0 means a reply
// without an exception. useUnknownAction comes last and has a default, so rows that use the
// register request can leave it out.
struct AnswerCase {
    const char* name;
    std::function<void(engine::HttpRequest&)> answer;
    Outcome outcome;
    NetworkErrorType type;
    int64_t code;
    std::optional<std::string> message;
    bool useUnknownAction = false;
};

// GoogleTest finds this overload by argument type and prints the row's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

// The HTTP status is fixed at 200 here, so whatever a case built on this reports comes from the
// encrypted envelope and not from the HTTP layer.
void Reply(engine::HttpRequest& r, const std::string& envelope) {
    FakeHttpClient::Answer(r, 200, Encrypted(envelope));
}

// The rows go from the connection through HTTP status, decryption and JSON to the envelope's
// status. Pairs of rows show which check wins: with the unknown action, status 0 is a ServerError
// but 11000 is still a reload, so reload codes are decided before a reply class is needed. A
// status such as 27005 that is not a reload code reaches the action's own listeners as an
// exception in the reply.
const AnswerCase AnswerCases[] = {
    {"NoConnection", [](auto& r) { r.Finish(HttpError::CouldNotConnect, 7); }, Outcome::NetworkError,
     NetworkErrorType::NoConnection, 0, std::nullopt},
    {"StalledAfterTheHead",
     [](auto& r) {
         // The 200 has already arrived when the timeout strikes. The result must still be
         // NoConnection with code 0, unlike ShortBody, where a transfer error after a 200 is an
         // HttpError with code 200.
         r.SetResponseHead(200, 4096);
         r.Finish(HttpError::TimedOut, 28);
     },
     Outcome::NetworkError, NetworkErrorType::NoConnection, 0, std::nullopt},
    {"Http500", [](auto& r) { FakeHttpClient::Answer(r, 500, ""); }, Outcome::NetworkError,
     NetworkErrorType::HttpError, 500, "http status code 500"},
    {"ShortBody",
     [](auto& r) { FakeHttpClient::Answer(r, 200, Encrypted(RegisterReply), 4096, HttpError::Transfer); },
     Outcome::NetworkError, NetworkErrorType::HttpError, 200, "http status code 200"},
    {"EmptyPlaintext", [](auto& r) { Reply(r, ""); }, Outcome::NetworkError, NetworkErrorType::ServerError, 0,
     std::nullopt},
    {"EmptyBody", [](auto& r) { FakeHttpClient::Answer(r, 200, ""); }, Outcome::NetworkError,
     NetworkErrorType::ServerError, 0, std::nullopt},
    {"BadBase64", [](auto& r) { FakeHttpClient::Answer(r, 200, "not base64 at all!"); },
     Outcome::NetworkError, NetworkErrorType::ServerError, 0, std::nullopt},
    {"OtherKey",
     [](auto& r) { FakeHttpClient::Answer(r, 200, Encrypted(RegisterReply, "another-16-bytes")); },
     Outcome::NetworkError, NetworkErrorType::ServerError, 0, std::nullopt},
    {"NotJson", [](auto& r) { Reply(r, "<html>busy</html>"); }, Outcome::NetworkError,
     NetworkErrorType::ServerError, 0, std::nullopt},
    {"NotAnObject", [](auto& r) { Reply(r, "[0]"); }, Outcome::NetworkError, NetworkErrorType::ServerError, 0,
     std::nullopt},
    {"StatusNotInteger", [](auto& r) { Reply(r, R"({"status":"0","data":{}})"); }, Outcome::NetworkError,
     NetworkErrorType::ServerError, 0, std::nullopt},
    {"MissingKey", [](auto& r) { Reply(r, R"({"status":0,"data":{"refresh_id":"r"}})"); },
     Outcome::NetworkError, NetworkErrorType::ServerError, 0, std::nullopt},
    {"NoReplyClass", [](auto& r) { Reply(r, R"({"status":0,"data":{}})"); }, Outcome::NetworkError,
     NetworkErrorType::ServerError, 0, std::nullopt, true},
    {"Status11000", [](auto& r) { Reply(r, R"({"status":11000,"exception":"session over"})"); },
     Outcome::Reload, NetworkErrorType::HttpError, 11000, "session over"},
    {"Status20004", [](auto& r) { Reply(r, R"({"status":20004})"); }, Outcome::Reload,
     NetworkErrorType::HttpError, 20004, std::nullopt},
    {"Status11000WithoutReplyClass", [](auto& r) { Reply(r, R"({"status":11000})"); }, Outcome::Reload,
     NetworkErrorType::HttpError, 11000, std::nullopt, true},
    {"Status27005", [](auto& r) { Reply(r, R"({"status":27005,"exception":"busy"})"); }, Outcome::Action,
     NetworkErrorType::HttpError, 27005, "busy"},
    {"Status0", [](auto& r) { Reply(r, RegisterReply); }, Outcome::Action, NetworkErrorType::HttpError, 0,
     std::nullopt},
};

// NetworkManagerTest has no parameter of its own, so the interface is mixed in here. The leading
// :: is needed because inside hexfeast a plain testing finds hexfeast::testing.
class AnswerTable : public NetworkManagerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTable, EndsInExactlyOneOutcome) {
    const AnswerCase& c = GetParam();
    // Both branches of the conditional need a common type, so the first is spelled as a pointer to
    // the base and the second converts to it.
    std::shared_ptr<BaseRequest> req = c.useUnknownAction
                                           ? std::shared_ptr<BaseRequest>(new actNothingRequest())
                                           : std::make_shared<actPlayerRegisterRequest>();
    engine::HttpRequest& wire = Send(req);
    // A frame passes with the request still open, which shows that the manager waits for the
    // answer.
    Step();
    EXPECT_TRUE(recorder->posted.empty()) << "nothing before the answer";
    c.answer(wire);
    // One frame would be enough for the first post; the additional ones give an unwanted second
    // post the chance to appear before the count is taken.
    Step(3);

    // This must be an ASSERT, as posted[0] is read right after it. The names are printed so that a
    // wrong count shows what was posted.
    ASSERT_EQ(recorder->posted.size(), 1u) << ::testing::PrintToString(recorder->Names());
    const testing::Posted& p = recorder->posted[0];
    switch (c.outcome) {
        case Outcome::Action: {
            EXPECT_EQ(p.name, Lower(req->getNotificationNameFromBase()));
            // The cast gives null if the reply is of another class, so it is asserted before the
            // fields are read.
            auto reply = std::dynamic_pointer_cast<actPlayerRegisterResponse>(p.reply);
            ASSERT_TRUE(reply);
            // For Status27005 the code is nonzero and an exception is expected; for Status0 there
            // must be none.
            EXPECT_EQ(reply->hasException(), c.code != 0);
            if (c.code == 0) {
                EXPECT_EQ(reply->refreshId, "r-123");
                EXPECT_TRUE(reply->playerEntity);
            } else {
                EXPECT_EQ(reply->getException()->errorCode, c.code);
                EXPECT_EQ(reply->getException()->errorMsg, c.message);
                EXPECT_FALSE(reply->refreshId) << "a reply with an exception is not read";
                EXPECT_FALSE(reply->playerEntity);
            }
            break;
        }
        case Outcome::NetworkError:
        case Outcome::Reload:
            EXPECT_EQ(p.name,
                      Lower(c.outcome == Outcome::Reload ? NetworkManager::NOTIFICATION_RELOAD_GAME
                                                         : NetworkManager::NOTIFICATION_NETWORK_ERROR));
            ASSERT_TRUE(p.exception);
            EXPECT_EQ(p.exception->errorType, c.type);
            EXPECT_EQ(p.exception->errorCode, c.code);
            EXPECT_EQ(p.exception->errorMsg, c.message);
            // This compares pointers: listeners must get the very object that was sent, since that
            // is what a retry sends again.
            EXPECT_EQ(p.request, req) << "the failed request travels with the failure";
            break;
    }
    EXPECT_EQ(http.sent.size(), 1u) << "nothing is retried by itself";
}

// The row's name becomes the last part of the test name, as in
// Answers/AnswerTable.EndsInExactlyOneOutcome/Http500, so names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Answers, AnswerTable, ::testing::ValuesIn(AnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkManagerTest, ReloadCodesGoToTheInstalledHandlerOnly) {
    std::vector<int64_t> codes;
    // The handler is static state and captures a local by reference, so it must not be called
    // after this body ends. The SetUp of the next transport test replaces it with an empty one.
    NetworkManager::SetReloadHandler([&](NetworkManager& sender, const NetworkException& e, const auto& req) {
        EXPECT_EQ(&sender, manager);
        EXPECT_EQ(req->getAPIName(), "actPlayerRegister");
        codes.push_back(e.errorCode);
    });
    Reply(Send(std::make_shared<actPlayerRegisterRequest>()), R"({"status":20004})");
    Step(2);
    EXPECT_EQ(codes, std::vector<int64_t>{20004});
    // The recorder listens for the reload notification too, so an empty list means the handler
    // replaces the post and does not run beside it.
    EXPECT_TRUE(recorder->posted.empty());
}

TEST_F(NetworkManagerTest, RetryResendsTheFailedRequestAndFlagsOnlyItsReply) {
    auto failing = std::make_shared<actPlayerLoginRequest>(std::string("r-1"), std::string("en"));
    engine::HttpRequest& first = Send(failing);
    // This second request is still open when the first one fails, which makes the most recent send
    // and the most recent failure two different requests.
    engine::HttpRequest& later = Send(std::make_shared<actPlayerRegisterRequest>());
    first.Finish(HttpError::CouldNotConnect);
    Step();
    ASSERT_EQ(manager->lastFailedRequest(), failing);
    EXPECT_NE(manager->lastRequest(), failing) << "the later send is the most recent";

    manager->RetryRequest();
    // The third send appears at once, inside RetryRequest, with no frame in between.
    ASSERT_EQ(http.sent.size(), 3u);
    engine::HttpRequest& resent = *http.sent.back();
    EXPECT_EQ(resent.url(), first.url()) << "the failed request is resent, not the most recent send";
    EXPECT_EQ(resent.postData(), first.postData());

    // The other request's reply comes first: it carries no retry flag.
    Reply(later, RegisterReply);
    Step();
    Reply(resent, R"({"status":0,"data":{"access_token":"t"}})");
    Step();
    // The retry notification comes right before the login's own, once the resent request has
    // succeeded, and not when RetryRequest is called.
    EXPECT_EQ(recorder->Names(),
              (std::vector<std::string>{
                  Lower(NetworkManager::NOTIFICATION_NETWORK_ERROR), Lower("actPlayerRegister_NOTIFICATION"),
                  Lower(NetworkManager::NOTIFICATION_RETRY_REQUEST), Lower("actPlayerLogin_NOTIFICATION")}));
    EXPECT_FALSE(manager->lastFailedRequest()) << "it succeeded, so there is nothing left to retry";
}

TEST_F(NetworkManagerTest, RetryThatFailsAgainStaysARetry) {
    auto req = std::make_shared<actPlayerRegisterRequest>();
    Send(req).Finish(HttpError::CouldNotConnect);
    Step();
    manager->RetryRequest();
    http.sent.back()->Finish(HttpError::TimedOut);
    Step();
    // This time the request is named explicitly, while the call above relied on the remembered
    // failure; both ways must resend it.
    manager->RetryRequest(req);
    Reply(*http.sent.back(), RegisterReply);
    Step();
    // Three sends give two errors and then a single retry notification: the resend that fails
    // posts only its error.
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{Lower(NetworkManager::NOTIFICATION_NETWORK_ERROR),
                                                           Lower(NetworkManager::NOTIFICATION_NETWORK_ERROR),
                                                           Lower(NetworkManager::NOTIFICATION_RETRY_REQUEST),
                                                           Lower("actPlayerRegister_NOTIFICATION")}));
}

// Covers both states with nothing to retry: before anything was sent, and after a request that
// succeeded. The single entry in sent is the ordinary send between the two calls.
TEST_F(NetworkManagerTest, RetryWithoutAFailureDoesNothing) {
    manager->RetryRequest();
    Reply(Send(std::make_shared<actPlayerRegisterRequest>()), RegisterReply);
    Step();
    manager->RetryRequest();
    Step(2);
    EXPECT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(recorder->Names(), std::vector<std::string>{Lower("actPlayerRegister_NOTIFICATION")});
}

// Sent as register, login but answered as login, register. The frame between the answers makes the
// recorded order follow completion, and each name shows that a reply was matched to its own
// request.
TEST_F(NetworkManagerTest, TwoSendsInOneFrameEachGetTheirOwnReplyInCompletionOrder) {
    engine::HttpRequest& a = Send(std::make_shared<actPlayerRegisterRequest>());
    engine::HttpRequest& b = Send(std::make_shared<actPlayerLoginRequest>(std::nullopt, std::nullopt));
    Reply(b, R"({"status":0,"data":{"access_token":"t"}})");
    Step();
    Reply(a, RegisterReply);
    Step();
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{Lower("actPlayerLogin_NOTIFICATION"),
                                                           Lower("actPlayerRegister_NOTIFICATION")}));
}

TEST_F(NetworkManagerTest, RefusedAddressIsReportedOnTheFrameLoop) {
    engine::Config::Instance().Set("server.baseUrl", "http://game.example.com");
    manager->SetHttpClient(nullptr);  // the real client refuses plain http off loopback at once
    // SendRequest is called directly because Send expects the fake client to receive the request,
    // and the fake has just been taken out.
    manager->SendRequest(std::make_shared<actPlayerRegisterRequest>());
    EXPECT_TRUE(recorder->posted.empty()) << "not inside the sender's call";
    Step();
    ASSERT_EQ(recorder->posted.size(), 1u);
    EXPECT_EQ(recorder->posted[0].exception->errorType, NetworkErrorType::NoConnection);
}

TEST_F(NetworkManagerTest, BadCipherSettingIsANoConnectionNotACrash) {
    // Five bytes instead of sixteen, so no cipher can be made. The manager already exists, so the
    // failure comes up while sending, before the client is involved.
    engine::Config::Instance().Set("cipher.key", "short");
    // Send cannot be used: it would read the last element of a list that stays empty.
    manager->SendRequest(std::make_shared<actPlayerRegisterRequest>());
    Step();
    EXPECT_TRUE(http.sent.empty());
    ASSERT_EQ(recorder->posted.size(), 1u);
    EXPECT_EQ(recorder->posted[0].exception->errorType, NetworkErrorType::NoConnection);
}

TEST_F(NetworkManagerTest, InstanceSurvivesSceneLoadsAndItsDestructionAbortsItsRequests) {
    E().scenes().RegisterScene("Other", [](engine::Scene&) {});
    ASSERT_TRUE(E().scenes().LoadScene("Other"));
    Step();
    // The recorder survives the load as well, through DontDestroyOnLoad, so the empty list checked
    // further down still means that nothing was posted.
    EXPECT_EQ(NetworkManager::Instance(), manager);

    engine::HttpRequest& wire = Send(std::make_shared<actPlayerRegisterRequest>());
    // From here on manager must not be used. The test goes on with the wire request and the fake
    // client, which do not belong to the destroyed object.
    engine::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(http.aborted, 1);
    EXPECT_TRUE(wire.IsDone());
    Step(2);
    EXPECT_TRUE(recorder->posted.empty()) << "a stopped send posts nothing";

    NetworkManager* fresh = NetworkManager::Instance();
    ASSERT_NE(fresh, nullptr);
    // The new instance must start without a request, so nothing of the destroyed one's state
    // carries over.
    EXPECT_FALSE(fresh->lastRequest());
}

}  // namespace
}  // namespace hexfeast
