#pragma once
// A screen: its tree of objects, its templates, its routines and its systems (the tweens). Loading
// another scene destroys this one and everything in it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/SceneSystem.h"
#include "engine/seq/Routine.h"

namespace ember {

class Scene {
  public:
    explicit Scene(std::string sceneName);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    std::string name;
    // How much of the world the window shows, in canvas units: the 1080 x 1920 canvas always
    // fits, and a taller or wider window shows more around it. The app keeps it up to date.
    Vec2 extent{kCanvasWidth, kCanvasHeight};

    Node& Root() { return *root_; }
    const Node& Root() const { return *root_; }

    // A path whose first name matches exactly one object of the scene ("GameManager",
    // "inventorySlots/3"). Returns null and says why when nothing or more than one matches.
    // What a path found is remembered until an object is added, moved, reordered or destroyed
    // (scripts ask for the same few paths every frame).
    Node* Find(std::string_view path, std::string* why = nullptr) const;
    // The one behaviour of that class in the scene (null and why when none or several).
    Behaviour* FindBehaviour(std::string_view className, std::string* why = nullptr) const;
    template <class T>
    T* FindObjectOfType() const {
        for (Behaviour* b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }

    // Templates are kept for the scene's whole life; Instantiate makes live copies.
    Node& AddTemplate(std::string templateName);
    Node* Template(std::string_view templateName) const;
    Node* Instantiate(const Node& tmpl, Node* parent);

    RoutineScheduler& Routines() { return routines_; }
    // The scene's one system of that kind, made on first use (the tweens: Tweens(scene)).
    template <class T>
    T& System() {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        return static_cast<T&>(AddSystem(std::make_unique<T>()));
    }
    double Time() const { return time_; }
    int64_t Frame() const { return frame_; }

    // The frame, in order (the app calls these; tests may call them directly).
    void BeginFrame(float dt);
    void UpdateBehaviours(float dt);
    void ResumeRoutines();
    void StepSystems(float dt);
    void RemoveDestroyed();
    void FlushAwake();
    void Shutdown();
    // One whole frame without input or drawing.
    void Tick(float dt = 1.0f / 60.0f);

    std::size_t BehaviourCount() const { return behaviours_.size(); }
    const std::vector<Behaviour*>& Behaviours() const { return behaviours_; }

  private:
    friend class Node;
    friend class Behaviour;
    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    void QueueDestroy(Node* n);
    void TearDown(Node* n);
    SceneSystem& AddSystem(std::unique_ptr<SceneSystem> s);
    void Compact();
    // The tree changed: paths found before may now lead elsewhere.
    void TreeChanged() { found_.clear(); }

    std::unique_ptr<Node> root_;
    std::vector<std::unique_ptr<Node>> templates_;
    std::vector<Behaviour*> behaviours_;  // creation order
    // Those that may still want Start or Update, in creation order: a class that does not
    // override Update leaves it after its first call (most of the map's tiles).
    std::vector<Behaviour*> updating_;
    std::unordered_map<std::string_view, std::vector<Behaviour*>> byClass_;
    mutable std::unordered_map<std::string, Node*> found_;
    std::vector<Behaviour*> awakeQueue_;
    std::vector<Node*> destroyQueue_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    uint64_t nextOrder_ = 1;
    double time_ = 0;
    int64_t frame_ = 0;
    bool compact_ = false;
    bool compactUpdating_ = false;
    bool shuttingDown_ = false;
};

}  // namespace ember
