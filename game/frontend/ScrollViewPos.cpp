/*
 * Turns the saved level into a content entry, then that entry's offset into a scroll position, and
 * glides there in a routine. Without a saved level, the needed references or any entries, nothing
 * moves.
 */
#include "frontend/ScrollViewPos.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/SavedCount.h"

#include <algorithm>
#include <cmath>

using namespace engine;

SL_REFLECT(ScrollViewPos) {
    t.Field("contentRectTransform", &ScrollViewPos::contentRectTransform)
        .Field("scrollRect", &ScrollViewPos::scrollRect)
        .Field("scrollDuration", &ScrollViewPos::scrollDuration);
}

void ScrollViewPos::Start() {
    const std::optional<int32_t> saved = ReadSavedCount("highestSavedLevel");
    if (!saved || !contentRectTransform || !scrollRect) return;
    const int count = contentRectTransform->transform()->childCount();
    if (count == 0) return;
    // With 10 entries, a saved 14 becomes index 9 and a negative value becomes 0.
    const int index = std::clamp(*saved, 0, count - 1);
    Transform* entry = contentRectTransform->transform()->GetChild(index);
    StartRoutine(ScrollToPosition(Ref<RectTransform>(entry->gameObject()->GetComponent<RectTransform>())));
}

Routine ScrollViewPos::ScrollToPosition(Ref<RectTransform> targetPos) {
    // Positions and sizes are read after the frame's end, and the references are tested again
    // because they may have gone during the wait.
    co_await WaitForEndOfFrame{};
    if (!targetPos || !contentRectTransform || !scrollRect) co_return;
    RectTransform* viewport =
        scrollRect->viewport ? scrollRect->viewport.get() : scrollRect->GetComponent<RectTransform>();
    const float scrollable = contentRectTransform->rect().height - (viewport ? viewport->rect().height : 0.f);
    const float target =
        scrollable > 0 ? std::clamp(std::abs(targetPos->anchoredPosition.y) / scrollable, 0.f, 1.f) : 0.f;
    const float start = scrollRect->normalizedPosition().y;
    // The scroll position runs opposite to the offset: content 1000 high in a viewport of 400
    // leaves 600 to scroll, so an entry at y -150 gives target 0.25 and end 0.75.
    const float end = 1 - target;
    for (float elapsed = 0; elapsed < scrollDuration;) {
        elapsed += Time::deltaTime();
        const float t = scrollDuration > 0 ? std::clamp(elapsed / scrollDuration, 0.f, 1.f) : 1.f;
        scrollRect->SetNormalizedPosition({scrollRect->normalizedPosition().x, start + t * (end - start)});
        co_await NextFrame{};
    }
    // Lands exactly on the end; with a duration of 0 the loop is skipped and this is the whole
    // move.
    scrollRect->SetNormalizedPosition({scrollRect->normalizedPosition().x, end});
}

void ScrollViewPos::Validate(DataChecker& check) const {
    if (!contentRectTransform || !scrollRect)
        check.Warning(
            "ScrollViewPos needs its \"contentRectTransform\" and \"scrollRect\" to scroll the map");
}
