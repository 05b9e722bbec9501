/*
 * Makes the offscreen context current, draws one eye through the renderer and reads that eye's
 * picture back.
 */
#include "Engine/Devices/PictureTaker.h"

namespace tavik {

PictureTaker::PictureTaker(Size size) : size_{size} {}

Picture PictureTaker::Take(World& world) {
    return Take(world, ViewerEye(world, size_.Aspect()));
}

Picture PictureTaker::Take(World& world, const Eye& eye) {
    context_.MakeCurrent();
    renderer_.Draw(world, {&eye, 1}, size_);
    return renderer_.Read(0);
}

}  // namespace tavik
