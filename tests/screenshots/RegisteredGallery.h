#pragma once
// Each library's gallery once per process, for every test that walks it: registering installs
// the gallery exchanges, kept here with the entries. The end of every test disposes the
// process's shared instances, the installed exchange among them, so a walk puts the
// gallery's exchanges back (HttpExchange::setCurrent) before it makes its screens.
#include "HttpTrade/HttpExchange.h"
#include "platform/ui/Gallery.h"
#include "screenshots/WholeGallery.h"

#include <QList>
#include <memory>

namespace qorv::test {

struct RegisteredGallery {
    QList<GalleryEntry> entries;
    std::shared_ptr<HttpExchange> exchange;
};

inline const RegisteredGallery& registeredGallery()
{
    static const RegisteredGallery gallery = [] {
        registerWholeGallery();
        return RegisteredGallery{Gallery::entries(), HttpExchange::current()};
    }();
    return gallery;
}

} // namespace qorv::test
