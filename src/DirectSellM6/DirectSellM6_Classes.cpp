/*
 * Connects the M6 trade template and the listing kit to this module at run time. registerScreens()
 * runs first: it links the records, stores a factory for each storyboard scene and enters the
 * trade interface in the module registry. After that the allocAndInitFromStoryboard() methods find
 * a screen by the same storyboard and identifier pair and cast it to its module type.
 * listingSession() adapts a trade memory to what the listing roles need, and both poller
 * constructors go through it, differing only in the memory they use.
 */
#include "DirectSellM6/DirectSellM6_Classes.h"

#include "DirectSellM6/DirectSellM6_Board.h"
#include "DirectSellM6/DirectSellM6_DeliveryClasses.h"
#include "DirectSellM6/DirectSellM6_OrderEntry.h"
#include "DirectSellM6/DirectSellM6_QueryClasses.h"
#include "DirectSellM6/DirectSellM6_Records.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

// The cast yields null if the memory held for this profile is not a DirectSellM6_MemoryData. The
// default poller constructor dereferences the result directly, so that type is a precondition for
// it.
std::shared_ptr<DirectSellM6_MemoryData> DirectSellM6_MemoryData::getInstance()
{
    return std::dynamic_pointer_cast<DirectSellM6_MemoryData>(M6Trade_MemoryData::forProfile(directSellM6Profile()));
}

// Builds a session whose callbacks may outlive the memory: the store and transport refer to it
// weakly, and the two error callbacks carry their own copy of the profile.
Listing_Session DirectSellM6_MemoryData::listingSession(M6Trade_MemoryData& memory)
{
    Listing_Session session;
    session.store = memory.weak_from_this();
    // The lock is taken on each call, so the caller gets the memory's present HttpTrade, or null
    // once the memory is gone. The memory must be owned by a shared_ptr: otherwise
    // weak_from_this() is empty and the transport is null from the start.
    session.transport = [weak = memory.weak_from_this()]() -> std::shared_ptr<HttpTrade> {
        const auto m = weak.lock();
        return m ? m->httpTrade() : nullptr;
    };
    // Copied by value, not referenced, because the callbacks below may run after the memory has
    // been destroyed.
    const M6TradeProfile profile = memory.m6Profile();
    session.refusal = [profile](const AlertCause& cause, const ResponseVO* reply, qint64 code, const QString& message) {
        M6Trade_SystemTools(profile).processErrorResponse(cause, reply, code, message);
    };
    // The error is passed on by address and belongs to the caller, so the pointer holds only for
    // the duration of this call.
    session.transportFailure = [profile](const AlertCause& cause, const QorvError& error, const QString& text) {
        M6Trade_SystemTools(profile).processNSError(cause, &error, text);
    };
    return session;
}

// The shared_ptr from getInstance() is a temporary that lives just long enough to build the
// session. The poller therefore does not keep the memory alive through it.
DirectSellM6_CommodityQuotationThread::DirectSellM6_CommodityQuotationThread(std::shared_ptr<Clock> clock)
    : Listing_BoardPoller(directSellM6BoardProfile(), DirectSellM6_MemoryData::listingSession(*DirectSellM6_MemoryData::getInstance()),
                          std::move(clock))
{
}

DirectSellM6_CommodityQuotationThread::DirectSellM6_CommodityQuotationThread(M6Trade_MemoryData& memory,
                                                                             std::shared_ptr<Clock> clock)
    : Listing_BoardPoller(directSellM6BoardProfile(), DirectSellM6_MemoryData::listingSession(memory), std::move(clock))
{
}

// Returns null when the scene yields no object or one of another class, since qobject_cast passes
// null through and rejects foreign types.
DirectSellM6_BottomWindowVC* DirectSellM6_BottomWindowVC::allocAndInitFromStoryboard()
{
    return qobject_cast<DirectSellM6_BottomWindowVC*>(
        Storyboard::instantiate(QStringLiteral("DirectSellM6_BottomWindowPage"), QStringLiteral("DirectSellM6_BottomWindowVC")));
}

DirectSellM6_CustomAlertVC* DirectSellM6_CustomAlertVC::allocAndInitFromStoryboard()
{
    return qobject_cast<DirectSellM6_CustomAlertVC*>(
        Storyboard::instantiate(QStringLiteral("DirectSellM6_CustomAlertPage"), QStringLiteral("DirectSellM6_CustomAlertVC")));
}

// The scene comes from the profile, the same entry registerScreens() uses, so a changed storyboard
// or identifier there reaches both registration and lookup.
DirectSellM6_MainFrameVC* DirectSellM6_MainFrameVC::allocAndInitFromStoryboard()
{
    const auto& screen = directSellM6Profile().mainFrame;
    return qobject_cast<DirectSellM6_MainFrameVC*>(Storyboard::instantiate(screen.storyboard, screen.identifier));
}

DirectSellM6_SettlementDeclarationFrameVC* DirectSellM6_SettlementDeclarationFrameVC::allocAndInitFromStoryboard()
{
    const auto& screen = directSellM6Profile().settlementFrame;
    return qobject_cast<DirectSellM6_SettlementDeclarationFrameVC*>(
        Storyboard::instantiate(screen.storyboard, screen.identifier));
}

void DirectSellM6_TradeInterface::registerScreens()
{
    linkDirectSellM6Records();
    const M6TradeProfile& p = directSellM6Profile();
    Storyboard::registerScreen(p.mainFrame.storyboard, p.mainFrame.identifier, [] { return new DirectSellM6_MainFrameVC; });
    Storyboard::registerScreen(p.settlementFrame.storyboard, p.settlementFrame.identifier,
                               [] { return new DirectSellM6_SettlementDeclarationFrameVC; });
    Storyboard::registerScreen(QStringLiteral("DirectSellM6_CustomAlertPage"), QStringLiteral("DirectSellM6_CustomAlertVC"),
                               [] { return new DirectSellM6_CustomAlertVC; });
    Storyboard::registerScreen(QStringLiteral("DirectSellM6_BottomWindowPage"), QStringLiteral("DirectSellM6_BottomWindowVC"),
                               [] { return new DirectSellM6_BottomWindowVC; });
    registerDirectSellM6OrderEntryScreens();
    registerDirectSellM6BoardScreens();
    registerDirectSellM6QueryScreens();
    registerDirectSellM6DeliveryScreens();
    // Entered after the screens, so that whoever finds the module in the registry finds its
    // storyboard scenes registered as well.
    ModuleRegistry::registerEntry(std::make_shared<DirectSellM6_TradeInterface>());
}

} // namespace qorv
