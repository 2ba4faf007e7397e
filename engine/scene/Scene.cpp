/*
 * Takes a scene's behaviours from registration to removal. Register queues a behaviour for Awake,
 * the frame loop gives it Start and Update, and it hears OnDestroy before its node is detached.
 * Tick shows the order of a frame: clock, behaviours, routines, systems, then removal, so an
 * object queued for destruction stays in place until the later steps have run. A behaviour that
 * leaves becomes a null hole in the lists walked by index, and Compact closes the holes once the
 * walk is over.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Wiring.h"

namespace ember {

Scene::Scene(std::string sceneName)
    : name(std::move(sceneName)), root_(std::make_unique<Node>("")) {
    root_->scene_ = this;
}

Scene::~Scene() {
    Shutdown();
}

void Scene::Shutdown() {
    if (shuttingDown_) return;
    // Set before any callback, so a nested Shutdown returns at once and Unregister leaves the
    // lists alone while they are being copied, cleared and freed.
    shuttingDown_ = true;
    routines_.Clear();
    for (const auto& s : systems_) s->Clear();
    // Every object hears OnDestroy before anything is freed.
    for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
        if (b && b->awoken_) b->OnDestroy();
    // OnDestroy may have started new routines, and these must go while the objects they use still
    // exist.
    routines_.Clear();
    // Everything goes at once: no list needs keeping up to date while the objects are freed.
    behaviours_.clear();
    updating_.clear();
    byClass_.clear();
    awakeQueue_.clear();
    found_.clear();
    root_.reset();
    templates_.clear();
}

// Only the first name is looked for in the whole tree; the rest is followed down from that single
// hit. For "inventorySlots/3" the slash is at 14, so the search is for "inventorySlots" and that
// node is asked for "3". Only hits are remembered, so a failed path is searched again on each
// call.
Node* Scene::Find(std::string_view path, std::string* why) const {
    if (auto it = found_.find(std::string(path)); it != found_.end()) return it->second;
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::vector<Node*> hits;
    if (root_) root_->FindAll(first, hits);
    std::erase_if(hits, [](Node* n) { return n->IsDestroyed(); });
    if (hits.size() != 1) {
        if (why)
            *why = hits.empty() ? "no object named \"" + std::string(first) + "\""
                                : std::to_string(hits.size()) + " objects are named \"" +
                                      std::string(first) + "\": give the path from a parent";
        return nullptr;
    }
    Node* n = slash == std::string_view::npos ? hits[0] : hits[0]->Find(path.substr(slash + 1));
    if (!n && why) *why = "no object at \"" + std::string(path) + "\"";
    if (n) found_.emplace(path, n);
    return n;
}

Behaviour* Scene::FindBehaviour(std::string_view className, std::string* why) const {
    Behaviour* found = nullptr;
    int count = 0;
    if (auto it = byClass_.find(className); it != byClass_.end()) {
        for (Behaviour* b : it->second) {
            // An object awaiting removal is still listed under its class and must not make a
            // single match look like two.
            if (b->GetNode().IsDestroyed()) continue;
            found = b;
            ++count;
        }
    }
    if (count == 1) return found;
    if (why)
        *why = count == 0 ? "no " + std::string(className) + " in the scene"
                          : std::to_string(count) + " objects have a " + std::string(className) +
                                ": use PATH:" + std::string(className) + ".field";
    return nullptr;
}

Node& Scene::AddTemplate(std::string templateName) {
    templates_.push_back(std::make_unique<Node>(std::move(templateName)));
    return *templates_.back();
}

// When two templates share a name, the one added first is returned.
Node* Scene::Template(std::string_view templateName) const {
    for (const auto& t : templates_)
        if (t->name == templateName) return t.get();
    return nullptr;
}

Node* Scene::Instantiate(const Node& tmpl, Node* parent) {
    if (!parent) parent = root_.get();
    Node* n = parent->Adopt(tmpl.Clone());
    // Awake runs for everything queued so far before the caller gets the node.
    FlushAwake();
    return n;
}

void Scene::Register(Behaviour* b) {
    b->registeredIn_ = this;
    b->order_ = nextOrder_++;
    behaviours_.push_back(b);
    updating_.push_back(b);
    // The name is stored because GetClassInfo is virtual: once destruction has reached the base
    // class it would no longer answer for the derived one, and Unregister still needs the key.
    b->registeredAs_ = b->GetClassInfo().name;
    byClass_[b->registeredAs_].push_back(b);
    awakeQueue_.push_back(b);
}

void Scene::Unregister(Behaviour* b) {
    if (shuttingDown_) {
        b->registeredIn_ = nullptr;
        return;
    }
    // This may run in the middle of UpdateBehaviours, so the slot is nulled rather than erased;
    // erasing would shift later entries under the loop's index.
    auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
    if (it != behaviours_.end()) {
        *it = nullptr;
        compact_ = true;
    }
    if (auto u = std::find(updating_.begin(), updating_.end(), b); u != updating_.end()) {
        *u = nullptr;
        compactUpdating_ = true;
    }
    if (auto c = byClass_.find(b->registeredAs_); c != byClass_.end()) std::erase(c->second, b);
    std::erase(awakeQueue_, b);
    routines_.StopAll(b);
    b->registeredIn_ = nullptr;
}

void Scene::QueueDestroy(Node* n) {
    destroyQueue_.push_back(n);
    TreeChanged();
}

// Awake may create more behaviours, so the queue is swapped out before the walk and the outer loop
// repeats until nothing new arrives.
void Scene::FlushAwake() {
    while (!awakeQueue_.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(awakeQueue_);
        for (Behaviour* b : batch) {
            if (b->awoken_) continue;
            // Set before the call, so a nested FlushAwake, for instance through Instantiate,
            // cannot run Awake twice.
            b->awoken_ = true;
            b->Awake();
        }
    }
}

void Scene::BeginFrame(float dt) {
    time_ += dt;
    ++frame_;
    routines_.BeginFrame(time_, frame_);
}

void Scene::UpdateBehaviours(float dt) {
    FlushAwake();
    // The count is fixed before the loop: with three entries, a fourth added during an Update
    // waits for the next frame. Entries are reached by index because such an addition may
    // reallocate the vector.
    std::size_t n = updating_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = updating_[i];
        // A disabled or inactive behaviour keeps its slot, so its Start comes in the first frame
        // that finds it enabled and active.
        if (!b || !b->enabled || !b->node_->ActiveInHierarchy()) continue;
        if (!b->started_) {
            b->started_ = true;
            CheckWired(*b);
            b->Start();
            if (updating_[i] != b) continue;  // destroyed itself in Start
        }
        b->Update(dt);
        // updates_ is read only after Update has run, and the slot is compared again because
        // Update may have unregistered b.
        if (updating_[i] == b && !b->updates_) {
            updating_[i] = nullptr;
            compactUpdating_ = true;
        }
    }
    Compact();
}

void Scene::Compact() {
    if (compact_) {
        std::erase(behaviours_, nullptr);
        compact_ = false;
    }
    if (compactUpdating_) {
        std::erase(updating_, nullptr);
        compactUpdating_ = false;
    }
}

void Scene::ResumeRoutines() {
    routines_.Resume();
}

void Scene::StepSystems(float dt) {
    for (const auto& s : systems_) s->Step(dt);
}

SceneSystem& Scene::AddSystem(std::unique_ptr<SceneSystem> s) {
    systems_.push_back(std::move(s));
    return *systems_.back();
}

// Children go before their parent. Nothing is freed here, so OnDestroy can still reach the rest of
// the subtree; a behaviour that never had Awake gets no OnDestroy.
void Scene::TearDown(Node* n) {
    for (auto& c : n->children_) TearDown(c.get());
    for (const auto& s : systems_) s->Forget(n);
    for (auto& b : n->behaviours_) {
        routines_.StopAll(b.get());
        if (b->awoken_) b->OnDestroy();
    }
}

namespace {
// The topmost destroyed objects: everything under them goes with them.
void CollectDestroyed(Node* n, std::vector<Node*>& out) {
    for (const auto& c : n->Children()) {
        if (c->IsDestroyed())
            out.push_back(c.get());
        else
            CollectDestroyed(c.get(), out);
    }
}
}  // namespace

void Scene::RemoveDestroyed() {
    while (!destroyQueue_.empty() && root_) {
        // The queue only signals that there is work; the nodes themselves come from walking the
        // tree, so one queued twice, or along with its parent, is handled once. OnDestroy may
        // queue more, which the next round picks up.
        destroyQueue_.clear();
        std::vector<Node*> batch;
        CollectDestroyed(root_.get(), batch);
        for (Node* n : batch) TearDown(n);
        // A separate pass, so every node of the batch has been torn down before the first is
        // detached.
        for (Node* n : batch) n->parent_->DetachChild(n);
    }
    Compact();
}

void Scene::Tick(float dt) {
    BeginFrame(dt);
    UpdateBehaviours(dt);
    ResumeRoutines();
    StepSystems(dt);
    RemoveDestroyed();
}

}  // namespace ember
