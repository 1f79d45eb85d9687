#pragma once
// The own-commodity, breed, ranking, comment, "more" and share screens in the screen
// gallery, with sample data of their own.
namespace qorv {
void registerQuotationScreensGallery();
}
