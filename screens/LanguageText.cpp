/*
 * Remembers the language index it last looked up, even when no label was found, and picks the text
 * again once that index differs.
 */
#include "screens/LanguageText.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/Trilingual.hpp"
#include "state/Estaticos3D.hpp"

void LanguageText::Step(float) {
    if (shownIn_ != Estaticos3D::IDIOMA) Show();
}

void LanguageText::Show() {
    shownIn_ = Estaticos3D::IDIOMA;
    if (auto* label = Object().GetComponentInChildren<engine::TextLabel>()) label->text = Trilingual::Pick(texto, shownIn_);
}
