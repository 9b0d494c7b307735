#include "core/world.h"

#include <algorithm>
#include <bit>

namespace mv {
namespace {
// Slack in seconds for comparing summed times, so that rounding does not put off a step or a
// destroy by a frame.
constexpr double kClockSlack = 1e-6;
}

World::World(Services services, std::uint64_t seed) : services_(std::move(services)), random_(seed) {
    if (!services_.assets) services_.assets = makeNoAssets();
    if (services_.ui)
        input_.setOverUiTest([this](Vec2 p, int id) { return services_.ui->isOverUi(*this, p, id); });
}

World::~World() {
    // Routines end first, while the objects they may use still exist.
    routines_.endAll();
    for (auto& o : objects_)
        if (o && o->alive()) destroyNow(*o);
    objects_.clear();
}

// ---------------------------------------------------------------- objects

Object& World::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<Object>(*this, std::move(name), nextSerial_++));
    Object& o = *objects_.back();
    if (parent) o.transform().setParent(parent, KeepWorldPose::no);
    // Inside a prefab or a scene recipe the object stays pending, and activatePending wakes it
    // once the whole batch is there.
    if (!building()) {
        o.pendingActivation_ = false;
        o.refreshActive();
    }
    return o;
}

Object& World::instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
    const size_t first = objects_.size();
    // A depth and not a flag, because a prefab may instantiate another. Only the outermost build
    // activates, and its range takes in the nested objects.
    ++buildDepth_;
    Object* root = nullptr;
    try {
        root = &prefab(*this);
    } catch (...) {
        --buildDepth_;
        throw;
    }
    --buildDepth_;
    // Parent and pose are settled before activation, so Awake and OnEnable already see them.
    if (parent) root->transform().setParent(parent, KeepWorldPose::no);
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    if (!building()) activatePending(first);
    return *root;
}

void World::destroy(Object& object, float delaySeconds) {
    if (!object.alive()) return;
    // Due times are in scaled time: with a time scale of 0 a delayed destroy does not come closer.
    // A negative delay counts as none.
    destroys_.push_back({object.handle(), time_.time + std::max(0.0f, delaySeconds)});
}

void World::destroyImmediate(Object& object) {
    destroyNow(object);
}

void World::dontDestroyOnLoad(Object& object) {
    // The flag belongs on the root, since unloadScene keeps or destroys whole trees by it.
    object.transform().root().object().survivesLoads_ = true;
}

Object* World::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o && o->alive() && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

Object* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o && o->alive() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (o && o->alive() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

std::vector<Object*> World::allObjects() const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (o && o->alive()) out.push_back(o.get());
    return out;
}

void World::destroyNow(Object& root) {
    if (!root.alive()) return;
    // The whole subtree goes: first its components are switched off, then told, then cut loose.
    std::vector<Object*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform().children()) subtree.push_back(&c->object());

    for (Object* o : subtree) {
        if (o->activeInHierarchy_) {
            o->activeInHierarchy_ = false;
            activationChanged(*o, false);
        }
        routines_.endRoutinesOf(*o);
    }
    for (Object* o : subtree)
        if (o->awoken_)
            for (size_t j = 0; j < o->components_.size(); ++j) o->components_[j]->OnDestroy();
    for (Object* o : subtree) {
        for (auto& c : o->components_) {
            if (c->life_.alive()) c->detached();
            c->life_.end();
        }
        o->life_.end();
    }
    objectsDied_ = true;
    if (Transform* p = root.transform().parent(); p && p->object().alive()) p->detachChild(&root.transform());
    root.transform().parent_ = nullptr;
}

// ---------------------------------------------------------------- lifecycle

