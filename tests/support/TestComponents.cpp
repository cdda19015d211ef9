/*
 * Pairs string names with the fields of two test types, and with three methods of one of them, in
 * the engine's reflection. A name is given separately from its member pointer, so renaming a
 * member leaves the registered name unchanged.
 */
#include "support/TestComponents.h"

SL_REFLECT(test::Marker) {
    t.Field("id", &test::Marker::id);
}

SL_REFLECT(test::Everything) {
    using E = test::Everything;
    t.Field("count", &E::count)
        .Field("speed", &E::speed)
        .Field("armed", &E::armed)
        .Field("label", &E::label)
        .Field("offset", &E::offset)
        .Field("target", &E::target)
        .Field("tint", &E::tint)
        .Field("mode", &E::mode)
        .Field("other", &E::other)
        .Field("marker", &E::marker)
        .Field("prefab", &E::prefab)
        .Field("text", &E::text)
        .Field("numbers", &E::numbers)
        .Field("targets", &E::targets)
        .Field("cruiser", &E::cruiser)
        .Field("onClick", &E::onClick);
    t.Method("Hit", &E::Hit).Method("HitBy", &E::HitBy).Method("Say", &E::Say);
}
