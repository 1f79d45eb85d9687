#pragma once
// What a filter list popup calls back: the row the trader chose (its row is the index in
// the popup's items). Declared once here: the M3 time-bargain module's filter lists call
// the same interface, and both modules link into one executable.
#include "platform/ui/TableView.h"

namespace qorv {

class Timebargain_LCSetViewDelegate {
public:
    virtual ~Timebargain_LCSetViewDelegate() = default;
    virtual void lcSetViewWithDidSelectRow(const IndexPath& indexPath) = 0;
};

} // namespace qorv
