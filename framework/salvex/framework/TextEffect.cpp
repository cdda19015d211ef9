/*
 * Runs a text through three phases: hidden, held and fading. SetUp makes sure there is a text mesh
 * and a renderer, and CaptureStart records the start of the fade and turns the renderer on. The
 * renderer's enabled flag doubles as the "not yet captured" mark between Create and Update. Once
 * the hold is over, Update fades until fadeTime has run down, then destroys the object.
 */
#include "framework/salvex/framework/TextEffect.h"

#include "framework/salvex/framework/ColorFade.h"

#include "engine/core/Time.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::TextEffect) {
    using C = Quarnel::Salvex::Framework::TextEffect;
    t.Field("sustain", &C::sustain).Field("fadeTime", &C::fadeTime).Field("targetColor", &C::targetColor);
    t.Field("targetScale", &C::targetScale).Field("velocity", &C::velocity).Field("textMesh", &C::textMesh);
    t.Field("meshRenderer", &C::meshRenderer).Field("_fadeTime", &C::_fadeTime);
    t.Field("_startScale", &C::_startScale)
        .Field("_startColor", &C::_startColor)
        .Field("_sustain", &C::_sustain);
}

namespace Quarnel::Salvex::Framework {

void TextEffect::SetUp() {
    if (!textMesh) textMesh = GetComponent<TextMesh>();
    if (!textMesh) {
        TextMesh* t = gameObject()->AddComponent<TextMesh>();
        t->text = "Hello World";
        t->anchor = TextAnchor::MiddleCenter;
        t->alignment = TextAlignment::Center;
        t->fontSize = 21;
        t->fontStyle = FontStyle::Bold;
        t->characterSize = 0.1f;
        t->sortingOrder = 100;
        textMesh = t;
    }
    if (!meshRenderer) meshRenderer = textMesh.get();
}

void TextEffect::CaptureStart() {
    if (TextMesh* t = textMesh.get()) _startColor = t->color;
    _startScale = transform()->localScale();
    // Keeps the full length of the fade, because fadeTime itself is counted down.
    _fadeTime = fadeTime;
    if (Renderer* r = meshRenderer.get()) r->SetEnabled(true);
}

void TextEffect::Awake() {
    SetUp();
    // A renderer that is already on would never trigger the capture in Update, so it is done here.
    if (meshRenderer && meshRenderer->enabled()) CaptureStart();
}

TextEffect* TextEffect::Create(const std::string& text, const Vector3& position, const Asset<Font>& font,
                               int fontSize, float sustain, float fadeTime) {
    GameObject* go = GameObject::Create(text);
    auto* effect = go->AddComponent<TextEffect>();
    effect->SetUp();
    TextMesh* t = effect->textMesh.get();
    t->text = text;
    if (font.get()) t->font = font;
    t->fontSize = fontSize;
    effect->sustain = sustain;
    effect->fadeTime = fadeTime;
    go->transform()->SetPosition(position);
    // Turned off last, so that the first Update captures whatever colour and scale the caller has
    // set by then.
    if (Renderer* r = effect->meshRenderer.get()) r->SetEnabled(false);
    return effect;
}

void TextEffect::Update() {
    Renderer* r = meshRenderer.get();
    if (r && !r->enabled()) CaptureStart();
    if (_sustain < sustain) {
        _sustain += Time::deltaTime();
        return;
    }
    // Also guards the division below against a zero length.
    if (fadeTime <= 0 || _fadeTime <= 0) {
        Destroy(gameObject());
        return;
    }
    // The share of the fade still to come, falling from 1 towards 0. With a start scale of 1, a
    // target of 2 and 0.2 of 0.25 seconds left, it is 0.8 and the scale is 2 - 1 * 0.8 = 1.2.
    const float f = fadeTime / _fadeTime;
    const float dt = Time::deltaTime();
    transform()->SetPosition(transform()->position() + velocity * dt);
    if (TextMesh* t = textMesh.get()) t->color = FadeColor(targetColor, _startColor, f);
    transform()->SetLocalScale(targetScale - (targetScale - _startScale) * f);
    fadeTime -= dt;
}

}  // namespace Quarnel::Salvex::Framework
