#pragma once
// ScrollBox: a rectangular UI area showing a page built by the page engine from a script
// (inline, or from a text asset). When created it makes a "Content" child at its centre;
// before its first frame the page is built into it, once: changing the script later has
// no effect. The content's local y (from the box's centre) is the scroll offset: 0 shows
// the top of the page at the top edge of the box, larger values show later parts.
// ScrollBoxAutoScroll and ScrollBoxSwipe move the content; the box's object should
// carry a RectMask so that the page is clipped to it.

#include "framework/tindral/framework/AssetBank.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Quarnel::Tindral::UI {

class ScrollBox : public engine::Behaviour {
    SL_COMPONENT(ScrollBox, engine::Behaviour)
public:
    std::string script;
    engine::Asset<engine::TextAsset> externalScript;
    // With an external script given, its text is used instead of `script`.
    bool useExternalScript = false;
    // The name of a page element to show at the top at the start; empty for none.
    std::string start;
    std::string dataBreak = "&";
    std::string lineBreak = "|";
    bool allCaps = false;
    Framework::AssetBank assetBank;

    // The page's height as the page engine returned it; 0 until built.
    float contentHeight = 0;

    // The object holding the page ("Content"); made when the box is created.
    engine::GameObject* content() const { return content_.get(); }
    // The box's size (the page size) as it was when the box was created.
    engine::Vector2 size() const { return size_; }
    // The script the page is built from.
    const std::string& ChosenScript() const;

    // Scrolls so that the page element named `key` is at the top; nothing if there is
    // no such element. A text line's top goes to the box's top edge (half its font size
    // above its centre); an image's top edge likewise. The page keeps its x.
    void SetPosition(const std::string& key);
    // The pointer lies inside the box's rectangle (left and bottom edges included).
    bool isMouseOver();

    // The scroll offset and its changes; a move is in world units (screen pixels on a
    // screen-space canvas), turned into the box's local units.
    float ContentY() const;
    void SetContentY(float y);
    void MoveContent(engine::Vector2 worldDelta);

    void Awake() override;
    void Start() override;
    void Validate(engine::DataChecker& check) const override;
    void DumpState(engine::Json& out) const override;

private:
    engine::RectTransform* contentRect() const;

    engine::Ref<engine::GameObject> content_;
    engine::Vector2 size_{0, 0};
};

}  // namespace Quarnel::Tindral::UI
