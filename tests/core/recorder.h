// A component that writes every lifecycle call into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "core/component.h"
#include "core/object.h"

namespace mv::test {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    // Not owned. While it is null, calls are dropped silently; once set, it must outlive the
    // component, since OnDestroy writes here too.
    Journal* journal = nullptr;
    // Replaces the object's name in entries when not empty.
    std::string label;

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void OnDisable() override { note("OnDisable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const char* what) {
        if (journal) journal->push_back((label.empty() ? object().name() : label) + "." + what);
    }
};

// Keeps the entries that end in the suffix, in their order. Include the dot: ".Update" leaves out
// "o.LateUpdate", which "Update" would match.
inline Journal only(const Journal& j, const std::string& suffix) {
    Journal out;
    for (const auto& e : j)
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    return out;
}

}  // namespace mv::test
