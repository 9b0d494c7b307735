// One running game: its objects, scenes, clock, routines and services.
//
// Frame order: input latch, then the user interface's presses and clicks; Start of newly enabled
// components; fixed steps of 0.02 s of scaled time (FixedUpdate, then physics with its trigger callbacks);
// Update; routines whose wait is over; LateUpdate; destroys that are due, then a requested scene load; then
// the caller renders.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets.h"
#include "core/audio.h"
#include "core/camera.h"
#include "core/device.h"
#include "core/input.h"
#include "core/log.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/preference_store.h"
#include "core/random.h"
#include "core/routine_scheduler.h"
#include "core/scene_registry.h"
#include "core/time.h"
#include "core/user_interface.h"

namespace mv {

// Builds an object (and its children) for World::instantiate.
using Prefab = std::function<Object&(World&)>;

class Canvas;

struct ScreenSize {
    int width = 720;
    int height = 1280;
};

struct Services {
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<PhysicsEngine> physics;
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<Device> device;
    std::unique_ptr<UserInterface> ui;  // optional: without one no canvas takes input
    std::unique_ptr<Assets> assets;     // optional: without one every data file read fails, naming the file
};

class World {
public:
    explicit World(Services services, std::uint64_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // ---- objects ----
    Object& createObject(std::string name = "Object", Transform* parent = nullptr);
    // Builds the prefab, places its root, and only then wakes its objects, so the prefab's field values
    // are in place for Awake and OnEnable.
    Object& instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent = nullptr);
    // Destroys at the end of this frame, or `delaySeconds` of scaled time later; children go too.
    void destroy(Object& object, float delaySeconds = 0.0f);
    void destroyImmediate(Object& object);
    void dontDestroyOnLoad(Object& object);

    // Active objects only, in creation order.
    Object* find(std::string_view name) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const {
        for (const auto& o : objects_)
            if (o && o->alive() && o->activeInHierarchy())
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o && o->alive() && o->activeInHierarchy())
                for (T* t : o->getComponents<T>()) out.push_back(t);
        return out;
    }
    // Every live object, active or not, in creation order.
    std::vector<Object*> allObjects() const;

    // ---- scenes ----
    SceneRegistry& scenes() { return scenes_; }
    const SceneRegistry& scenes() const { return scenes_; }
    // Requests are carried out at the end of the frame; the first request of a frame wins.
    // Unknown names are logged and ignored. True when a load of `name` will happen: a caller writes what
    // the next scene reads only then.
    bool loadScene(std::string_view name);
    // The old scene keeps running for one more frame, then the new one replaces it.
    bool loadSceneInBackground(std::string_view name);
    void reloadScene();
    const std::string& sceneName() const { return sceneName_; }
    int sceneIndex() const { return scenes_.indexOf(sceneName_); }
    // Builds a scene now, outside any frame (start-up and tests).
    void loadSceneNow(std::string_view name);

    // ---- time ----
    const Time& time() const { return time_; }
    float deltaTime() const { return time_.inFixedStep ? Time::kFixedDeltaTime : time_.deltaTime; }
    float timeScale() const { return time_.timeScale; }
    void setTimeScale(float scale);

    // ---- frame ----
    // Runs one frame of `realSeconds` (headless runs use exactly 1/60 s).
    void runFrame(double realSeconds);
    std::int64_t frameCount() const { return time_.frameCount; }

    // ---- services ----
    PreferenceStore& prefs() { return *services_.prefs; }
    PhysicsEngine& physics() { return *services_.physics; }
    const PhysicsEngine& physics() const { return *services_.physics; }
    AudioEngine& audio() { return *services_.audio; }
    Device& device() { return *services_.device; }
    const Assets& assets() const { return *services_.assets; }
    Input& input() { return input_; }
    UserInterface* ui() const { return services_.ui.get(); }
    const Input& input() const { return input_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    ScreenSize screen() const { return screen_; }
    void setScreen(ScreenSize s) { screen_ = s; }

    // Cameras in increasing depth, then creation order; main is the first tagged "MainCamera".
    std::vector<Camera*> cameras() const;
    Camera* mainCamera() const;

    // ---- engine internals used by objects and components ----
    RoutineScheduler& routines() { return routines_; }
    void registerCamera(Camera& c);
    void unregisterCamera(Camera& c);
    // Canvases join here when attached, so the UI finds them without searching every object each frame.
    void registerCanvas(Canvas& c) { canvases_.push_back(&c); }
    void unregisterCanvas(Canvas& c) { std::erase(canvases_, &c); }
    // Every live canvas, active or not, in the order they were attached.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void componentAttached(Component& c);
    void activationChanged(Object& o, bool nowActive);
    void componentEnabledChanged(Component& c);
    bool building() const { return buildDepth_ > 0; }

private:
    struct PendingDestroy {
        Handle<Object> object;
        double due;
    };
    struct LoadRequest {
        std::string name;
        int framesLeft;
    };

    bool requestLoad(std::string_view name, int framesLeft);
    void wake(Object& o);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void runStarts();
    void forEachEnabled(std::uint8_t hook, void (Component::*call)());
    const std::vector<Object*>& hookedObjects(std::uint8_t hook);
    void destroyNow(Object& o);
    void processDestroys();
    void processLoad();
    void unloadScene();
    void buildScene(const std::string& name);
    void activatePending(size_t firstIndex);
    void compactObjects();

    Services services_;
    SceneRegistry scenes_;
    Input input_;
    Random random_;
    Log log_;
    Time time_;
    Clocks clocks_;
    RoutineScheduler routines_{clocks_};
    ScreenSize screen_;

    std::vector<std::unique_ptr<Object>> objects_;    // creation order; null where destroyed
    std::vector<std::unique_ptr<Object>> graveyard_;  // destroyed this frame; freed at its end
    std::vector<Handle<Component>> startQueue_;
    std::vector<PendingDestroy> destroys_;
    std::vector<Camera*> cameras_;
    std::vector<Canvas*> canvases_;
    // Per frame hook, the objects in creation order with a component that overrides it; rebuilt when a
    // component is attached or an object freed.
    std::array<std::vector<Object*>, 3> hooked_;
    bool hookedStale_ = true;
    bool objectsDied_ = false;  // since the last compaction
    std::optional<LoadRequest> load_;
    std::string sceneName_;
    std::uint64_t nextSerial_ = 1;
    int buildDepth_ = 0;
    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
};

}  // namespace mv
