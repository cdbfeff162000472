#pragma once
// A beach like the world scene's, built from the engine's 3D parts alone: the ground with its sea,
// sand and course, about sixty pictures beside the course, and a camera following a skater along z.
#include <cmath>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/view3d/View3D.hpp"
#include "frame/Look.hpp"

namespace bench {

/// Where the course runs, and how far ahead pictures are laid out before they come round again.
constexpr float kCourseX = 255;
constexpr float kBeachLength = 240;
constexpr float kCameraBehind = 6;
constexpr float kCameraHeight = 3.5f;

/// Registers and loads the scene "Beach" with the skater at z = 0.
inline void LoadBeach(engine::Engine& engine) {
    engine.scenes.Register("Beach", [](engine::Scene& scene) {
        using engine::Color;
        engine::SceneObject& ground = scene.Create("Ground");
        auto& floor = ground.AddComponent<engine::Ground3D>();
        floor.base = Look::kSand;
        floor.strips = {
            {kCourseX - 1000, kCourseX - 15, Look::kSea, {0.20f, 0.68f, 0.90f, 1}, 6.0f},  // swell
            {kCourseX - 15, kCourseX - 11, {0.86f, 0.76f, 0.56f, 1}, {}, 0},            // wet sand
            {kCourseX - 8, kCourseX - 3.2f, Look::kSandDeep, {0.99f, 0.84f, 0.58f, 1}, 1.4f},  // ripples
            {kCourseX - 2.6f, kCourseX + 2.6f, {0.80f, 0.55f, 0.34f, 1}, {0.90f, 0.66f, 0.42f, 1}, 1.2f},  // planks
            {kCourseX + 14, kCourseX + 1000, {1.00f, 0.93f, 0.74f, 1}, {}, 0},          // far sand
        };

        engine::SceneObject& eye = scene.Create("Camera");
        eye.AddComponent<engine::Camera3D>();
        eye.transform.localPosition = {kCourseX, kCameraHeight, -kCameraBehind};
        eye.transform.SetLocalEuler({14, 0, 0});

        engine::SceneObject& skater = scene.Create("Skater");
        auto& rider = skater.AddComponent<engine::Billboard>();
        rider.emoji = "🛼";
        rider.size = {1.1f, 1.1f};
        skater.transform.localPosition = {kCourseX, 0, 0};

        struct Kind {
            const char* emoji;
            float size;
            float x;       ///< metres from the course
            float spread;  ///< metres either way
            float sway;    ///< degrees of lean either way
        };
        static constexpr Kind kKinds[] = {
            {"🌴", 5.0f, -9.5f, 1.5f, 4}, {"🌴", 5.5f, 7.5f, 2.5f, 4}, {"🛖", 4.0f, 18, 4, 0},  {"🪨", 1.4f, -5.5f, 1, 0},
            {"🐚", 0.6f, -12.5f, 1.2f, 0}, {"⛱️", 2.6f, 5.0f, 1.5f, 0}, {"🪨", 2.2f, 11, 3, 0},
        };
        engine::SceneObject& things = scene.Create("Things");
        for (int i = 0; i < 60; ++i) {
            const Kind& kind = kKinds[i % 7];
            engine::SceneObject& thing = things.CreateChild("Thing" + std::to_string(i));
            auto& picture = thing.AddComponent<engine::Billboard>();
            picture.emoji = kind.emoji;
            const float vary = 0.85f + 0.3f * std::fmod(i * 0.618f, 1.f);
            picture.size = {kind.size * vary, kind.size * vary};
            picture.mirrored = i % 2 == 1;
            picture.tilt = i % 3 == 0 ? kind.sway : 0.f;  // a palm in three leans in the wind
            const float side = std::sin(i * 2.4f) * kind.spread;
            thing.transform.localPosition = {kCourseX + kind.x + side, 0, 8 + i * kBeachLength / 60};
        }

        engine::SceneObject& canvas = scene.Create("Canvas");
        canvas.rect = engine::LayoutRect{};
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        engine::SceneObject& view = canvas.CreateChild("View");
        view.rect = engine::LayoutRect::Fill();
        view.AddComponent<engine::WorldView>().camera = &eye;
    });
    engine.Load("Beach");
}

/// The skater at `z` with the camera behind it; what it has passed comes round again ahead.
inline void MoveBeach(engine::Engine& engine, float z) {
    engine.FindPath("Skater")->transform.localPosition.z = z;
    engine.FindPath("Camera")->transform.localPosition.z = z - kCameraBehind;
    for (const auto& thing : engine.FindPath("Things")->Children()) {
        float& at = thing->transform.localPosition.z;
        while (at < z - kCameraBehind) at += kBeachLength;
    }
}

}  // namespace bench
