#pragma once
// PageRun: one run of a page script (see PageEngine.h for the format): the layout state,
// the 16 preset slots, and the lines carried out in order. Everything here lives for
// one PageEngine::ExecuteScript call only.

#include "framework/tindral/ui/PageEngine.h"
#include "framework/tindral/ui/PageKeys.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarnel::Tindral::UI {

class PageRun {
public:
    PageRun(engine::Transform* page, engine::Vector2 size, const Framework::AssetBank& assets, bool allCaps,
            const std::string& dataBreak, const std::string& lineBreak);
    ~PageRun();
    PageRun(const PageRun&) = delete;
    PageRun& operator=(const PageRun&) = delete;

    // Carries out every line; the height used.
    float Run(std::string_view script);

private:
    enum class Flow { Go, Stop };
    using Fields = std::vector<std::string_view>;

    Flow Line(std::string_view line);
    Flow Apply(PageKey key, std::string_view value);
    void Setting(PageKey key, std::string_view value);
    void Slot(PageKey key, std::string_view value);
    Flow AddText(PageKey key, const Fields& fields);
    Flow AddImage(const Fields& fields);
    Flow AddBackground(std::string_view name);
    Flow AddImageRow(std::string_view names);

    // The text of a text line, its line breaks applied, split into lines.
    std::vector<std::string> TextLines(PageKey key, const Fields& fields);
    // Moves the cursor down by `step` and adds it to the total.
    void Advance(float step);
    float LineGap() const { return settings_.lineSpacing * settings_.scale; }
    // False (logged once) when `count` more elements would overfill the page.
    bool Room(size_t count);
    // Elements made so far (the page may hold children of its own).
    size_t Made() const;
    const engine::Asset<engine::Font>& CurrentFont();
    std::optional<float> Number(std::string_view value);
    std::optional<int32_t> Whole(std::string_view value);
    void Report(std::string_view problem);
    void ReportStop(std::string_view reason);

    engine::Transform* page_;
    engine::Vector2 size_;
    const Framework::AssetBank& assets_;
    bool allCaps_;
    std::string dataBreak_;
    std::string lineBreak_;
    std::string where_;  // the page in log lines

    PageEngine::Preset settings_;
    float x_ = 0;
    float y_ = 0;
    float total_ = 0;
    std::array<std::optional<PageEngine::Preset>, PageEngine::kPresetSlots> presets_;

    size_t startChildren_ = 0;
    size_t lineNumber_ = 0;
    std::string_view line_;
    int reports_ = 0;
    std::string fontName_;
    engine::Asset<engine::Font> font_;
    bool fontLooked_ = false;
};

}  // namespace Quarnel::Tindral::UI
