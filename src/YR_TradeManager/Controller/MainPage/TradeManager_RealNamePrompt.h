#pragma once
// The main page's answer to a real-name reply: a trader not yet authenticated is asked
// to authenticate, and confirming opens the real-name page inside the client. Nothing
// in the client sends the query yet; the page hands every reply it receives here.
#include <QPointer>
#include <memory>

namespace qorv {

class NavigationController;
class ResponseVO;

class TradeManager_RealNamePrompt {
public:
    // The alert is shown (on the main queue) only for a real-name reply whose code is 0
    // or more and whose state is "0"; anything else is ignored. Answers whether it will be.
    static bool handleReply(const std::shared_ptr<ResponseVO>& reply, QPointer<NavigationController> navigation);
    static QString realNameTitle();
};

} // namespace qorv
