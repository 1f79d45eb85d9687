#pragma once

namespace qorv {

// Registers the turn-date screens with the screen gallery, on a demo session with sample
// commodities, quotations, holdings of today and earlier days, and orders (no server is
// asked): both frames, the buy and sell pages with and without holdings, the forms of each
// kind, the withdraw cards, the search, the quantity keypad and the stand-alone logon.
void registerTurnDateGallery();
// The query menu's screens, the holding detail with its close form and sheet, the quick
// panel per side and the declaration pages (YR_TurnDate_QueryGallery.cpp); called by
// registerTurnDateGallery.
void registerTurnDateQueryGallery();

class YR_TurnDateFirmInfoResponseResultVO;
// The funds screen's day: the M3 day of m3gallery::fillFirmDay with the day's turn-date fees
// taken from the balance too, so equity and free funds still add up, and a safety rate.
YR_TurnDateFirmInfoResponseResultVO turnDateFirmDay();

} // namespace qorv
