// The bosses' per-frame cost: a serpent of 100 body parts and a tail hunting the game's
// ship, one frame at a time (the head steers, every link follows its leader). Before
// timing, the chain is run for two seconds and every link must keep its spacing, or the
// benchmark stops.

#include "framework/bosses/Serpent.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/ship/Player.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace engine;
namespace W = Quarnel::Wyrmfleet;

struct SerpentField {
    World world;
    W::Serpent* serpent = nullptr;

    explicit SerpentField(int parts) {
        world.CreateScene("Bench", 0);
        Random::InitState(7);
        GameObject* ship = GameObject::Create("Player");
        ship->transform()->SetPosition({0, -5, 0});
        ship->AddComponent<Player>();
        GameObject* tail = GameObject::Create("Tail");
        GameObject* head = GameObject::Create("Serpent");
        head->SetActive(false);
        serpent = head->AddComponent<W::Serpent>();
        serpent->bounds = {4.5f, 8};
        serpent->speed = 2.6f;
        serpent->rotationSpeed = 1.6f;
        serpent->bodySettings.prefab = GameObject::CreateDetached("Link");
        serpent->bodySettings.count = parts;
        serpent->bodySettings.space = 0.36f;
        serpent->tail = tail;
        head->SetActive(true);
    }

    // The largest gap between a link and its leader beyond its spacing.
    float WorstStretch() const {
        float worst = 0;
        const Transform* leader = serpent->transform();
        for (size_t i = 0; i < serpent->_bodyParts.size(); ++i) {
            const Transform* t = serpent->_bodyParts[i]->transform();
            const float space = i + 1 == serpent->_bodyParts.size() ? serpent->tailSpace : 0.36f;
            worst = std::max(worst, glm::distance(t->position(), leader->position()) - space);
            leader = t;
        }
        return worst;
    }
};

void BM_Frame_SerpentOf100Parts(benchmark::State& state) {
    SerpentField f(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) f.world.Step(1.f / 60);
    if (f.WorstStretch() > 1e-3f) {
        std::fprintf(stderr, "a link fell %f behind its spacing\n", f.WorstStretch());
        std::abort();
    }
    for (auto _ : state) f.world.Step(1.f / 60);
    state.counters["links"] = double(f.serpent->_bodyParts.size());
    state.counters["ns/link"] = benchmark::Counter(double(f.serpent->_bodyParts.size()) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame_SerpentOf100Parts)->ArgName("parts")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
