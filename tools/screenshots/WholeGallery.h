#pragma once
// Every library's gallery, registered in one call: the renderer draws it, and the gallery's
// own tests walk the same list, so a picture added to one is seen by the other.
namespace qorv {

void registerWholeGallery();

} // namespace qorv
