#pragma once
// A short notice near the bottom of the screen that fades away over 3 seconds: which
// quotation server the client is connected to.
#include <QString>

class QWidget;

namespace qorv {

class Label;

class ServerName {
public:
    // Returns the notice (it removes itself once faded); nullptr without a view.
    static QWidget* showServerName(const QString& text, QWidget* view);
    static constexpr int kFadeMs = 3000;
};

} // namespace qorv