void World::componentAttached(Component& c) {
    if (c.frameHooks_ != 0) hookedStale_ = true;
    c.attached();
    Object& o = c.object();
    if (o.pendingActivation_ || !o.activeInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
    if (c.life_.alive() && c.enabled_ && o.activeInHierarchy() && !c.enableCalled_) enableComponent(c);
}

void World::wake(Object& o) {
    o.awoken_ = true;
    for (size_t j = 0; j < o.components_.size(); ++j) {
        Component& c = *o.components_[j];
        if (!c.life_.alive()) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        // If a hook switched the object off, the components not yet reached get their Awake at the
        // next activation.
        if (!o.alive() || !o.activeInHierarchy()) return;
        if (c.life_.alive() && c.enabled_ && !c.enableCalled_) enableComponent(c);
    }
}

void World::activationChanged(Object& o, bool nowActive) {
    if (nowActive) {
        wake(o);
        return;
    }
    for (size_t j = 0; j < o.components_.size(); ++j) {
        Component& c = *o.components_[j];
        // Pairs the hooks: OnDisable goes only to a component that has had OnEnable.
        if (c.enableCalled_) disableComponent(c);
    }
    routines_.endRoutinesOf(o);
}

void World::componentEnabledChanged(Component& c) {
    Object& o = c.object();
    if (o.pendingActivation_ || !o.activeInHierarchy()) return;
    if (c.enabled_ && !c.enableCalled_) {
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        enableComponent(c);
    } else if (!c.enabled_ && c.enableCalled_) {
        disableComponent(c);
    }
}

void World::enableComponent(Component& c) {
    c.enableCalled_ = true;
    // The two flags keep a component to one queue entry, however often it is toggled before Start.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(handleOf(c));
    }
    c.OnEnable();
}

void World::disableComponent(Component& c) {
    c.enableCalled_ = false;
    c.OnDisable();
}

void World::runStarts() {
    std::vector<Handle<Component>> queue;
    // Swapped out first, so a component enabled by one of these Starts waits for the next call.
    queue.swap(startQueue_);
    for (Handle<Component>& h : queue) {
        Component* c = h.get();
        if (!c) continue;
        // Cleared even if Start is then skipped, so that enabling the component later queues it
        // again.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

const std::vector<Object*>& World::hookedObjects(std::uint8_t hook) {
    if (hookedStale_) {
        hookedStale_ = false;
        for (auto& list : hooked_) list.clear();
        for (const auto& o : objects_) {
            if (!o) continue;
            std::uint8_t hooks = 0;
            for (const auto& c : o->components_) hooks |= c->frameHooks_;
            for (size_t k = 0; k < hooked_.size(); ++k)
                if (hooks & (1u << k)) hooked_[k].push_back(o.get());
        }
    }
    return hooked_[static_cast<size_t>(std::countr_zero(hook))];
}

// Objects created during the pass are left out, as they were not in the list when it began; components
// attached during it have not started, so they are not called either.
void World::forEachEnabled(std::uint8_t hook, void (Component::*call)()) {
    const std::vector<Object*>& objects = hookedObjects(hook);
    for (Object* o : objects) {
        for (size_t j = 0; j < o->components_.size(); ++j) {
            if (!o->alive() || !o->activeInHierarchy()) break;
            Component& c = *o->components_[j];
            if ((c.frameHooks_ & hook) && c.started_ && c.enabled_ && c.life_.alive()) (c.*call)();
        }
    }
}

void World::activatePending(size_t firstIndex) {
    // Flags first, so every object of the batch sees the final hierarchy; then wake in creation order.
    for (size_t i = firstIndex; i < objects_.size(); ++i)
        if (objects_[i]) objects_[i]->pendingActivation_ = false;
    auto effective = [](const Object& o) {
        for (const Transform* t = &o.transform(); t; t = t->parent())
            if (!t->object().activeSelf_ || t->object().pendingActivation_) return false;
        return true;
    };
    const size_t end = objects_.size();
    for (size_t i = firstIndex; i < end; ++i)
        if (Object* o = objects_[i].get(); o && o->alive()) o->activeInHierarchy_ = effective(*o);
    // The flag is read again for each object, as an earlier wake may have switched a later one
    // off.
    for (size_t i = firstIndex; i < end; ++i)
        if (Object* o = objects_[i].get(); o && o->alive() && o->activeInHierarchy_) wake(*o);
}

// ---------------------------------------------------------------- scenes

bool World::requestLoad(std::string_view name, int framesLeft) {
    if (!scenes_.find(name)) {
        log_.print("no scene named \"" + std::string(name) + "\" in the build");
        return false;
    }
    if (!load_) load_ = LoadRequest{std::string(name), framesLeft};
    // A later request of the frame loses to the first: its caller must not act as if it were leaving.
    return load_->name == name;
}

bool World::loadScene(std::string_view name) {
    return requestLoad(name, 0);
}

bool World::loadSceneInBackground(std::string_view name) {
    return requestLoad(name, 1);
}

void World::reloadScene() {
    if (!sceneName_.empty()) loadScene(sceneName_);
}

void World::loadSceneNow(std::string_view name) {
    // In a frame the load has to wait, because unloading would destroy objects whose hooks may
    // still be running.
    if (inFrame_) {
        loadScene(name);
        return;
    }
    if (!scenes_.find(name)) {
        log_.print("no scene named \"" + std::string(name) + "\" in the build");
        return;
    }
    load_.reset();
    unloadScene();
    buildScene(std::string(name));
    compactObjects();
}

void World::unloadScene() {
    for (size_t i = 0; i < objects_.size(); ++i) {
        Object* o = objects_[i].get();
        if (o && o->alive() && !o->transform().root().object().survivesLoads_)
            destroyNow(o->transform().root().object());
    }
}

void World::buildScene(const std::string& name) {
    const SceneRecipe* recipe = scenes_.find(name);
    sceneName_ = name;
    time_.timeSinceSceneLoad = 0;
    // Objects that survived the unload lie before this index, so they are not activated again with
    // the new scene.
    const size_t first = objects_.size();
    ++buildDepth_;
    try {
        (*recipe)(*this);
    } catch (...) {
        --buildDepth_;
        throw;
    }
    --buildDepth_;
    activatePending(first);
}

void World::processLoad() {
    if (!load_) return;
    // A count of 1 lets one frame end go by: a background load asked for in an Update of frame 10
    // happens at the end of frame 11.
    if (load_->framesLeft > 0) {
        --load_->framesLeft;
        return;
    }
    // The name is copied because the reset destroys it. Resetting before the build keeps a load
    // requested by the new scene's own Awake for a later frame.
    const std::string name = load_->name;
    load_.reset();
    unloadScene();
    buildScene(name);
}

void World::processDestroys() {
    std::vector<PendingDestroy> due;
    // Due entries are gathered first and destroyed afterwards, because an OnDestroy may call
    // destroy and so add to destroys_ during the walk.
    std::erase_if(destroys_, [&](const PendingDestroy& d) {
        if (!d.object) return true;
        if (time_.time + kClockSlack >= d.due) {
            due.push_back(d);
            return true;
        }
        return false;
    });
    // The handle is resolved only now, since an earlier entry may have taken this object along in
    // its subtree.
    for (PendingDestroy& d : due)
        if (Object* o = d.object.get()) destroyNow(*o);
}

void World::compactObjects() {
    if (!objectsDied_) return;
    objectsDied_ = false;
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o || !o->alive(); });
    hookedStale_ = true;
}

