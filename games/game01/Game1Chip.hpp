#pragma once
#include <string>

#include "engine/core/Component.hpp"

/// A chip of the word row: an empty slot while its text label is empty; when a word comes into the
/// label, the chip fills with colour and pops up (with the object's motion). It sits on an object that has
/// the chip's picture and its text label.
class Game1Chip : public engine::ComponentOf<Game1Chip> {
public:
    void OnEnable() override { Paint(); }
    void Step(float dt) override;

private:
    void Paint();
    std::string shown_;
};
