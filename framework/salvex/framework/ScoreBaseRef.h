#pragma once
// ScoreBaseRef: a weak reference to an IScoreBase. The interface is not an engine object
// itself, so the reference watches the component behind it and reads as none once that
// component is destroyed, like every other reference to a destroyed object.

#include "framework/salvex/framework/IScoreBase.h"

#include "engine/core/Component.h"

namespace Quarnel::Salvex::Framework {

class ScoreBaseRef {
public:
    ScoreBaseRef() = default;
    ScoreBaseRef(IScoreBase* s) : component_(dynamic_cast<engine::Component*>(s)), scoreBase_(s) {}

    IScoreBase* get() const { return component_ ? scoreBase_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    IScoreBase* operator->() const { return get(); }
    void reset() { *this = ScoreBaseRef{}; }

private:
    engine::Ref<engine::Component> component_;
    IScoreBase* scoreBase_ = nullptr;
};

}  // namespace Quarnel::Salvex::Framework
