#pragma once
// Templates: object trees stored as JSON files ("@templates/enemies/fighter" is
// templates/enemies/fighter.json under the data folder), loaded once into objects that
// live outside every loaded scene and are copied by Instantiate.

#include "engine/core/GameObject.h"
#include "engine/data/DataReport.h"
#include "engine/data/ObjectReader.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class TemplateStore final : public TemplateProvider {
public:
    static TemplateStore& Get();

    // Problems found while loading templates go here (the caller's report), until reset.
    void SetReport(DataReport* report) { report_ = report; }

    GameObject* GetTemplate(const std::string& reference, std::string& error, bool toCopy) override;
    GameObject* Clone(GameObject* original) override;
    // Loads a template by reference and returns its root (null when it cannot be loaded).
    GameObject* Load(const std::string& reference, DataReport& report);

    // "@templates/name" for a template root, "" for anything else.
    std::string ReferenceOf(const GameObject* root) const;
    // The data file of a reference ("@templates/x" → "templates/x.json"); "" if not valid.
    static std::string FileOf(const std::string& reference);

    void Clear();

private:
    static std::string FailureKey(const std::string& reference);
    // A template that cannot be loaded is read once; later uses get its issues again (a
    // report keeps each issue once). Keyed by data folder and reference.
    struct Failure {
        DataReport issues;
        bool missing = false;  // no such file: each use names a wrong reference
    };
    std::map<std::string, Ref<GameObject>> loaded_;
    std::map<std::string, Failure> failed_;
    std::set<std::string> loading_;
    DataReport* report_ = nullptr;
};

}  // namespace engine
