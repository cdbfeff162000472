/*
 * Checks that the shuffles keep their elements, can reach every outcome and draw in a fixed order.
 * Objects are shuffled by trading positions while their array stays as it is; numbers and texts
 * are reordered in the vector itself. The shuffle functions are static and draw from the engine's
 * random generator, so a harness has to be alive when they are called. Seeding that generator
 * makes a run repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "frame/Randomizar.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Enough for the tests that collect outcomes: at even odds, one given order out of six would be
// missed by 40 draws with a chance of (5/6)^40, about 0.07%.
constexpr unsigned kSeeds = 40;

class RandomizarTest : public ::testing::Test {
protected:
    Harness h;

    /// `count` objects of a fresh scene, object i at (i, 10 i, 0).
    std::vector<engine::Ref<engine::SceneObject>> Pieces(int count) {
        // Registered and loaded anew on each call, so every seed starts with the objects in their
        // first places.
        h.Engine().scenes.Register("Pecas", [count](engine::Scene& scene) {
            for (int i = 0; i < count; ++i) scene.Create("Peca" + std::to_string(i)).transform.localPosition = Place(i);
        });
        h.Load("Pecas");
        std::vector<engine::Ref<engine::SceneObject>> pieces;
        // The tests rely on the top objects coming in the order of creation, so that pieces[i] is
        // "Peca" i.
        for (const auto& top : h.Engine().ActiveScene()->Root().Children()) pieces.emplace_back(top.get());
        return pieces;
    }
    // x and y both depend on i, so an object that took over just one coordinate of another would
    // match no place. Place(3) is (3, 30, 0).
    static glm::vec3 Place(int i) { return {static_cast<float>(i), 10.0f * static_cast<float>(i), 0}; }
};

TEST_F(RandomizarTest, OneObjectStaysInPlace) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        h.Engine().random.Seed(seed);
        const auto pieces = Pieces(1);
        Randomizar::randomizaGO(pieces);
        EXPECT_EQ(pieces[0]->WorldPosition(), Place(0));
    }
}

TEST_F(RandomizarTest, TwoObjectsSwapPlacesOrStayAndBothHappen) {
    std::set<std::string> seen;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        h.Engine().random.Seed(seed);
        const auto pieces = Pieces(2);
        Randomizar::randomizaGO(pieces);
        // Exact comparison works here, as positions are handed over unchanged and small whole
        // numbers are exact in a float.
        if (pieces[0]->WorldPosition() == Place(0) && pieces[1]->WorldPosition() == Place(1))
            seen.insert("stay");
        else if (pieces[0]->WorldPosition() == Place(1) && pieces[1]->WorldPosition() == Place(0))
            seen.insert("swap");
        else
            ADD_FAILURE() << "seed " << seed << ": the objects left the recorded places";
        EXPECT_EQ(pieces[0]->name, "Peca0");  // the array keeps its order
    }
    EXPECT_EQ(seen, (std::set<std::string>{"stay", "swap"}));
}

TEST_F(RandomizarTest, ManyObjectsTakeEachOthersPlacesOncePerPlace) {
    const auto pieces = Pieces(6);
    Randomizar::randomizaGO(pieces);
    std::vector<int> places;
    // The x of a place is its index, so the sorted list must read 0 to 5. A place taken twice or
    // left empty would break it.
    for (const auto& piece : pieces) places.push_back(static_cast<int>(piece->WorldPosition().x));
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, Randomizar::Sequence(6));
}

class RandomizaNumeroTest : public ::testing::TestWithParam<std::vector<int>> {
protected:
    Harness h;
};

TEST_P(RandomizaNumeroTest, KeepsTheSameElements) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        h.Engine().random.Seed(seed);
        std::vector<int> shuffled = GetParam();
        Randomizar::randomizaNumero(shuffled);
        std::vector<int> expected = GetParam();
        // Sorting both sides removes the order and leaves the elements with their counts, so a
        // lost or doubled value still shows.
        std::sort(shuffled.begin(), shuffled.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shuffled, expected);
    }
}

// Covers the arrays with nothing to swap, empty and single, and one with repeated and negative
// values.
INSTANTIATE_TEST_SUITE_P(Arrays, RandomizaNumeroTest,
                         ::testing::Values(std::vector<int>{}, std::vector<int>{4}, std::vector<int>{0, 1, 2, 3, 4},
                                           std::vector<int>{3, 3, 1, 1, 2, -7}));

TEST(RandomizarOrderTest, SwapsEachPlaceWithOneDrawnFromItselfToTheEnd) {
    Harness h;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        h.Engine().random.Seed(seed);
        std::vector<int> expected = Randomizar::Sequence(7);
        // The swaps run from the front and the upper bound is exclusive: at i = 2 the partner is
        // one of 2 to 6. Drawing from the whole array at each place, or running from the back,
        // would give other results for the same seed.
        for (int i = 0; i < 7; ++i)
            std::swap(expected[static_cast<std::size_t>(i)],
                      expected[static_cast<std::size_t>(h.Engine().random.Range(i, 7))]);
        // Seeded again so that the shuffle meets the same draws as the expected order did.
        h.Engine().random.Seed(seed);
        std::vector<int> shuffled = Randomizar::Sequence(7);
        Randomizar::randomizaNumero(shuffled);
        EXPECT_EQ(shuffled, expected) << "seed " << seed;
    }
}

TEST(RandomizarOrderTest, EveryOrderOfThreeCanComeOut) {
    Harness h;
    std::set<std::vector<std::string>> orders;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        h.Engine().random.Seed(seed);
        std::vector<std::string> words{"cat", "dog", "fish"};
        Randomizar::randomizaTexto(words);
        orders.insert(words);
    }
    // Three words have 3 * 2 * 1 = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
