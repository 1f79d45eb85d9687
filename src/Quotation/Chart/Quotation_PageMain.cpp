#include "Quotation/Chart/Quotation_PageMain.h"

#include "Quotation/Quotation_MemoryData.h"

namespace qorv {

Quotation_PageMain::Quotation_PageMain(const QRectF& rect, Quotation_PaintMainView* view) : rect_(rect), host_(view) {}

Quotation_PageMain::~Quotation_PageMain()
{
    threadClose();
}

void Quotation_PageMain::start()
{
    resetThread();
}

void Quotation_PageMain::setCurrentPage(int page)
{
    auto m = Quotation_MemoryData::getInstance();
    if (!m->sendThread()) return;
    auto request = std::make_shared<Quotation_SetPageRequestVO>();
    // The number travels as 32 bits; -100 keeps its sign there.
    request->curPage = static_cast<quint64>(static_cast<qint64>(page));
    m->askForData(request);
}

void Quotation_PageMain::resetThread()
{
    if (!askDataThread_) askDataThread_ = std::make_unique<Quotation_AskDataThread>(this);
    if (!askDataThread_->isRunning() && !askDataThread_->isFinished()) askDataThread_->start();
}

void Quotation_PageMain::threadClose()
{
    if (!askDataThread_) return;
    askDataThread_->pleaseStop();
    askDataThread_.reset();
}

void Quotation_PageMain::destroy()
{
    dispose();
    threadClose();
}

} // namespace qorv
