#include "framework/salvex/framework/CollisionAudio.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::CollisionAudio) {
    using C = Quarnel::Salvex::Framework::CollisionAudio;
    t.Field("material1", &C::material1).Field("material2", &C::material2);
    t.Field("audioProperties", &C::audioProperties);
}

namespace Quarnel::Salvex::Framework {

void CollisionAudio::Play(const std::string& material1, const std::string& material2) {
    const std::string forward = material1 + material2;
    const std::string backward = material2 + material1;
    for (size_t i = 0; i < _collisionSound.size(); ++i) {
        const CollisionAudio* entry = _collisionSound[i].get();
        if (!entry || entry->material1.empty() || entry->material2.empty()) continue;
        const std::string key = entry->material1 + entry->material2;
        if (key == forward || key == backward) entry->audioProperties.Play();
    }
}

void CollisionAudio::OnEnable() {
    _collisionSound.emplace_back(this);
}

void CollisionAudio::OnDisable() {
    const auto it = std::find_if(_collisionSound.begin(), _collisionSound.end(),
                                 [this](const Ref<CollisionAudio>& e) { return e.get() == this; });
    if (it != _collisionSound.end()) _collisionSound.erase(it);
}

}  // namespace Quarnel::Salvex::Framework
