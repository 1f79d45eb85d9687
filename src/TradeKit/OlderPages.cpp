/*
 * Judges from the row count of a page, or of the list, whether older rows may remain.
 */
#include "TradeKit/OlderPages.h"

namespace qorv {

void OlderPages::pageArrived(bool olderPage, qsizetype pageRows, qsizetype heldRows)
{
    if (olderPage) {
        mayFollow_ = pageRows >= pageSize_;
        known_ = true;
    } else if (!known_) {
        mayFollow_ = heldRows >= pageSize_;
    }
}

} // namespace qorv
