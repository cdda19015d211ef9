/*
 * Reflects the FakeTint component for the tween tests, listing no fields.
 */
#include "TweenFixture.h"

SL_REFLECT(test::FakeTint) {}