// ---------------------------------------------------------------- time and frames

void World::setTimeScale(float scale) {
    time_.timeScale = std::max(0.0f, scale);
}

void World::runFrame(double realSeconds) {
    prefs().commit();
    inFrame_ = true;
    const float dt =
        static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(Time::kMaxFrameTime)));
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.timeSinceSceneLoad += time_.deltaTime;
    ++time_.frameCount;
    clocks_ = {time_.time, time_.unscaledTime, time_.frameCount, clocks_.physicsSteps};

    input_.latch();
    if (services_.ui) services_.ui->processInput(*this);
    runStarts();

    fixedAccumulator_ += time_.deltaTime;
    while (fixedAccumulator_ + kClockSlack >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        time_.inFixedStep = true;
        forEachEnabled(frame_hooks::fixedUpdate, &Component::FixedUpdate);
        physics().step();
        ++clocks_.physicsSteps;
        time_.inFixedStep = false;
    }

    forEachEnabled(frame_hooks::update, &Component::Update);
    routines_.resumeDue();
    forEachEnabled(frame_hooks::lateUpdate, &Component::LateUpdate);

    processDestroys();
    processLoad();
    compactObjects();
    inFrame_ = false;
    prefs().commit();
}

// ---------------------------------------------------------------- cameras

void World::registerCamera(Camera& c) {
    cameras_.push_back(&c);
}

void World::unregisterCamera(Camera& c) {
    std::erase(cameras_, &c);
}

std::vector<Camera*> World::cameras() const {
    std::vector<Camera*> out;
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Cameras of equal depth keep the order in which they were registered.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* World::mainCamera() const {
    // The first registered match wins, whatever its depth.
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled() && c->object().tag() == "MainCamera") return c;
    return nullptr;
}

}  // namespace mv
