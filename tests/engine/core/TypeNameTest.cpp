// Component types by name in data: full names with "::" or dots, "::Name" for a type
// outside any namespace, and short names only where one type alone bears them.

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

// This class and the one of the same name in the namespace below make the short name "Beacon"
// ambiguous. Lantern exists once, so its short name is enough.
class Beacon : public engine::Behaviour {
    SL_COMPONENT(Beacon, engine::Behaviour)
};
namespace Quarnel::Salvex::Framework {
class Beacon : public engine::Behaviour {
    SL_COMPONENT(Beacon, engine::Behaviour)
};
class Lantern : public engine::Behaviour {
    SL_COMPONENT(Lantern, engine::Behaviour)
};
}  // namespace Quarnel::Salvex::Framework

// The types have no fields to list, but the lookups below need them registered.
SL_REFLECT(Beacon) {}
SL_REFLECT(Quarnel::Salvex::Framework::Beacon) {}
SL_REFLECT(Quarnel::Salvex::Framework::Lantern) {}

using engine::TypeRegistry;

TEST(TypeNameTest, FullNamesAndUniqueShortNames) {
    const engine::TypeInfo* game = &Beacon::StaticType();
    const engine::TypeInfo* framework = &Quarnel::Salvex::Framework::Beacon::StaticType();
    const engine::TypeInfo* lantern = &Quarnel::Salvex::Framework::Lantern::StaticType();
    // A null type means the name must be refused: "::Lantern" because the leading colons mean
    // outside any namespace, "Framework::Lantern" because part of a namespace path is not enough,
    // and "lantern" because case counts.
    const std::vector<std::pair<std::string, const engine::TypeInfo*>> cases = {
        {"::Beacon", game},
        {"Quarnel::Salvex::Framework::Beacon", framework},
        {"Quarnel.Salvex.Framework.Beacon", framework},
        {"Beacon", nullptr},
        {"Lantern", lantern},
        {"Quarnel::Salvex::Framework::Lantern", lantern},
        {"::Lantern", nullptr},
        {"Framework::Lantern", nullptr},
        {"lantern", nullptr},
        {"engine::Transform", &engine::Transform::StaticType()},
        {"Transform", &engine::Transform::StaticType()},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(TypeRegistry::Find(name), type) << name;
}

TEST(TypeNameTest, AnAmbiguousShortNameNamesEveryCandidate) {
    bool ambiguous = false;
    // Unknown and ambiguous names both give null; the flag tells them apart.
    EXPECT_EQ(TypeRegistry::Find("Beacon", &ambiguous), nullptr);
    EXPECT_TRUE(ambiguous);
    EXPECT_EQ(
        TypeRegistry::LookupError("Beacon"),
        "component type 'Beacon' is ambiguous: it may be ::Beacon or Quarnel::Salvex::Framework::Beacon; "
        "write its full name");
    EXPECT_EQ(TypeRegistry::LookupError("Quarnel::Salvex::Framework::Nope"),
              "unknown component type 'Quarnel::Salvex::Framework::Nope'");
    // The leading colons make this a name that Find accepts, where plain "Beacon" would be
    // refused.
    EXPECT_EQ(TypeRegistry::CppName(Beacon::StaticType()), "::Beacon");
}
