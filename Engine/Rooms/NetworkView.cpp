/*
 * Forwards a view's questions and calls to the RoomClient of its world, which answers for
 * ownership; the view itself keeps just its id and whether it has registered.
 */
#include "Engine/Rooms/NetworkView.h"

namespace tavik {

bool NetworkView::IsMine() const {
    return OwnerActor() == GetWorld().Get<RoomClient>().LocalActor();
}

int NetworkView::OwnerActor() const {
    return GetWorld().Get<RoomClient>().OwnerOf(id_);
}

void NetworkView::RequestOwnership() {
    GetWorld().Get<RoomClient>().RequestOwnership(id_);
}

void NetworkView::TransferOwnership(int actor) {
    GetWorld().Get<RoomClient>().TransferOwnership(id_, actor);
}

void NetworkView::Send(std::string_view method, CallTo to, bool buffered, std::vector<Argument> arguments) {
    GetWorld().Get<RoomClient>().Send(*this, method, to, buffered, std::move(arguments));
}

void NetworkView::OnCreate() {
    GetWorld().Get<RoomClient>().Register(*this);
    registered_ = true;
}

void NetworkView::OnDestroy() {
    // A view destroyed before OnCreate has run was not registered, so there is nothing to take
    // back.
    if (registered_) GetWorld().Get<RoomClient>().Unregister(*this);
}

}  // namespace tavik
