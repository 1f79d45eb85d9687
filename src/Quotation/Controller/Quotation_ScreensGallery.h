#pragma once
// The own-commodity, breed, ranking, comment, "more" and share screens in the screen
// gallery, with sample data of their own.
#include "Quotation/Quotation_DataModel.h"

#include <QList>

namespace qorv {
void registerQuotationScreensGallery();

// The ranking board's sample: nine rankings of three rows each, in the board's section
// order, every value worked out from the commodity it ranks.
QList<Quotation_MarketSort> quotationRankingSample();
}
