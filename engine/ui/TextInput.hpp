#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/SceneEvent.hpp"

namespace engine {

/// A one-line text field. Typed text is appended one character (code point) at a time: a character
/// that `accepts` refuses (it is also told the character before it, 0 at the start), or one past
/// `maxLength` characters (0 = no limit), is dropped. The text is kept in composed form (NFC), so an
/// accent typed after its letter joins it, and characters are counted composed. It shows `text` in
/// `textLabel`, and `placeholder` while the text is empty. A click focuses it; Enter runs `onSubmit`.
class TextInput : public ComponentOf<TextInput> {
public:
    std::string text;
    Ref<TextLabel> textLabel;
    Ref<TextLabel> placeholder;
    std::size_t maxLength = 0;
    std::function<bool(char32_t letter, char32_t before)> accepts;
    SceneEvent onSubmit;
    bool focused = false;
    /// Game time of the last focus or key: the caret shows from then for half a second, then blinks
    /// twice a second, so it is there at once where the player looks and types.
    double caretFrom = 0;

    /// Appends the characters of `utf8` that are accepted.
    void Type(const std::string& utf8);
    /// Enter: runs onSubmit.
    void Submit() { onSubmit.Invoke(Object()); }
    void Backspace();
    /// Number of characters (code points) in `text`.
    std::size_t Length() const;
    void Step(float) override;
    void OnCreate() override { Step(0); }
    void RemapRefs(const CloneMap& map) override {
        textLabel = map.Map(textLabel);
        placeholder = map.Map(placeholder);
    }
};

/// UTF-8 helpers shared by text handling.
std::u32string DecodeUtf8(const std::string& utf8);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace engine
