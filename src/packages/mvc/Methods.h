#pragma once
// View methods reachable by name: layout callbacks and timeline frame events.
// Each view class lists its methods once, with their own names, so a layout or
// timeline can call them by the name it carries (broadcast events are listened
// to by id instead, see View::addEvent):
//
//   static void describe(mvc::Methods<MyDialog> m) {
//       m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose), WH_FRAME(onEnd));
//   }
//
// describe() must be public (a private one is not seen, and the class then has no
// methods); the methods themselves may be private.
// Callback methods take (Node* sender, std::optional<int> kind, const std::string* userData)
// or nothing, and return bool (true keeps an "onClose" view open) or void.
// Frame methods take (Node*, int frame).

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/core/Node.h"

namespace mvc {

class View;

// A class's methods by name, one table per kind of caller.
class MethodTable {
public:
    // Answers whether the view asks to stay open (only "onClose" heeds it).
    using Callback = std::function<bool(View&, engine::Node* sender, std::optional<int> kind,
                                        const std::string* userData)>;
    // Told the node the event frame belongs to and the frame.
    using Frame = std::function<void(View&, engine::Node* node, int frame)>;

    // The method of that name, or null.
    const Callback* callback(const std::string& name) const { return find(callbacks_, name); }
    const Frame* frame(const std::string& name) const { return find(frames_, name); }

    // A later entry of the same name replaces the earlier one (a derived class's own method).
    void addCallback(std::string name, Callback fn) { callbacks_[std::move(name)] = std::move(fn); }
    void addFrame(std::string name, Frame fn) { frames_[std::move(name)] = std::move(fn); }

private:
    template <class Map>
    static const typename Map::mapped_type* find(const Map& map, const std::string& name) {
        auto it = map.find(name);
        return it == map.end() ? nullptr : &it->second;
    }

    std::unordered_map<std::string, Callback> callbacks_;
    std::unordered_map<std::string, Frame> frames_;
};

// A named method as the macros below capture it: `call` forwards to the member.
template <class Call>
struct CallbackEntry {
    const char* name;
    Call call;
};
template <class Call>
struct FrameEntry {
    const char* name;
    Call call;
};
// Aggregate deduction written out: not every compiler deduces aggregates by itself yet.
template <class Call>
CallbackEntry(const char*, Call) -> CallbackEntry<Call>;
template <class Call>
FrameEntry(const char*, Call) -> FrameEntry<Call>;

// The typed face of a class's table, handed to the class's describe(). It
// converts to the face of a base view class, so a derived class may call its
// base's describe() and add or replace methods after it.
template <class V>
class Methods {
public:
    explicit Methods(MethodTable& table) : table_(&table) {}

    // The face of a base view class over the same table.
    template <class Base>
    requires(std::derived_from<V, Base> && !std::same_as<V, Base>) operator Methods<Base>() const {
        return Methods<Base>(*table_);
    }

    // Registers entries made with WH_CALLBACK and WH_FRAME.
    template <class... Entries>
    void add(Entries&&... entries) {
        (addOne(std::forward<Entries>(entries)), ...);
    }

private:
    template <class Call>
    void addOne(CallbackEntry<Call> e) {
        table_->addCallback(
            e.name, [call = std::move(e.call)](View& view, engine::Node* sender, std::optional<int> kind,
                                               const std::string* data) {
                V& self = static_cast<V&>(view);
                if constexpr (std::is_invocable_v<Call&, V&, engine::Node*, std::optional<int>,
                                                  const std::string*>) {
                    return answer(call, self, sender, kind, data);
                } else {
                    static_assert(
                        std::is_invocable_v<Call&, V&>,
                        "a callback method takes (Node*, std::optional<int>, const std::string*) or nothing");
                    return answer(call, self);
                }
            });
    }
    template <class Call>
    void addOne(FrameEntry<Call> e) {
        static_assert(std::is_invocable_v<Call&, V&, engine::Node*, int>,
                      "a frame event method takes (engine::Node*, int frame)");
        table_->addFrame(e.name, [call = std::move(e.call)](View& view, engine::Node* node, int frame) {
            call(static_cast<V&>(view), node, frame);
        });
    }

    // A void method answers false: the view does not ask to stay open.
    template <class Call, class... Args>
    static bool answer(Call& call, Args&&... args) {
        using R = std::invoke_result_t<Call&, Args...>;
        if constexpr (std::is_void_v<R>) {
            call(std::forward<Args>(args)...);
            return false;
        } else {
            static_assert(std::is_same_v<R, bool>, "a callback method returns bool or void");
            return call(std::forward<Args>(args)...);
        }
    }

    MethodTable* table_;
};

}  // namespace mvc

// Entries for Methods::add, named by the method itself. The forwarding lambda is
// written inside the class's describe(), so it may reach private methods; its
// declared result lets Methods tell which argument list the method takes.
// clang-format off
#define WH_METHOD_CALL_(method)                                                                      \
    [](auto& self, auto&&... args) -> decltype(self.method(std::forward<decltype(args)>(args)...)) { \
        return self.method(std::forward<decltype(args)>(args)...);                                   \
    }
#define WH_CALLBACK(method) ::mvc::CallbackEntry{#method, WH_METHOD_CALL_(method)}
#define WH_FRAME(method) ::mvc::FrameEntry{#method, WH_METHOD_CALL_(method)}
// clang-format on
