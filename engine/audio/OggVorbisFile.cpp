/*
 * Decodes a whole Ogg Vorbis file held in memory to interleaved 16-bit samples, or gives a reason
 * and no samples at all. Decode reads the file and passes its bytes to DecodeBytes, which lets
 * vorbisfile pull them through callbacks over a MemorySource, runs DecodeAll, and then searches
 * the raw bytes for the end-of-stream mark. The source must outlive the open vorbisfile handle,
 * since the callbacks work through a pointer to it.
 */
#include "engine/audio/OggVorbisFile.h"

#include <SDL_endian.h>
#include <ogg/ogg.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {

namespace {

// The file is read whole first, so vorbisfile reads (and seeks, to find the length) in memory.
struct MemorySource {
    const uint8_t* data;
    size_t size;
    // Read position, kept between 0 and size inclusive, so the subtraction in ReadBytes cannot
    // wrap.
    size_t at = 0;
};

// Follows fread: only whole items are copied, and their number is returned. With 10 bytes left,
// size 4 and count 5, two items (8 bytes) are copied and the position moves by 8.
size_t ReadBytes(void* out, size_t size, size_t count, void* source) {
    auto* s = static_cast<MemorySource*>(source);
    if (size == 0) return 0;
    const size_t items = std::min(count, (s->size - s->at) / size);
    std::memcpy(out, s->data + s->at, items * size);
    s->at += items * size;
    return items;
}

// Follows fseek: 0 on success, otherwise -1 with the position unchanged. Offset -100 from the end
// of 1000 bytes gives 900; the end itself is a valid target, which vorbisfile needs to measure the
// stream.
int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemorySource*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(s->at);
    else if (whence == SEEK_END)
        base = static_cast<ogg_int64_t>(s->size);
    else if (whence != SEEK_SET)
        return -1;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(s->size)) return -1;
    s->at = static_cast<size_t>(target);
    return 0;
}

long TellBytes(void* source) {
    return static_cast<long>(static_cast<MemorySource*>(source)->at);
}

// Whether the last whole page in the data closes its stream. A page is at most 65,307 bytes,
// so the tail holds it; libogg's page checksums keep stray "OggS" bytes from counting.
bool EndsWithEndOfStream(const uint8_t* data, size_t size) {
    // Two pages' worth, because the tail may begin inside a page: a cut page and a whole last one
    // take less than 130,614 bytes of these 131,072.
    const size_t tail = std::min<size_t>(size, 2 * 65536);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(tail));
    bool eos = false;
    if (buffer) {
        std::memcpy(buffer, data + size - tail, tail);
        ogg_sync_wrote(&sync, static_cast<long>(tail));
        ogg_page page;
        int result;
        while ((result = ogg_sync_pageout(&sync, &page)) != 0) {
            // A negative result means bytes were skipped to find the next page, so the loop goes
            // on. Each page overwrites the flag, leaving the answer of the last one.
            if (result > 0) eos = ogg_page_eos(&page) != 0;
        }
    }
    ogg_sync_clear(&sync);
    return eos;
}

const char* OpenFailure(int code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "not an Ogg Vorbis stream";
        case OV_EVERSION:
            return "an unsupported Vorbis version";
        case OV_EBADHEADER:
            return "a damaged Vorbis header";
        case OV_EREAD:
            return "unreadable";
        default:
            return "not a readable Ogg Vorbis stream";
    }
}

bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

// Decodes an opened stream to its end into `pcm`.
bool DecodeAll(OggVorbis_File& file, OggVorbisPcm& pcm, std::string* error) {
    const vorbis_info* first = ov_info(&file, -1);
    if (!first || first->channels <= 0 || first->rate <= 0) return Fail(error, "no audio in the stream");
    pcm.channels = first->channels;
    pcm.rate = static_cast<int>(first->rate);
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    // The total counts frames across all links, so 44,100 stereo frames reserve 88,200 samples.
    if (total > 0) pcm.samples.reserve(static_cast<size_t>(total) * pcm.channels);
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    char chunk[16384];
    int link = 0;
    for (;;) {
        const long got = ov_read(&file, chunk, sizeof(chunk), bigEndian, 2, 1, &link);
        if (got == 0) {
            // vorbisfile can pass over part of a stream without an error (the first link of a
            // chain that is a single page, say); the pages' positions tell the real length.
            if (total >= 0 && pcm.frames() != total) return Fail(error, "decoded short of its length");
            return true;
        }
        if (got < 0)
            return Fail(error, got == OV_HOLE ? "damaged data (a gap in the stream)" : "damaged data");
        // A later link of a chain can have its own format, but the result holds just one rate and
        // channel count.
        const vorbis_info* info = ov_info(&file, link);
        if (!info || info->channels != pcm.channels || info->rate != pcm.rate)
            return Fail(error, "its channel count or rate changes part-way");
        const auto* samples = reinterpret_cast<const int16_t*>(chunk);
        pcm.samples.insert(pcm.samples.end(), samples, samples + got / 2);
    }
}

}  // namespace

std::optional<OggVorbisPcm> OggVorbisFile::DecodeBytes(const uint8_t* data, size_t size, std::string* error) {
    if (!data || size == 0) {
        Fail(error, "empty");
        return std::nullopt;
    }
    MemorySource source{data, size};
    OggVorbis_File file;
    const ov_callbacks callbacks{&ReadBytes, &SeekBytes, nullptr, &TellBytes};
    // On failure vorbisfile has already released what it opened.
    const int opened = ov_open_callbacks(&source, &file, nullptr, 0, callbacks);
    if (opened < 0) {
        Fail(error, OpenFailure(opened));
        return std::nullopt;
    }
    OggVorbisPcm pcm;
    bool ok = DecodeAll(file, pcm, error);
    // Needed once the open has succeeded, whether or not decoding did.
    ov_clear(&file);
    if (ok && !EndsWithEndOfStream(data, size)) ok = Fail(error, "cut short (the stream does not end)");
    if (!ok) return std::nullopt;
    return pcm;
}

std::optional<OggVorbisPcm> OggVorbisFile::Decode(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot be opened");
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // is refused in DecodeBytes.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail(error, "unreadable");
        return std::nullopt;
    }
    return DecodeBytes(bytes.data(), bytes.size(), error);
}

}  // namespace engine
