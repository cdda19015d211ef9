/*
 * Hosts a page built from a script and moves it inside a fixed area. Awake records the box's size
 * and creates the content object; Start has the page engine fill it and only then applies the
 * starting position, since the elements do not exist earlier. All scrolling ends in the content's
 * anchored position, which the auto-scroll and swipe components change through SetContentY and
 * MoveContent. The content is looked up anew for each access, so a missing one turns these calls
 * into no-ops.
 */
#include "framework/tindral/ui/ScrollBox.h"

#include "framework/tindral/ui/PageEngine.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

using namespace engine;

SL_REFLECT(Quarnel::Tindral::UI::ScrollBox) {
    using C = Quarnel::Tindral::UI::ScrollBox;
    t.Field("script", &C::script)
        .Field("externalScript", &C::externalScript)
        .Field("useExternalScript", &C::useExternalScript)
        .Field("start", &C::start)
        .Field("dataBreak", &C::dataBreak)
        .Field("lineBreak", &C::lineBreak)
        .Field("allCaps", &C::allCaps)
        .Field("assetBank", &C::assetBank);
    t.Method("SetPosition", &C::SetPosition);
}

namespace Quarnel::Tindral::UI {

void ScrollBox::Awake() {
    // Read once: resizing the box later changes neither the page width nor the scroll limits
    // derived from this size.
    if (auto* rt = GetComponent<RectTransform>())
        size_ = rt->rect().size();
    else
        Log::Warning("ScrollBox '{}' has no RectTransform: its page has no size", name());
    GameObject* go = GameObject::Create("Content");
    go->transform()->SetParent(transform(), false);
    go->AddComponent<RectTransform>()->sizeDelta = {0, 0};
    content_ = go;
}

const std::string& ScrollBox::ChosenScript() const {
    // A missing external asset falls back to the inline script. The result refers to the member or
    // the asset's text and is not a copy.
    return useExternalScript && externalScript ? externalScript->text : script;
}

void ScrollBox::Start() {
    GameObject* page = content_.get();
    if (!page) return;
    contentHeight = PageEngine::ExecuteScript(page->transform(), size_, ChosenScript(), assetBank, allCaps,
                                              dataBreak, lineBreak);
    if (!start.empty()) SetPosition(start);
}

RectTransform* ScrollBox::contentRect() const {
    GameObject* page = content_.get();
    return page ? page->GetComponent<RectTransform>() : nullptr;
}

float ScrollBox::ContentY() const {
    const RectTransform* rt = contentRect();
    return rt ? rt->anchoredPosition.y : 0;
}

void ScrollBox::SetContentY(float y) {
    if (RectTransform* rt = contentRect()) rt->anchoredPosition.y = y;
}

void ScrollBox::MoveContent(Vector2 worldDelta) {
    RectTransform* rt = contentRect();
    if (!rt || (worldDelta.x == 0 && worldDelta.y == 0)) return;
    // The fourth component is 0, so the box's rotation and scale apply but its position does not.
    // On a box with a world scale of 2, a move of 10 becomes 5 local units.
    const Vector4 local = transform()->worldToLocalMatrix() * Vector4(worldDelta, 0, 0);
    rt->anchoredPosition += Vector2(local.x, local.y);
}

void ScrollBox::SetPosition(const std::string& key) {
    GameObject* page = content_.get();
    if (!page) return;
    Transform* element = nullptr;
    // Only direct children are searched, and the first one wins when several share the name.
    for (Transform* child : page->transform()->children())
        if (child->gameObject()->name() == key) {
            element = child;
            break;
        }
    if (!element) return;
    const auto* rt = element->gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    // A text line's top lies half its font size above its centre; an image has no font
    // size, and half its height stands in.
    const Text* text = element->gameObject()->GetComponent<Text>();
    const float half = text ? static_cast<float>(text->fontSize) / 2 : rt->sizeDelta.y / 2;
    // Puts the element's top at the box's top edge. In a box 400 high, an element at y 150 with
    // font size 40 gives 200 - 150 - 20 = 30, and its top then lies at 30 + 150 + 20 = 200.
    SetContentY(size_.y / 2 - rt->anchoredPosition.y - half);
}

bool ScrollBox::isMouseOver() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return false;
    const Vector3 pointer = Input::mousePosition();
    return rt->ContainsScreenPoint({pointer.x, pointer.y});
}

void ScrollBox::Validate(DataChecker& check) const {
    if (!GetComponent<RectTransform>()) check.Warning("has no RectTransform: its page has no size");
    if (useExternalScript && !externalScript)
        check.Warning("useExternalScript is set without an externalScript: the inline script is used");
    // Goes through ChosenScript as Start does, so the script checked is the one that would be
    // built.
    for (const std::string& problem : PageEngine::CheckScript(ChosenScript(), dataBreak))
        check.Warning(problem);
}

void ScrollBox::DumpState(Json& out) const {
    out["contentHeight"] = contentHeight;
    out["contentY"] = ContentY();
    out["size"] = Json::array({size_.x, size_.y});
}

}  // namespace Quarnel::Tindral::UI
