#pragma once
// Register: makes its object findable by name. An enabled Register appends its object
// to the class-wide list (the same object may stand there more than once); disabling
// removes the first occurrence. Names are compared exactly, so a copy of a template is
// found under its actual name ("Rock(Clone)").

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace Quarnel::Tindral::Framework {

class Register : public engine::Behaviour {
    SL_COMPONENT(Register, engine::Behaviour)
public:
    // The registered objects in order of registration. (`register` is a C++ keyword.)
    static inline std::vector<engine::Ref<engine::GameObject>> register_;

    // The first registered object alive whose name equals `name`; none if there is none.
    static engine::GameObject* GetGameObject(const std::string& name);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quarnel::Tindral::Framework
