/*
 * Works out a WAV file's format and length by walking its chunks from header to header, without
 * loading the samples. Read checks the RIFF/WAVE mark, keeps what the format and fact chunks say,
 * and returns at the first data chunk, whose size gives the length. A file that ends before one
 * yields nothing. The small helpers turn little-endian bytes into numbers and catch short reads.
 */
#include "engine/audio/WavInfo.hpp"

#include <array>
#include <cstdint>
#include <fstream>

namespace engine {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kImaAdpcm = 0x11;
constexpr std::uint16_t kExtensible = 0xFFFE;

std::uint32_t Le32(const unsigned char* bytes) {
    // The top byte is widened to unsigned before its shift, since a value of 128 or more would not
    // fit a signed int. Bytes 44 AC 00 00 give 0xAC44, or 44100.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}
std::uint16_t Le16(const unsigned char* bytes) { return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)); }

bool ReadBytes(std::ifstream& in, unsigned char* bytes, std::size_t count) {
    in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

}  // namespace

std::optional<WavInfo> WavInfo::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);

    std::array<unsigned char, 12> riff{};
    if (!ReadBytes(in, riff.data(), riff.size())) return std::nullopt;
    if (std::string(riff.begin(), riff.begin() + 4) != "RIFF" || std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return std::nullopt;

    std::optional<WavInfo> info;
    int blockAlign = 0;
    std::uint64_t framesPerBlock = 1;
    std::optional<std::uint64_t> factFrames;
    for (std::uint64_t at = riff.size(); at + 8 <= fileSize;) {
        std::array<unsigned char, 8> chunk{};
        in.seekg(static_cast<std::streamoff>(at));
        if (!ReadBytes(in, chunk.data(), chunk.size())) return std::nullopt;
        const std::string id(chunk.begin(), chunk.begin() + 4);
        const std::uint64_t size = Le32(chunk.data() + 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !ReadBytes(in, fmt.data(), fmt.size())) return std::nullopt;
            const std::uint16_t format = Le16(fmt.data());
            if (format != kPcm && format != kFloat && format != kExtensible && format != kImaAdpcm) return std::nullopt;
            info = WavInfo{Le16(fmt.data() + 2), static_cast<int>(Le32(fmt.data() + 4)), Le16(fmt.data() + 14), 0};
            blockAlign = Le16(fmt.data() + 12);
            framesPerBlock = 1;
            if (format == kImaAdpcm) {  // the extension after the 16 bytes gives the frames of a block
                std::array<unsigned char, 4> extension{};
                if (size < fmt.size() + extension.size() || !ReadBytes(in, extension.data(), extension.size()))
                    return std::nullopt;
                framesPerBlock = Le16(extension.data() + 2);
            }
            // blockAlign divides the data size and sampleRate the frame count, so zeros are
            // refused here; a rate too large for an int turns negative and is refused too.
            if (info->channels == 0 || info->sampleRate <= 0 || blockAlign == 0 || framesPerBlock == 0)
                return std::nullopt;
        } else if (id == "fact" && size >= 4) {  // compressed samples: the exact count of frames
            std::array<unsigned char, 4> frames{};
            if (!ReadBytes(in, frames.data(), frames.size())) return std::nullopt;
            factFrames = Le32(frames.data());
        } else if (id == "data") {
            if (!info) return std::nullopt;
            const std::uint64_t available = fileSize - (at + 8);
            const std::uint64_t bytes = size < available ? size : available;
            // Counts whole blocks only: 2560 ADPCM bytes in blocks of 256 with 505 frames each
            // make 5050 frames, which a fact count of 5000 then cuts to 5000.
            std::uint64_t frames = bytes / static_cast<std::uint64_t>(blockAlign) * framesPerBlock;
            // The last block of ADPCM is padded: the fact chunk says where the sound ends.
            if (framesPerBlock > 1 && factFrames && *factFrames < frames) frames = *factFrames;
            info->seconds = static_cast<double>(frames) / info->sampleRate;
            return info;
        }
        // A chunk of 5 bytes moves `at` by 8 + 5 + 1 = 14. The sum is 64 bits wide, so a huge
        // claimed size ends the loop instead of wrapping round.
        at += 8 + size + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

}  // namespace engine
