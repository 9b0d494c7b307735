// A component that writes every trigger callback it hears into a journal, as "Self.Enter(Other)".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/object.h"
#include "core/physics.h"

namespace mv::test {

class TriggerLog : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    // How the object reacts to an enter, for tests where callbacks change the world mid-step.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        note("Enter", other.object());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { note("Stay", other.object()); }
    void OnTriggerEnter2D(Collider2D& other) override { note("Enter2D", other.object()); }

private:
    void note(const char* what, const Object& other) {
        if (journal) journal->push_back(object().name() + "." + what + "(" + other.name() + ")");
    }
};

}  // namespace mv::test
