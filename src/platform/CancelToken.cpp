#include "platform/CancelToken.h"

namespace qorv {

namespace {
thread_local std::shared_ptr<std::atomic<bool>> currentState;
}

CancelToken CancelToken::create()
{
    return CancelToken(std::make_shared<std::atomic<bool>>(false));
}

void CancelToken::cancel() const
{
    if (state_) state_->store(true, std::memory_order_release);
}

bool CancelToken::isCancelled() const
{
    return state_ && state_->load(std::memory_order_acquire);
}

CancelToken CancelToken::current()
{
    return CancelToken(currentState);
}

bool CancelToken::currentIsCancelled()
{
    return currentState && currentState->load(std::memory_order_acquire);
}

CancelToken::Scope::Scope(const CancelToken& token) : previous_(std::move(currentState))
{
    // A null token keeps what the thread worked for.
    currentState = token.state_ ? token.state_ : previous_;
}

CancelToken::Scope::~Scope()
{
    currentState = std::move(previous_);
}

} // namespace qorv
