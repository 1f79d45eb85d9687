#pragma once
// A process-wide service with a built-in implementation that tests (or a caller with
// other needs) may replace, and restore by putting nullptr back.
#include "platform/SharedInstance.h"

#include <memory>

namespace qorv {

template <typename Service, typename BuiltIn>
class Replaceable {
public:
    std::shared_ptr<Service> current()
    {
        return instance_.get([]() -> std::shared_ptr<Service> { return std::make_shared<BuiltIn>(); });
    }
    void set(std::shared_ptr<Service> service)
    {
        // A caller between the two steps may have made the built-in one: put ours in again.
        do {
            instance_.dispose();
        } while (service && instance_.get([&] { return service; }) != service);
    }

private:
    SharedInstance<Service> instance_;
};

} // namespace qorv
