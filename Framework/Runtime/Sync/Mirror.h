#pragma once

#include "Engine/Rooms/NetworkView.h"
#include "Framework/Runtime/PlatformLink.h"

namespace tavik {

/// A notification on its way to the other members of a room: the view it goes through, the name of the
/// receiver there, and its arguments.
struct MirroredCall {
    Ref<NetworkView> view;
    std::string name;
    std::vector<Argument> arguments;
};

/// How the sync components mirror what happens here: each raises its own event first, so that listeners
/// here have run, and then hands the call to `Send`, the one door through which calls leave for the room.
///
/// In a shared room a call goes to the others through the view, not buffered; alone it goes nowhere, and
/// `Outgoing` tells whoever listens what was handed over either way. The receivers only raise their
/// events, so nothing that arrives is ever sent on.
class Mirror {
public:
    template <class... Args>
    static void Send(const Ref<NetworkView>& view, std::string_view name, const Args&... arguments) {
        Outgoing()({view, std::string{name}, {ToArgument(arguments)...}});
        if (view && InSharedRoom()) view->Call(name, NetworkView::Others, arguments...);
    }
    /// The same, and those who join the room later receive it too, in order.
    template <class... Args>
    static void SendBuffered(const Ref<NetworkView>& view, std::string_view name, const Args&... arguments) {
        Outgoing()({view, std::string{name}, {ToArgument(arguments)...}});
        if (view && InSharedRoom()) view->CallBuffered(name, NetworkView::Others, arguments...);
    }
    CLASS_EVENT(Outgoing, MirroredCall);

    /// The id of the network view on `object` itself, or 0 when it has none.
    static int ViewIdOf(const Object& object) {
        const Ref<NetworkView> view = object.Get<NetworkView>();
        return view ? static_cast<int>(view->ViewId()) : 0;
    }

    /// The component `T` on the object of the view with this id, or on its nearest ancestor that has one;
    /// empty, with a warning, when this member knows no such view or it carries no `T`.
    template <class T>
    static Ref<T> Find(int viewId, std::string_view call) {
        const Ref<NetworkView> view = NetworkView::Find(static_cast<uint32_t>(viewId));
        const Ref<T> found = view ? view->GetObject().template GetInParents<T>() : Ref<T>{};
        if (!found) Log::Warning("{} names view {}, which has no {} here", call, viewId, TypeName<T>());
        return found;
    }
};

}  // namespace tavik
