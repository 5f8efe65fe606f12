/*
 * Turns fingers and keys into handler calls on UI objects, once in each input phase. Process
 * refreshes the canvases, finds the topmost object under each finger and takes a Pointer through
 * Press, Move and Release, then handles the keys. Raycast decides what lies on top for both: a
 * control can take keyboard focus only if a pointer could press it. Submitting the focused control
 * goes through Click, which sends the same press and release as a finger. Handlers may change the
 * scene, so objects remembered between frames are held in Ptr and tested before use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace trackside::engine {

namespace {

template <class H>
bool Handles(const GameObject& go) {
    for (const auto& c : go.Components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The first object from `from` up through its parents with an enabled handler of H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    // What was hit is often a child, such as the text on a button, so the search climbs until some
    // object handles H.
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (Handles<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Tells every enabled handler of H on the object, each inside the exception boundary.
template <class H, class F>
void Send(World& world, GameObject* go, const char* what, F&& tell) {
    if (!go) return;
    const auto& components = go->Components();
    // Indexed, with the size read again each round, because a handler may add components to this
    // very object.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        auto* handler = dynamic_cast<H*>(c);
        if (handler && c->isActiveAndEnabled()) world.Guard(c, what, [&] { tell(*handler); });
    }
}

// The UI components of one object, found in one pass.
struct UiParts {
    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Graphic* graphic = nullptr;
};

UiParts PartsOf(const GameObject& go) {
    UiParts parts;
    for (const auto& c : go.Components()) {
        // Comparing the exact type is enough for Canvas and CanvasGroup, which are final. Graphics
        // have derived types and need IsA; the first one on the object counts.
        const TypeInfo& type = c->GetType();
        if (&type == &RectTransform::StaticType())
            parts.rect = static_cast<const RectTransform*>(c.get());
        else if (&type == &Canvas::StaticType())
            parts.canvas = static_cast<const Canvas*>(c.get());
        else if (&type == &CanvasGroup::StaticType())
            parts.group = static_cast<const CanvasGroup*>(c.get());
        else if (!parts.graphic && type.IsA(Graphic::StaticType()))
            parts.graphic = static_cast<const Graphic*>(c.get());
    }
    return parts;
}

// Whether graphics on this object and below it may take pointers. A disabled group counts as none.
// Blocking switched off above stays off, unless this group ignores its parents and blocks itself.
bool BlocksBelow(const UiParts& parts, bool blocksAbove) {
    const CanvasGroup* g = parts.group;
    if (!g || !g->isActiveAndEnabled()) return blocksAbove;
    return (g->ignoreParentGroups || blocksAbove) && g->blocksRaycasts;
}

// Maps the node's space to its parent's: scale first, then rotation, then translation. TopmostIn
// multiplies these on the way down, so no node has to climb back to the root for its matrix.
glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}

// A root canvas maps its units onto screen pixels, so the screen point serves as a world point at
// z 0. The inverse brings it into the units of the rect.
bool Hits(const glm::mat4& toWorld, const Rect& rect, glm::vec2 point) {
    // A collapsed transform (scale 0) gives no finite local point, so nothing is hit.
    const glm::vec4 local = glm::inverse(toWorld) * glm::vec4(point, 0.0f, 1.0f);
    return rect.Contains(glm::vec2(local));
}

// The raycast target hit last in drawing order in the subtree of `node`: children after their
// parent, later siblings after earlier ones.
GameObject* TopmostIn(const Transform& node, const UiParts& parts, const Rect& rect,
                      const glm::mat4& toWorld, bool blocks, glm::vec2 point) {
    GameObject* found = nullptr;
    const Graphic* g = parts.graphic;
    // The flag gates this node alone. The children are visited even when it is off, since a group
    // further down may ignore its parents and block again.
    if (blocks && g && g->raycastTarget && g->isActiveAndEnabled() && Hits(toWorld, rect, point))
        found = &node.gameObject();
    for (const Transform* child : node.Children()) {
        const GameObject& go = child->gameObject();
        if (!go.activeInHierarchy()) continue;
        const UiParts childParts = PartsOf(go);
        // A switched-off nested canvas takes its whole subtree out of pointer routing.
        if (childParts.canvas && !childParts.canvas->enabled()) continue;
        const Rect childRect = childParts.rect ? childParts.rect->RectIn(rect) : Rect{};
        if (GameObject* hit =
                TopmostIn(*child, childParts, childRect, toWorld * LocalMatrix(*child),
                          BlocksBelow(childParts, blocks), point))
            found = hit;
    }
    return found;
}

// Effective alpha of the groups above and on a UI object.
float GroupAlpha(const Transform& node) {
    float alpha = 1.0f;
    for (const Transform* t = &node; t; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (!group || !group->isActiveAndEnabled()) continue;
        alpha *= group->alpha;
        // The group's own alpha is already multiplied in: 0.5 below a parent of 0.5 gives 0.25, or
        // 0.5 when the inner group ignores its parents.
        if (group->ignoreParentGroups) break;
    }
    return alpha;
}

// An object counts as its own ancestor; a null node has none, so a raycast that hit nothing gives
// false.
bool IsSelfOrAncestor(const GameObject& ancestor, const GameObject* node) {
    for (const Transform* t = node ? &node->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    hook_ = world_.AddPhaseHook(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
    // The hook captured this object, so the world must not keep it any longer.
    world_.RemovePhaseHook(hook_);
}

void EventSystem::AddCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [](const Ptr<Canvas>& c) { return !c; });
    // A canvas already listed keeps its place. One that was disabled has been removed, so enabling
    // it again puts it last, which means on top among equal sorting orders.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.emplace_back(&canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ptr<Canvas>& c) { return !c || c == &canvas; });
}

GameObject* EventSystem::Raycast(glm::vec2 screenPoint) const {
    GameObject* best = nullptr;
    int bestOrder = 0;
    for (const Ptr<Canvas>& ref : canvases_) {
        const Canvas* canvas = ref.Get();
        // Nested canvases are listed too, but TopmostIn reaches them through their root, with the
        // layout and groups above them applied.
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        const Transform& t = canvas->transform();
        const UiParts parts = PartsOf(canvas->gameObject());
        GameObject* hit = TopmostIn(t, parts, canvas->rect(), t.localToWorldMatrix(),
                                    BlocksBelow(parts, true), screenPoint);
        // Canvases register in the order they were enabled: the later of equal orders lies on top.
        if (hit && (!best || canvas->sortingOrder >= bestOrder)) {
            best = hit;
            bestOrder = canvas->sortingOrder;
        }
    }
    return best;
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    // Looks at the finger's current place in the input, not at the pointer state, so it does not
    // depend on Process having seen the finger. An unknown id gives false.
    for (const Finger& f : world_.input().Fingers())
        if (f.id == fingerId) return Raycast(f.position) != nullptr;
    return false;
}

// True means that the target or a parent handles presses or clicks, not that a control acted on
// it.
bool EventSystem::Click(GameObject& target) {
    if (!target.activeInHierarchy()) return false;
    if (!FindHandler<IPointerDownHandler>(&target) && !FindHandler<IPointerClickHandler>(&target))
        return false;
    glm::vec2 centre(target.transform().position());
    if (const auto* rt = target.GetComponent<RectTransform>()) {
        const auto corners = rt->ScreenCorners();
        // Corners 0 and 2 lie opposite each other, so their mean is the centre, also for a rotated
        // rect.
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    // A local pointer, kept out of pointers_, leaves the real fingers' presses and drags alone.
    // The target is passed as the hit without a raycast, so whatever covers it does not matter.
    Pointer p;
    p.id = kClickPointerId;
    p.active = true;
    Press(p, centre, &target);
    Release(p, &target, true);
    return true;
}

void EventSystem::Process() {
    // Layout comes first, so that the raycasts below test against the current screen size.
    for (const Ptr<Canvas>& ref : canvases_)
        if (Canvas* canvas = ref.Get(); canvas && canvas->isActiveAndEnabled()) canvas->Refresh();

    // Marks every pointer as missing; those still unmarked after the loop have lost their finger.
    for (Pointer& p : pointers_) p.seen = false;
    const auto& fingers = world_.input().Fingers();
    for (size_t i = 0; i < fingers.size(); ++i) {
        const Finger finger = fingers[i];
        // Cast anew for each finger, because handlers run for the previous one may have changed
        // what lies on top.
        GameObject* hit = Raycast(finger.position);
        auto it = std::find_if(pointers_.begin(), pointers_.end(),
                               [&](const Pointer& p) { return p.active && p.id == finger.id; });
        Pointer* p = it == pointers_.end() ? nullptr : &*it;
        if (!p) {
            // The pointer takes over from the keyboard: one highlighted control at a time.
            SetFocus(nullptr);
            p = &Acquire(finger.id);
            Press(*p, finger.position, hit);
        } else {
            Move(*p, finger.position, hit);
        }
        p->seen = true;
        // A finger that is first seen when it has already ended is pressed and released in the
        // same pass, so a very short tap still clicks.
        if (finger.phase == TouchPhase::Ended) Release(*p, hit, true);
    }
    // A finger gone from the input without ending (the input was reset) lets go without a click.
    for (Pointer& p : pointers_)
        if (p.active && !p.seen) Release(p, nullptr, false);
    // Keys come last and see the focus as the fingers left it: Tab in the frame of a new touch
    // starts from no focus.
    ProcessKeys();
}

void EventSystem::ProcessKeys() {
    const Input& in = world_.input();
    if (in.GetKeyDown("Tab"))
        CycleFocus(in.GetKey("Left Shift") || in.GetKey("Right Shift") ? -1 : 1);
    if (in.GetKeyDown("Return") || in.GetKeyDown("Keypad Enter")) SubmitFocus();
    // Tab and the submit keys work regardless of this setting; only the arrows depend on it.
    if (!arrowNavigation) return;
    if (in.GetKeyDown("Up")) MoveFocus({0.0f, 1.0f});
    if (in.GetKeyDown("Down")) MoveFocus({0.0f, -1.0f});
    if (in.GetKeyDown("Left")) MoveFocus({-1.0f, 0.0f});
    if (in.GetKeyDown("Right")) MoveFocus({1.0f, 0.0f});
}

void EventSystem::SetFocus(Selectable* selectable) {
    Selectable* old = focus_.Get();
    // If focus_ still named a control that had dropped its highlight, this return would keep it
    // from being highlighted again. CollectCandidates clears such a focus beforehand.
    if (old == selectable) return;
    // The old control is told first, so two are never highlighted at once.
    if (old) old->SetFocused(false);
    focus_ = selectable;
    if (selectable) selectable->SetFocused(true);
}

void EventSystem::CycleFocus(int step) {
    const int at = CollectCandidates();
    const int count = static_cast<int>(candidates_.size());
    if (count == 0) {
        SetFocus(nullptr);
        return;
    }
    // Without a focus, stepping forward starts at the first control and backward at the last.
    // Otherwise it wraps round; adding count keeps the remainder from being negative: from 0 back
    // by one among 3 is (-1 + 3) % 3 = 2.
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    SetFocus(candidates_[static_cast<size_t>(next)].selectable);
}

void EventSystem::MoveFocus(glm::vec2 direction) {
    const int at = CollectCandidates();
    if (candidates_.empty()) {
        SetFocus(nullptr);
        return;
    }
    // With no focus to start from, any arrow goes to the first control in reading order on the top
    // canvas.
    if (at < 0) {
        SetFocus(candidates_.front().selectable);
        return;
    }
    const glm::vec2 from = candidates_[static_cast<size_t>(at)].centre;
    const glm::vec2 d = glm::normalize(direction);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (const FocusCandidate& c : candidates_) {
        const glm::vec2 offset = c.centre - from;
        const float along = glm::dot(offset, d);
        // The cross product with a unit vector is the distance from the line through the focused
        // control along the direction.
        const float aside = std::abs(offset.x * d.y - offset.y * d.x);
        // Only inside a cone about the direction (not the focused control itself, nor what
        // lies beside it); straight ahead wins over nearer but far off to the side.
        if (along <= 0.5f || aside > 2.0f * along) continue;
        // The lowest score wins: a control 100 ahead and not aside scores 100, one 60 ahead and 40
        // aside scores 140.
        const float score = along + 2.0f * aside;
        if (!best || score < bestScore) {
            best = c.selectable;
            bestScore = score;
        }
    }
    // With nothing in the cone the focus stays where it is.
    if (best) SetFocus(best);
}

// Asks the control as well, since focus_ can still point to one that has dropped its focus.
Selectable* EventSystem::focused() const {
    Selectable* focus = focus_.Get();
    return focus && focus->isFocused() ? focus : nullptr;
}

bool EventSystem::SubmitFocus() {
    Selectable* focus = focused();
    if (!focus || !focus->isActiveAndEnabled() || !dynamic_cast<IPointerClickHandler*>(focus))
        return false;
    return Click(focus->gameObject());
}

// Rebuilds candidates_ in focus order and returns the index of the focused control, or -1 when it
// is not among them. The index is good only until the next call, which fills the list again.
int EventSystem::CollectCandidates() {
    // A control switched off meanwhile lost its focus for good, even if it is back by now.
    if (!focused()) focus_ = nullptr;
    candidates_.clear();
    canvasOrder_.clear();
    // Top-most first: the higher sorting order, and of equal orders the one enabled later.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
        if (const Canvas* c = it->Get(); c && c->isActiveAndEnabled() && c->isRootCanvas())
            canvasOrder_.push_back(c);
    // Must be stable: the list was filled from the canvas enabled last, and equal sorting orders
    // have to stay that way.
    std::stable_sort(
        canvasOrder_.begin(), canvasOrder_.end(),
        [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (size_t i = 0; i < canvasOrder_.size(); ++i) {
        // Each canvas sorts only its own stretch of the list, so all controls of a higher canvas
        // come before those of a lower one.
        const size_t start = candidates_.size();
        CollectIn(canvasOrder_[i]->transform());
        const auto first = candidates_.begin() + static_cast<std::ptrdiff_t>(start);
        // Reading order: rows from the top, each row from the left. A control joins the row of
        // the highest control not yet placed while its centre is above that one's lower edge.
        std::sort(first, candidates_.end(), [](const FocusCandidate& a, const FocusCandidate& b) {
            // Compares exact heights. Treating nearly equal ones as one row here would not be a
            // consistent order, which std::sort requires, so rows are formed afterwards.
            return a.centre.y != b.centre.y ? a.centre.y > b.centre.y : a.centre.x < b.centre.x;
        });
        for (auto row = first; row != candidates_.end();) {
            // The floor is that of the row's first control and does not sink as others join. With
            // centres at 100, 85 and 70 and a half height of 20 it is 80, so the third starts a
            // new row. The first control always fits, so the loop advances.
            const float rowFloor = row->centre.y - row->halfHeight;
            auto end = row;
            while (end != candidates_.end() && end->centre.y >= rowFloor) ++end;
            std::sort(row, end, [](const FocusCandidate& a, const FocusCandidate& b) {
                return a.centre.x < b.centre.x;
            });
            row = end;
        }
    }
    for (size_t i = 0; i < candidates_.size(); ++i)
        if (candidates_[i].selectable == focus_.Get()) return static_cast<int>(i);
    return -1;
}

void EventSystem::CollectIn(const Transform& node) {
    const GameObject& go = node.gameObject();
    for (const auto& component : go.Components()) {
        auto* s = dynamic_cast<Selectable*>(component.get());
        if (!s || !s->keyboardFocus || !s->isActiveAndEnabled() || !s->IsInteractable()) continue;
        const auto* rect = go.GetComponent<RectTransform>();
        // Raycast does not look at alpha, so controls faded out completely are dropped here.
        if (!rect || GroupAlpha(node) <= 0.0f) continue;
        const auto corners = rect->ScreenCorners();
        const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
        // Only what a pointer could press: nothing in front of it, inside the screen's canvases.
        if (!IsSelfOrAncestor(go, Raycast(centre))) continue;
        candidates_.push_back({s, centre, std::abs(corners[2].y - corners[0].y) * 0.5f});
        // One candidate per object is enough, as Click addresses the object.
        break;
    }
    for (const Transform* child : node.Children()) {
        const GameObject& c = child->gameObject();
        if (!c.activeInHierarchy()) continue;
        // Skips the same subtrees as TopmostIn.
        if (const auto* canvas = c.GetComponent<Canvas>(); canvas && !canvas->enabled()) continue;
        CollectIn(*child);
    }
}

EventSystem::Pointer& EventSystem::Acquire(int id) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [](const Pointer& p) { return !p.active; });
    Pointer& p = it == pointers_.end() ? pointers_.emplace_back() : *it;
    // A reused slot must not carry over anything from its last finger.
    p = Pointer{};
    p.id = id;
    p.active = true;
    return p;
}

void EventSystem::Press(Pointer& p, glm::vec2 position, GameObject* hit) {
    p.data = PointerEventData{};
    p.data.pointerId = p.id;
    p.data.position = p.data.pressPosition = position;
    // Entering comes before the press, so a control sees both in that order.
    UpdateEnter(p, hit);
    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    if (pressed)
        Send<IPointerDownHandler>(world_, pressed, "OnPointerDown",
                                  [&](auto& h) { h.OnPointerDown(p.data); });
    else
        pressed = FindHandler<IPointerClickHandler>(hit);
    p.press = pressed;
    // Looked up apart from the press target: a button inside a draggable list takes the press
    // while the list takes the drag.
    p.drag = FindHandler<IDragHandler>(hit);
    // Sent at the press, so that a handler can clear useDragThreshold in the data before Move
    // reads it.
    Send<IInitializePotentialDragHandler>(world_, p.drag.Get(), "OnInitializePotentialDrag",
                                          [&](auto& h) { h.OnInitializePotentialDrag(p.data); });
}

void EventSystem::Move(Pointer& p, glm::vec2 position, GameObject* hit) {
    p.data.delta = position - p.data.position;
    p.data.position = position;
    UpdateEnter(p, hit);
    // A finger at rest sends no drag events, though what it has entered was still updated above.
    if (!p.drag || p.data.delta == glm::vec2(0.0f)) return;
    // Measured from the press position, not per frame, so slow movement adds up: with a threshold
    // of 10, three steps of 4 in a line start the drag at the third.
    if (!p.dragging && (!p.data.useDragThreshold ||
                        glm::distance(position, p.data.pressPosition) >= dragThreshold)) {
        p.dragging = p.data.dragging = true;
        Send<IBeginDragHandler>(world_, p.drag.Get(), "OnBeginDrag",
                                [&](auto& h) { h.OnBeginDrag(p.data); });
    }
    // The frame that begins a drag also sends its first OnDrag, so that movement is not lost.
    if (p.dragging)
        Send<IDragHandler>(world_, p.drag.Get(), "OnDrag", [&](auto& h) { h.OnDrag(p.data); });
}

void EventSystem::Release(Pointer& p, GameObject* hit, bool mayClick) {
    GameObject* pressed = p.press.Get();
    // The release goes to the object that was pressed, wherever the finger is now.
    Send<IPointerUpHandler>(world_, pressed, "OnPointerUp",
                            [&](auto& h) { h.OnPointerUp(p.data); });
    // Compares handlers rather than hits, so sliding from a button's text to its background still
    // clicks. If the pressed object handles no click itself, none is sent, even when a parent
    // would take it.
    if (mayClick && pressed && FindHandler<IPointerClickHandler>(hit) == pressed)
        Send<IPointerClickHandler>(world_, p.press.Get(), "OnPointerClick",
                                   [&](auto& h) { h.OnPointerClick(p.data); });
    if (p.dragging)
        Send<IEndDragHandler>(world_, p.drag.Get(), "OnEndDrag",
                              [&](auto& h) { h.OnEndDrag(p.data); });
    // A lifted finger does not hover, so whatever it had entered is told that it left.
    UpdateEnter(p, nullptr);
    // Clears active, which frees the slot for Acquire.
    p = Pointer{};
}

void EventSystem::UpdateEnter(Pointer& p, GameObject* hit) {
    // Only objects with an enter handler are tracked, so moving between children of one control
    // sends nothing, and an object that handles only the exit gets no call.
    GameObject* target = FindHandler<IPointerEnterHandler>(hit);
    if (target == p.enter.Get()) return;
    Send<IPointerExitHandler>(world_, p.enter.Get(), "OnPointerExit",
                              [&](auto& h) { h.OnPointerExit(p.data); });
    // Set between the two calls: the old object has left before the new one is entered.
    p.enter = target;
    Send<IPointerEnterHandler>(world_, target, "OnPointerEnter",
                               [&](auto& h) { h.OnPointerEnter(p.data); });
}

}  // namespace trackside::engine
