#pragma once
#include "engine/core/Component.hpp"

/// Fits a layout authored at 2208 x 1242 to a canvas without a scaler (one in screen pixels): on creation
/// it multiplies the anchored position and the size of every active layout rectangle of its object and of
/// the object's descendants by screen width / 2208, on both axes, and so the font sizes of their text
/// labels. Inactive ones keep their authored values. It fits once, so it suits objects that live shorter than a window resize.
class escalaParaTela : public engine::ComponentOf<escalaParaTela> {
public:
    /// Set once the rectangles are fitted; a copy of a fitted object is not fitted again.
    bool bInitialised = false;

    void OnCreate() override { escalaTela(); }
    void escalaTela();

private:
    float xScale = 1;
    float yScale = 1;
};
