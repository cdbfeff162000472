#pragma once
#include <optional>
#include <string>

namespace engine {

/// What a WAV file's header says: RIFF/WAVE with a "fmt " chunk before its "data" chunk; other
/// chunks are skipped. PCM, float and IMA ADPCM samples (the browser's clips) are taken, the length
/// exact to a sample (for ADPCM from its "fact" chunk; without one, to a whole block). A data chunk
/// that claims more bytes than the file holds (a writer that never patched the size) counts
/// what is there.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    double seconds = 0;

    /// Reads only the header of the file at `path`; nothing when it is missing or damaged.
    static std::optional<WavInfo> Read(const std::string& path);
};

}  // namespace engine
