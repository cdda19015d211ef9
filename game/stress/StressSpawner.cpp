/*
 * Tops up three populations on each Update, so the load stays near its set counts whatever removes
 * the objects. Start settles the counts first, and Update then does nothing until there is a main
 * camera, whose view bounds place the bullets and effects. Enemies and bullets sit in numbered
 * slots where an empty Ref marks a copy to make again. Effects have no slots: their number follows
 * from how many particles are alive.
 */
#include "stress/StressSpawner.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace engine;

SL_REFLECT(StressSpawner) {
    t.Field("enemyTemplates", &StressSpawner::enemyTemplates)
        .Field("bulletTemplate", &StressSpawner::bulletTemplate)
        .Field("effectTemplate", &StressSpawner::effectTemplate)
        .Field("enemies", &StressSpawner::enemies)
        .Field("bullets", &StressSpawner::bullets)
        .Field("particles", &StressSpawner::particles);
}

namespace {
// The enemies' grid: the upper part of a 9:16 view, where a wave flies.
constexpr float kGridLeft = -4.f, kGridRight = 4.f, kGridBottom = -1.f, kGridTop = 7.f;
// At most this many effects start in one frame, so the load builds up over a few frames
// instead of all landing in the first.
constexpr int kEffectsPerFrame = 64;
}  // namespace

bool StressSpawner::SetCounts(const std::string& text) {
    int e = 0, b = 0, p = 0, used = 0;
    // %n stores the characters read so far and does not add to the result, so 3 means all numbers
    // were found. Comparing it with the length refuses trailing text: "30,300,300x" reads 10 of 11
    // characters.
    if (std::sscanf(text.c_str(), "%d,%d,%d%n", &e, &b, &p, &used) != 3 ||
        used != static_cast<int>(text.size()) || e < 0 || b < 0 || p < 0)
        return false;
    enemies = e;
    bullets = b;
    particles = p;
    return true;
}

void StressSpawner::Start() {
    const std::string& asked = Application::options().stress;
    // Text that does not parse is only logged; the run goes on with the counts the scene gave.
    if (!asked.empty() && !SetCounts(asked))
        Log::Error("--stress '{}': expected ENEMIES,BULLETS,PARTICLES (three whole numbers)", asked);
    Log::Info("Stress scene: {} enemies, {} bullets, {} particles", enemies, bullets, particles);
    enemies_.reserve(static_cast<size_t>(enemies));
    bullets_.reserve(static_cast<size_t>(bullets));
}

void StressSpawner::Update() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Bounds view = camera->viewBounds();
    KeepEnemies();
    KeepBullets(view);
    KeepParticles(view);
}

// Slot number to a place on the grid, filled row by row from the top left. For 30 enemies,
// sqrt(24) rounds up to 5 columns and 6 rows; index 7 is column 2, row 1, so x = -4 + 8 * 2/4 = 0
// and y = 7 - 8 * 1/5 = 5.4. A single column is centred and a single row stays at the top, which
// also avoids dividing by zero.
Vector3 StressSpawner::GridPoint(int index) const {
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(enemies * 0.8f))));
    const int rows = std::max(1, (enemies + columns - 1) / columns);
    const int col = index % columns, row = index / columns;
    const float x =
        kGridLeft + (kGridRight - kGridLeft) * (columns == 1 ? 0.5f : float(col) / float(columns - 1));
    const float y = kGridTop - (kGridTop - kGridBottom) * (rows == 1 ? 0.f : float(row) / float(rows - 1));
    return {x, y, 0};
}

void StressSpawner::KeepEnemies() {
    if (enemyTemplates.empty()) return;
    enemies_.resize(static_cast<size_t>(enemies));
    for (int i = 0; i < enemies; ++i) {
        Ref<GameObject>& e = enemies_[static_cast<size_t>(i)];
        if (e) continue;
        // The template and the place depend only on the slot, so a replacement is of the same kind
        // and starts at the same point as the one before it.
        const Ref<GameObject>& original = enemyTemplates[static_cast<size_t>(i) % enemyTemplates.size()];
        if (original) e = Instantiate(original.get(), GridPoint(i), Quaternion(1, 0, 0, 0));
    }
}

void StressSpawner::KeepBullets(const Bounds& view) {
    if (!bulletTemplate) return;
    bullets_.resize(static_cast<size_t>(bullets));
    const Vector3 lo = view.min(), hi = view.max();
    for (Ref<GameObject>& b : bullets_) {
        if (!b) {
            const Vector3 at{Random::Range(lo.x, hi.x), Random::Range(lo.y, hi.y), 0};
            b = Instantiate(bulletTemplate.get(), at, Quaternion(1, 0, 0, 0));
            continue;
        }
        Transform* t = b->transform();
        const Vector3 p = t->position();
        // The half unit beyond each edge keeps the jump outside the view bounds. Only y changes,
        // so a bullet keeps its column.
        if (p.y < lo.y - 0.5f) t->SetPosition({p.x, hi.y + 0.5f, p.z});
    }
}

int StressSpawner::particlesAlive() const {
    int alive = 0;
    for (const Ref<ParticleEffect>& e : effects_)
        if (e) alive += e->particleCount();
    return alive;
}

void StressSpawner::KeepParticles(const Bounds& view) {
    if (!effectTemplate || particles <= 0) return;
    // Empty Refs must go first: the loop below calls through each entry without a check.
    std::erase_if(effects_, [](const Ref<ParticleEffect>& e) { return !e; });
    std::erase_if(effectRoots_, [](const Ref<GameObject>& e) { return !e; });
    // Effects started last frame have emitted by now: learn how many one gives.
    for (const Ref<ParticleEffect>& e : effects_)
        particlesPerEffect_ = std::max(particlesPerEffect_, e->particleCount());
    const int missing = particles - particlesAlive();
    if (missing <= 0) return;
    // Rounds up. With 300 particles missing and an estimate of 1 the cap gives 64 starts; once an
    // effect is known to give 20, it is 319 / 20 = 15.
    const int starts = std::min(kEffectsPerFrame, (missing + particlesPerEffect_ - 1) / particlesPerEffect_);
    const Vector3 lo = view.min(), hi = view.max();
    for (int i = 0; i < starts; ++i) {
        const Vector3 at{Random::Range(lo.x, hi.x), Random::Range(lo.y, hi.y), 0};
        GameObject* root = Instantiate(effectTemplate.get(), at, Quaternion(1, 0, 0, 0));
        effectRoots_.push_back(root);
        // One copy may hold several effects, and each is counted on its own.
        for (ParticleEffect* p : root->GetComponentsInChildren<ParticleEffect>()) effects_.push_back(p);
    }
}
