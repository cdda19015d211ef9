/*
 * Keeps a shared list of effect components and plays them by id. Start appends a task and
 * OnDestroy takes it out; the static Play scans the list and hands over to the virtual Play of
 * each match.
 */
#include "framework/tindral/framework/TaskBase.h"

#include "framework/tindral/framework/UnknownNames.h"

#include "engine/core/Log.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Tindral::Framework::TaskBase) {
    using C = Quarnel::Tindral::Framework::TaskBase;
    t.Field("id", &C::id).Field("scale", &C::scale).Field("size", &C::size);
}

namespace Quarnel::Tindral::Framework {

namespace {
void ReportUnknown(const std::string& id) {
    // Shared by Get and the static Play, so an id missed by both is logged once.
    static UnknownNames reported;
    if (reported.FirstTime(id)) Log::Warning("No effect task has the id '{}'; nothing is played", id);
}
}  // namespace

TaskBase* TaskBase::Get(const std::string& id) {
    for (const Ref<TaskBase>& entry : _tasks)
        if (TaskBase* task = entry.get(); task && task->id == id) return task;
    ReportUnknown(id);
    return nullptr;
}

void TaskBase::Play(const std::string& id, const Vector3& position, Transform* parent, float scale,
                    int sortingOrder) {
    bool played = false;
    // By index: an effect may register or leave while it plays.
    for (size_t i = 0; i < _tasks.size(); ++i) {
        TaskBase* task = _tasks[i].get();
        if (!task || task->id != id) continue;
        task->Play(position, parent, scale, sortingOrder);
        // Set by a match even if its Play shows nothing; the warning is about the id alone.
        played = true;
    }
    if (!played) ReportUnknown(id);
}

void TaskBase::Play(const Vector3&, Transform*, float, int) {}

void TaskBase::Start() {
    _tasks.emplace_back(this);
}

void TaskBase::OnDestroy() {
    const auto it = std::find_if(_tasks.begin(), _tasks.end(),
                                 [this](const Ref<TaskBase>& t) { return t.get() == this; });
    // A task destroyed before its Start ran is not in the list.
    if (it != _tasks.end()) _tasks.erase(it);
}

}  // namespace Quarnel::Tindral::Framework
