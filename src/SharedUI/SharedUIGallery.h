#pragma once
// Registers the kit's screens, with sample data, in the screen gallery (tools/screenshots).
namespace qorv {
void registerSharedUIGallery();
}
