#pragma once
// Registers the quotation screens, with sample data, in the screen gallery
// (tools/screenshots).
namespace qorv {
void registerQuotationGallery();
}
