#pragma once
// The shell's share sheet, the kit's sheet under the shell's name. It may turn with the
// screen only while quotation shows a commodity's detail.
#include "SharedUI/UtilShareSheetViewController.h"

namespace qorv {

class Framework_MemberShareVC : public UtilShareSheetViewController {
    Q_OBJECT
public:
    using UtilShareSheetViewController::UtilShareSheetViewController;
    int supportedInterfaceOrientations() const override;
};

} // namespace qorv
