// Ogg Vorbis writer over libvorbisenc. The stream serial is fixed by the
// caller and no comment carries a date, so a rebuild writes the same bytes.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "audio.h"

namespace {

// Moves pages from the stream into the file. With flush, ogg_stream_flush also emits a partly
// filled page; without it, only full pages go out. It returns false at the first short write.
bool writePages(FILE *f, ogg_stream_state &os, bool flush) {
    ogg_page og;
    while (flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
        if (fwrite(og.header, 1, og.header_len, f) != static_cast<size_t>(og.header_len)) return false;
        if (fwrite(og.body, 1, og.body_len, f) != static_cast<size_t>(og.body_len)) return false;
    }
    return true;
}

}  // namespace

// Samples are interleaved by channel. Output goes to path plus ".part" and is renamed only on
// success, so a failed write never leaves a partial file at path.
bool writeOgg(const std::string &path, const std::vector<float> &samples, int channels, int sr, float quality,
              int serial) {
    // A bare file name has no folder to make; create_directories("") throws.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    const std::string tmp = path + ".part";
    FILE *f = fopen(tmp.c_str(), "wb");
    if (!f) return false;

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, sr, quality) != 0) {
        fclose(f);
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", std::filesystem::path(path).filename().string().c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    ogg_packet hdr, hdrComm, hdrCode;
    vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComm, &hdrCode);
    ogg_stream_packetin(&os, &hdr);
    ogg_stream_packetin(&os, &hdrComm);
    ogg_stream_packetin(&os, &hdrCode);
    // The headers are flushed onto their own pages, so the audio packets start on a fresh page.
    bool ok = writePages(f, os, true);

    // Encodes each finished block and writes whatever full pages result. Encoding continues after
    // a failed write, and ok keeps the failure.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                ok = writePages(f, os, false) && ok;
            }
        }
    };
    // A trailing partial frame is dropped. Input goes in 4096-frame chunks; 10000 frames go in as
    // 4096, 4096 and 1808.
    const long frames = static_cast<long>(samples.size()) / channels;
    const long chunk = 4096;
    for (long pos = 0; pos < frames; pos += chunk) {
        long n = std::min(chunk, frames - pos);
        float **buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (long i = 0; i < n; i++)
            for (int c = 0; c < channels; c++) buf[c][i] = samples[(pos + i) * channels + c];
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Zero frames marks the end of input, so the last blocks and the end of stream come out.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    ok = ok && writePages(f, os, true);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Buffered bytes may fail to write at close, so that result counts too.
    ok = (fclose(f) == 0) && ok;
    if (!ok) {
        std::remove(tmp.c_str());
        return false;
    }
    std::error_code ec;
    // The error_code overload reports failure instead of throwing.
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}
