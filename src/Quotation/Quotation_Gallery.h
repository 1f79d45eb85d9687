#pragma once
// Registers the quotation screens, with sample data, in the screen gallery
// (tools/screenshots).
namespace qorv {

class Quotation_MultiQuoteVC;

void registerQuotationGallery();

// The gallery's quotation markets in quotation's memory: three trade types, and the quote
// market "31" of forty named commodities, as the market list's pictures show them. For a
// picture of another screen that holds the market list (the shell's main window).
void fillGalleryQuoteMarkets();
// The list's window of market "31" answered as the server would, for the rows it shows now.
void answerGalleryQuoteWindow(const Quotation_MultiQuoteVC& list);

} // namespace qorv
