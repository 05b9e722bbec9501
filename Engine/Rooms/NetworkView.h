#pragma once

#include "Engine/Rooms/RemoteCalls.h"
#include "Engine/Rooms/RoomClient.h"
#include "Engine/Rooms/Streamed.h"

namespace tavik {

/// The identity of an object in a room, through which its components are called from other members and
/// stream their values. A view in a scene gets an id that every member computes alike from the scene;
/// one in a network object gets its id from the creator's actor number and a counter.
class NetworkView : public Component {
public:
    static constexpr CallTo Others = CallTo::Others;
    static constexpr CallTo All = CallTo::All;
    static constexpr CallTo Master = CallTo::Master;

    /// 0 until the view's object is first active.
    uint32_t ViewId() const { return id_; }
    bool IsSceneView() const { return msg::ActorOfView(id_) == 0; }
    bool IsMine() const;
    /// The actor number of the member that owns it.
    int OwnerActor() const;
    /// Takes the ownership, as touching its object does.
    void RequestOwnership();
    void TransferOwnership(int actor);

    /// Calls the member function `method` of the components of this object that list it in
    /// `REMOTE_CALLS`, on the members that `to` names.
    template <class... Args>
    void Call(std::string_view method, CallTo to, const Args&... arguments) {
        Send(method, to, false, {ToArgument(arguments)...});
    }
    /// The same, and members who join later receive it too, in order.
    template <class... Args>
    void CallBuffered(std::string_view method, CallTo to, const Args&... arguments) {
        Send(method, to, true, {ToArgument(arguments)...});
    }

    /// The current world's view with this id.
    static Ref<NetworkView> Find(uint32_t id) { return RoomClient::Current().FindView(id); }

    /// Before its object is first active: the id that the room gave it.
    void AssignId(uint32_t id) { id_ = id; }

    int ExecutionOrder() const override { return order::kEngine; }
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Send(std::string_view method, CallTo to, bool buffered, std::vector<Argument> arguments);

    uint32_t id_ = 0;
    bool registered_ = false;
};

}  // namespace tavik
