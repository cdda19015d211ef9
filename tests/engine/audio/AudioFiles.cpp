#include "AudioFiles.h"

#include <fstream>

namespace test {
namespace {

void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void PutText(Bytes& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
}

// Vorbis packs fields least significant bit first.
class BitWriter {
public:
    void Put(uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) {
            if (used_ == 0) bytes_.push_back(0);
            if ((value >> i) & 1u) bytes_.back() |= static_cast<uint8_t>(1u << used_);
            used_ = (used_ + 1) % 8;
        }
    }
    Bytes Take() { return std::move(bytes_); }

private:
    Bytes bytes_;
    int used_ = 0;
};

Bytes VorbisHeaderStart(uint8_t type) {
    Bytes b{type};
    PutText(b, "vorbis");
    return b;
}

Bytes IdentificationHeader(int channels, int frequency) {
    Bytes b = VorbisHeaderStart(1);
    Put32(b, 0);  // version
    b.push_back(static_cast<uint8_t>(channels));
    Put32(b, static_cast<uint32_t>(frequency));
    Put32(b, 0);        // maximum bitrate
    Put32(b, 0);        // nominal bitrate
    Put32(b, 0);        // minimum bitrate
    b.push_back(0x88);  // both block sizes 2^8
    b.push_back(1);     // framing
    return b;
}

Bytes CommentHeader() {
    Bytes b = VorbisHeaderStart(3);
    const std::string vendor = "starlance test";
    Put32(b, static_cast<uint32_t>(vendor.size()));
    PutText(b, vendor);
    Put32(b, 0);  // no user comments
    b.push_back(1);
    return b;
}

Bytes SetupHeader() {
    BitWriter w;
    w.Put(0, 8);  // one codebook:
    w.Put(0x564342, 24);
    w.Put(1, 16);  // dimensions
    w.Put(2, 24);  // entries
    w.Put(0, 1);   // not ordered
    w.Put(0, 1);   // not sparse
    w.Put(0, 5);   // entry 0: length 1
    w.Put(0, 5);   // entry 1: length 1
    w.Put(0, 4);   // no value lookup
    w.Put(0, 6);   // one time-domain placeholder
    w.Put(0, 16);
    w.Put(0, 6);   // one floor:
    w.Put(1, 16);  // type 1
    w.Put(0, 5);   // no partitions
    w.Put(0, 2);   // multiplier 1
    w.Put(8, 4);   // range bits
    w.Put(0, 6);   // one residue:
    w.Put(0, 16);  // type 0
    w.Put(0, 24);  // begin
    w.Put(0, 24);  // end: nothing to decode
    w.Put(0, 24);  // partition size 1
    w.Put(0, 6);   // one classification
    w.Put(0, 8);   // class book 0
    w.Put(0, 3);   // cascade: no books
    w.Put(0, 1);
    w.Put(0, 6);   // one mapping:
    w.Put(0, 16);  // type 0
    w.Put(0, 1);   // one submap
    w.Put(0, 1);   // no coupling
    w.Put(0, 2);   // reserved
    w.Put(0, 8);   // submap: time (unused)
    w.Put(0, 8);   // floor 0
    w.Put(0, 8);   // residue 0
    w.Put(0, 6);   // one mode:
    w.Put(0, 1);   // short blocks
    w.Put(0, 16);  // window type
    w.Put(0, 16);  // transform type
    w.Put(0, 8);   // mapping 0
    w.Put(1, 1);   // framing
    Bytes b = VorbisHeaderStart(5);
    const Bytes bits = w.Take();
    b.insert(b.end(), bits.begin(), bits.end());
    return b;
}

// An audio packet whose every channel has no floor: the block is silence.
Bytes SilentAudioPacket(int channels) {
    BitWriter w;
    w.Put(0, 1);                                     // audio packet; the single mode needs no mode bits
    for (int c = 0; c < channels; ++c) w.Put(0, 1);  // floor unused
    return w.Take();
}

uint32_t OggCrc(const Bytes& page) {
    uint32_t crc = 0;
    for (uint8_t byte : page) {
        crc ^= static_cast<uint32_t>(byte) << 24;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

void AppendPage(Bytes& out, const std::vector<Bytes>& packets, uint8_t flags, uint64_t granule,
                uint32_t sequence) {
    Bytes page;
    PutText(page, "OggS");
    page.push_back(0);  // stream structure version
    page.push_back(flags);
    Put32(page, static_cast<uint32_t>(granule));
    Put32(page, static_cast<uint32_t>(granule >> 32));
    Put32(page, 0x5EED);  // serial number
    Put32(page, sequence);
    Put32(page, 0);  // checksum, filled in below
    Bytes lacing;
    for (const Bytes& p : packets) {
        size_t left = p.size();
        while (left >= 255) {
            lacing.push_back(255);
            left -= 255;
        }
        lacing.push_back(static_cast<uint8_t>(left));
    }
    page.push_back(static_cast<uint8_t>(lacing.size()));
    page.insert(page.end(), lacing.begin(), lacing.end());
    for (const Bytes& p : packets) page.insert(page.end(), p.begin(), p.end());
    const uint32_t crc = OggCrc(page);
    for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<uint8_t>(crc >> (8 * i));
    out.insert(out.end(), page.begin(), page.end());
}

}  // namespace

Bytes MakeWav(WavFormat format, int channels, int frequency, int bitsPerSample, const Bytes& data) {
    const int blockAlign = channels * bitsPerSample / 8;
    Bytes b;
    PutText(b, "RIFF");
    Put32(b, static_cast<uint32_t>(4 + 8 + 16 + 8 + data.size()));
    PutText(b, "WAVE");
    PutText(b, "fmt ");
    Put32(b, 16);
    Put16(b, static_cast<uint16_t>(format));
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(frequency));
    Put32(b, static_cast<uint32_t>(frequency * blockAlign));
    Put16(b, static_cast<uint32_t>(blockAlign));
    Put16(b, static_cast<uint32_t>(bitsPerSample));
    PutText(b, "data");
    Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

Bytes Pcm16(const std::vector<int16_t>& samples) {
    Bytes b;
    for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
    return b;
}

Bytes MakeSilentOggVorbis(int channels, int frequency, int blocks) {
    Bytes out;
    AppendPage(out, {IdentificationHeader(channels, frequency)}, 0x02, 0, 0);
    AppendPage(out, {CommentHeader(), SetupHeader()}, 0x00, 0, 1);
    const std::vector<Bytes> audio(static_cast<size_t>(blocks), SilentAudioPacket(channels));
    AppendPage(out, audio, 0x04, static_cast<uint64_t>(blocks - 1) * 128, 2);
    return out;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test
