#pragma once
// Every selectable indicator under the price pane over a sample history, with the
// cursor, in the light and the dark scheme (tools/screenshots).
namespace qorv {
void registerIndicatorGallery();
}
