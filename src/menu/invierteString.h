#pragma once
// On a label: turns the label's text round once, when created (texts kept in display order).

#include <string>
#include <string_view>

#include "platform/core/Component.h"

class invierteString final : public engine::Component {
public:
    // The text with its characters in reverse order, each character kept whole.
    static std::string Reverse(std::string_view texto);

protected:
    void awake() override;
};
