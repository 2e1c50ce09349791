// bench-deps: net_protocol
// The protocol envelope: writing and encrypting a 2 KB request body, and decrypting and reading
// an 8 KB reply up to its record, beside raw AES-128-CBC of the same sizes.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <string>

#include "net/CipherUtil.h"
#include "net/EnvelopeDecoder.h"
#include "net/ProtocolJson.h"
#include "net/retPlayerAchievement.h"
#include "net/retPlayerFriend.h"

namespace {

using namespace hexfeast;

// Built on the first call and shared from then on, so creating the cipher is not repeated per
// iteration. Key and IV match those in RawAes, which keeps the two comparable.
const CipherUtil& Cipher() {
    static const CipherUtil cipher = *CipherUtil::Create("hexfeast-bench-k", "hexfeast-bench-i");
    return cipher;
}

// A friend-list request whose JSON body is about 2 KB.
retPlayerFriendRequest Request2KB() {
    std::vector<std::string> ids;
    std::size_t size = 0;
    while (size < 2048 - 40) {
        ids.push_back("fb-" + std::to_string(100000000000 + ids.size()));
        // An id has 15 characters, and two quotes and a comma make 18. The loop ends at 112 ids,
        // when the sum reaches 2016 and passes the limit of 2008.
        size += ids.back().size() + 3;
    }
    return retPlayerFriendRequest(std::string("access-token-0123456789"), ids);
}

// An achievement-list reply envelope of about 8 KB.
std::string Reply8KB() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    nlohmann::ordered_json envelope;
    // The whole list is written out again on each pass to measure it, which is slow but happens
    // before the timed loops. The last entry may carry it past the 8152 limit.
    for (int i = 0; ProtocolJson::Write(list).size() < 8192 - 40; ++i) {
        list.push_back({{"progressId", "pg-" + std::to_string(i)},
                        {"achievementId", "ach_" + std::to_string(i)},
                        {"reward", {{{"res_type", 2}, {"res_qty", 5 + i}}}},
                        {"objectiveType", 3},
                        {"start_date", "2024-01-01 00:00:00"},
                        {"progress", i},
                        {"complete", i % 2 == 0},
                        {"accept", false},
                        {"require_qty", 10}});
    }
    envelope["status"] = 0;
    envelope["data"] = {{"achievement", list}};
    return ProtocolJson::Write(envelope);
}

// Runs one direction of the cipher with a new context per call, so the baseline includes context
// set-up and the output allocation.
std::string RawAes(bool encrypt, const std::string& data) {
    const auto* key = reinterpret_cast<const unsigned char*>("hexfeast-bench-k");
    const auto* iv = reinterpret_cast<const unsigned char*>("hexfeast-bench-i");
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key, iv, encrypt ? 1 : 0);
    // Padding adds between 1 and 16 bytes on encryption, so one spare block is enough in either
    // direction.
    std::string out(data.size() + 16, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int n = 0, tail = 0;
    EVP_CipherUpdate(ctx, dst, &n, reinterpret_cast<const unsigned char*>(data.data()),
                     static_cast<int>(data.size()));
    EVP_CipherFinal_ex(ctx, dst + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    // Cuts the buffer to what was written. Encrypting 100 bytes gives 96 from the update and 16
    // from the final call, 112 in all; decrypting those gives 96 and then 4.
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

// Turning the request into JSON is repeated inside the loop because it is part of the measured
// cost; building the request is not.
void BM_EncodeRequest2KB(benchmark::State& state) {
    const retPlayerFriendRequest request = Request2KB();
    const std::size_t bytes = request.toJsonText().size();
    for (auto _ : state) {
        std::string body = Cipher().Encrypt(request.toJsonText());
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeRequest2KB);

void BM_RawAesEncrypt2KB(benchmark::State& state) {
    const std::string plain = Request2KB().toJsonText();
    for (auto _ : state) {
        std::string out = RawAes(true, plain);
        benchmark::DoNotOptimize(out);
    }
    // Counts plain bytes, as the encode benchmark does, so the two throughput figures can be set
    // side by side.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
}
BENCHMARK(BM_RawAesEncrypt2KB);

// The reply is built and encrypted once beforehand, so an iteration covers only decryption,
// parsing and making the record.
void BM_DecodeReply8KB(benchmark::State& state) {
    const std::string json = Reply8KB();
    const std::string body = Cipher().Encrypt(json);
    for (auto _ : state) {
        DecodedEnvelope decoded = EnvelopeDecoder::Decode(Cipher(), "retPlayerAchievement", body);
        if (!decoded.ok()) state.SkipWithError(decoded.detail.c_str());
        benchmark::DoNotOptimize(decoded.reply);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
    state.counters["json_bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_DecodeReply8KB);

void BM_RawAesDecrypt8KB(benchmark::State& state) {
    const std::string json = Reply8KB();
    // Encrypted by RawAes itself, so the baseline does not depend on the body format CipherUtil
    // produces.
    const std::string cipherText = RawAes(true, json);
    for (auto _ : state) {
        std::string out = RawAes(false, cipherText);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_RawAesDecrypt8KB);

}  // namespace
