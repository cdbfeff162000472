/*
 * Turns the content file into the list of people the scene draws from. Load runs the content rules
 * first and then hands the file to Read, which compares each record with those already read. The
 * first repeat throws, so no partial list is returned.
 */
#include "games/game16/Game16Content.hpp"

#include <algorithm>

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

namespace {
/// The 1-based place of the earlier TV whose `field` equals `value`, or 0.
template <class Field>
std::size_t Earlier(const std::vector<Game16Content::Televisao>& tvs, Field field, const std::string& value) {
    // Counting from 1 leaves 0 free for "none", which the callers test as false: a match at index
    // 2 gives 3.
    const auto found = std::find_if(tvs.begin(), tvs.end(), [&](const auto& tv) { return tv.*field == value; });
    return found == tvs.end() ? 0 : static_cast<std::size_t>(found - tvs.begin()) + 1;
}
}  // namespace

Game16Content Game16Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game16Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game16Content Game16Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game16Content content;
    for (const auto& record : file.Records("Televisoes")) {
        Televisao tv;
        tv.palavra = record.String("palavra");
        tv.figura = record.String("figura");
        tv.imagemCorreta = record.String("imagemCorreta");
        // Tested before push_back, so a TV is not compared with itself and the error names the
        // later of the two. A repeat matters anywhere in the file, since one game may draw both.
        if (const std::size_t k = Earlier(content.Televisoes, &Televisao::palavra, tv.palavra))
            throw record.Error("palavra", "\"" + tv.palavra + "\" is on TV " + std::to_string(k) + " too");
        if (const std::size_t k = Earlier(content.Televisoes, &Televisao::figura, tv.figura))
            throw record.Error("figura", tv.figura + " is the picture of TV " + std::to_string(k) + " too");
        tv.Audio = clips.Get(record.String("Audio"));
        tv.audioPalavra = clips.Get(record.String("audioPalavra"));
        content.Televisoes.push_back(std::move(tv));
    }
    return content;
}
