#pragma once
#include <string>

#include "engine/core/Component.hpp"

/// Keeps the text label on its object in the interface language: `texto` is "English|Português|Español",
/// shown as soon as the object is shown and again in the step after the language changes.
class LanguageText : public engine::ComponentOf<LanguageText> {
public:
    std::string texto;

    void OnEnable() override { Show(); }
    void Step(float) override;

private:
    void Show();
    int shownIn_ = -1;
};
