// quellmoor_web_packs SOURCE_ROOT WEB_DATA OUTPUT_FOLDER PACK...
//   PACK: --pack NAME [--scenes SCENE,SCENE] [--folder DATA_FOLDER]... [FILE...]
// Splits the browser's data folder WEB_DATA into packs the page fetches one by one, each the files a few
// scenes need, derived from what the sources and content files of those scenes name:
// - a pack's FILEs (source and content files, relative to SOURCE_ROOT) give it the packed picture of
//   every emoji they write and the clip of every clip reference of its content files (content/*.json);
//   its --folder gives it every file of that folder of WEB_DATA;
// - the first pack is the one the page starts with: what it names, and every file no other pack claims
//   (the content files, fonts, effects...). What it holds no other pack holds again; a picture or a clip
//   that two later packs name is in each of them, so that each is whole.
// Writes OUTPUT_FOLDER/<name>.<hash of its bytes>.pack and OUTPUT_FOLDER/packs.json (in the order given:
// name, file, bytes, files, scenes). A pack is a 4-byte little-endian length, that many bytes of JSON
// ({"files": [[path, size], ...]}, paths relative to the data folder) and the files' bytes in that order.
// Fails, naming the file, when a file cannot be read or written or a content file is malformed.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/sdl/FontLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "engine/resource/ContentRules.hpp"
#include "engine/resource/StableHash.hpp"
#include "web/EmojiText.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kEffectsFile = "content/effects.json";

struct Pack {
    std::string name;
    std::vector<std::string> scenes;
    std::vector<std::string> folders;
    std::vector<std::string> sources;
    std::set<std::string> emoji;
    std::set<std::string> clips;  ///< clip references
    std::set<std::string> files;  ///< relative to the data folder
};

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start) parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

std::vector<Pack> ReadPacks(int argc, char** argv) {
    std::vector<Pack> packs;
    for (int i = 4; i < argc; ++i) {
        const std::string word = argv[i];
        const bool hasValue = i + 1 < argc;
        if (word == "--pack" && hasValue) {
            packs.emplace_back();
            packs.back().name = argv[++i];
        } else if (packs.empty()) {
            throw std::runtime_error("the first argument after the folders must be --pack NAME");
        } else if (word == "--scenes" && hasValue) {
            packs.back().scenes = SplitCommas(argv[++i]);
        } else if (word == "--folder" && hasValue) {
            packs.back().folders.push_back(argv[++i]);
        } else {
            packs.back().sources.push_back(word);
        }
    }
    if (packs.empty()) throw std::runtime_error("no pack was named");
    return packs;
}

/// What the pack's files name: emoji in every file, clip references in its content files.
void ReadSources(const fs::path& sourceRoot, Pack& pack) {
    const engine::Resources sources(sourceRoot.string());
    for (const std::string& file : pack.sources) {
        std::string text;
        if (!web::ReadWhole((sourceRoot / file).string(), text)) throw std::runtime_error("cannot read " + file);
        web::CollectEmoji(text, pack.emoji);
        if (file.starts_with("content/") && file.ends_with(".json"))
            for (const auto& reference : engine::ClipReferences(engine::ContentFile::Load(sources, file), kEffectsFile))
                pack.clips.insert(reference.text);
    }
}

std::map<std::string, std::string> ReadClipManifest(const fs::path& data) {
    std::string text;
    if (!web::ReadWhole((data / "clips/manifest.json").string(), text))
        throw std::runtime_error("cannot read " + (data / "clips/manifest.json").string());
    return nlohmann::json::parse(text).get<std::map<std::string, std::string>>();
}

std::vector<std::string> FilesUnder(const fs::path& data, const std::string& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(data / folder)) throw std::runtime_error("the data folder has no " + folder);
    for (const auto& entry : fs::recursive_directory_iterator(data / folder))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), data).generic_string());
    return files;
}

/// The data files `pack` needs beyond what `first` (the first pack) holds.
void Claim(const fs::path& data, const std::map<std::string, std::string>& clipFiles, const Pack* first, Pack& pack) {
    for (const std::string& grapheme : pack.emoji) {
        if (first && first->emoji.count(grapheme)) continue;
        const std::string file = "fonts/emoji/" + engine::sdl::FontLibrary::PackedName(grapheme) + ".png";
        if (fs::exists(data / file)) pack.files.insert(file);  // what the font lacks was not drawn
    }
    for (const std::string& clip : pack.clips) {
        if (first && first->clips.count(clip)) continue;
        const auto file = clipFiles.find(clip);
        if (file == clipFiles.end()) throw std::runtime_error("the clip manifest has no clip for \"" + clip + "\"");
        pack.files.insert(file->second);
    }
    for (const std::string& folder : pack.folders)
        for (const std::string& file : FilesUnder(data, folder)) pack.files.insert(file);
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

/// Writes the pack; answers its entry of packs.json.
nlohmann::json WritePack(const fs::path& data, const fs::path& output, const Pack& pack) {
    nlohmann::json index = nlohmann::json::array();
    std::string contents;
    for (const std::string& file : pack.files) {
        std::string bytes;
        if (!web::ReadWhole((data / file).string(), bytes)) throw std::runtime_error("cannot read " + file);
        index.push_back({file, bytes.size()});
        contents += bytes;
    }
    const std::string header = nlohmann::json{{"files", index}}.dump();
    const auto length = static_cast<std::uint32_t>(header.size());
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((length >> shift) & 0xff);
    bytes += header;
    bytes += contents;
    const std::string name = pack.name + "." + engine::StableHash(bytes) + ".pack";
    WriteFile(output / name, bytes);
    return {{"name", pack.name}, {"file", name}, {"bytes", bytes.size()}, {"files", pack.files.size()},
            {"scenes", pack.scenes}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: quellmoor_web_packs SOURCE_ROOT WEB_DATA OUTPUT_FOLDER --pack NAME [--scenes A,B] "
                             "[--folder FOLDER]... [FILE...]...\n");
        return 2;
    }
    const fs::path sourceRoot = argv[1];
    const fs::path data = argv[2];
    const fs::path output = argv[3];
    try {
        std::vector<Pack> packs = ReadPacks(argc, argv);
        for (Pack& pack : packs) ReadSources(sourceRoot, pack);
        const auto clipFiles = ReadClipManifest(data);
        Pack& first = packs.front();
        Claim(data, clipFiles, nullptr, first);
        std::set<std::string> claimed;
        for (std::size_t i = 1; i < packs.size(); ++i) {
            Claim(data, clipFiles, &first, packs[i]);
            claimed.insert(packs[i].files.begin(), packs[i].files.end());
        }
        for (const std::string& file : FilesUnder(data, "."))
            if (!claimed.count(file)) first.files.insert(file);

        std::error_code failure;
        fs::remove_all(output, failure);
        fs::create_directories(output, failure);
        if (failure) throw std::runtime_error("cannot make " + output.string() + " (" + failure.message() + ")");
        nlohmann::json list = nlohmann::json::array();
        for (const Pack& pack : packs) list.push_back(WritePack(data, output, pack));
        WriteFile(output / "packs.json", list.dump(1) + "\n");
        for (const auto& entry : list)
            std::printf("quellmoor_web_packs: %-8s %4d files %9d bytes\n", entry["name"].get<std::string>().c_str(),
                        entry["files"].get<int>(), entry["bytes"].get<int>());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quellmoor_web_packs: %s\n", error.what());
        return 1;
    }
    return 0;
}
