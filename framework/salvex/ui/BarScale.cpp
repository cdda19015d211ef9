/*
 * Adds up integrity over the whole players registry, skipping dead entries and other ids, so two
 * players of the same id with 40 and 25 left read as 65.
 */
#include "framework/salvex/ui/BarScale.h"

#include "framework/salvex/framework/IScoreBase.h"
#include "framework/tindral/framework/PlayersGroup.h"

namespace Quarnel::Salvex::UI {

int32_t PlayerIntegrity(const std::string& id) {
    int32_t sum = 0;
    for (const engine::Ref<Tindral::Framework::PlayersGroup>& entry :
         Tindral::Framework::PlayersGroup::GetList()) {
        const Tindral::Framework::PlayersGroup* p = entry.get();
        if (!p || p->id != id || !p->gameObject()) continue;
        if (const auto* s = p->GetComponent<Framework::IScoreBase>()) sum += s->structuralIntegrity();
    }
    return sum;
}

}  // namespace Quarnel::Salvex::UI
