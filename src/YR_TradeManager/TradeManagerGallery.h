#pragma once
// Trade management's screens in the screen gallery (tools/screenshots).
namespace qorv {
void registerTradeManagerGallery();
}
