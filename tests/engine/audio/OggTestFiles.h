/*
 * Synthesises sine tones and encodes them in memory, then writes the bytes to the test folder.
 * Samples pass through the Vorbis analysis state as blocks, then packets, and the Ogg stream
 * gathers those into pages appended to one byte vector. Encoding is separate from writing, so a
 * test can damage the bytes before they reach disk.
 */
#pragma once
// Ogg Vorbis files made by the tests themselves with libvorbisenc, so no outside encoder is needed.
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "AudioTestFiles.h"

namespace audiotest {

// A sine tone per channel: channel c at `hertz` * (c + 1) with amplitude `level` / (c + 1), so
// the channels can be told apart after decoding.
struct Tone {
    int rate = 22050;
    int channels = 1;
    double seconds = 0.5;
    double hertz = 441.0;
    float level = 0.5f;
    int packetsPerPage = 0;  // 0: pages as libogg fills them (about 4 KB); small values give many pages
};

// Copies header and body at once, because a page only points into the stream's own buffers, which
// later stream calls reuse.
inline void AppendPage(std::vector<uint8_t>& bytes, const ogg_page& page) {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
}

// Gives an empty vector when the encoder refuses the rate or channel count.
inline std::vector<uint8_t> EncodeOgg(const Tone& tone, int serial = 1) {
    std::vector<uint8_t> bytes;
    auto put = [&](const ogg_page& page) { AppendPage(bytes, page); };
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, tone.channels, tone.rate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        return bytes;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    // A decoder needs these three packets before any sound. The flush after them closes their
    // page, so audio starts on a new one.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) put(page);

    const long frames = std::lround(tone.seconds * tone.rate);
    const double pi = std::acos(-1.0);
    long written = 0;
    bool allWritten = false;
    bool ended = false;
    int packets = 0;
    while (!ended) {
        // At the defaults, 11025 frames go in as ten runs of 1024 and one of 785; the next run is
        // 0 and ends the input.
        const long run = std::min<long>(1024, frames - written);
        if (run > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(run));
            for (int c = 0; c < tone.channels; ++c) {
                for (long i = 0; i < run; ++i) {
                    const double t = static_cast<double>(written + i) / tone.rate;
                    buffer[c][i] = static_cast<float>(tone.level / (c + 1) *
                                                      std::sin(2 * pi * tone.hertz * (c + 1) * t));
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(run));
            written += run;
        } else {
            // Writing zero frames makes libvorbis release its buffered tail and mark the last
            // packet as end of stream.
            vorbis_analysis_wrote(&dsp, 0);  // the end of the sound
            allWritten = true;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                // Only audio packets count here: with 4, a page is forced out after the 4th, the
                // 8th and so on.
                if (tone.packetsPerPage > 0 && ++packets % tone.packetsPerPage == 0) {
                    while (ogg_stream_flush(&stream, &page) != 0) put(page);
                }
                while (ogg_stream_pageout(&stream, &page) != 0) put(page);
            }
        }
        // Pageout holds back a page that is not yet full, so without this flush the last packets
        // would be missing.
        if (allWritten) {
            while (ogg_stream_flush(&stream, &page) != 0) put(page);
            ended = true;
        }
    }
    // Torn down in reverse order of set-up, since the block refers to the analysis state and that
    // to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

// Replaces an existing file of that name; the stream closes on return, so the caller can read the
// path straight away.
inline std::string WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = (Folder() / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

inline std::string WriteOgg(const std::string& name, const Tone& tone) {
    return WriteBytes(name, EncodeOgg(tone));
}

}  // namespace audiotest
