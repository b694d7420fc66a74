#pragma once
// A list of handlers raised together: a button's click, an input field's edits.

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    void addListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void removeAllListeners() { handlers_.clear(); }
    int listenerCount() const { return static_cast<int>(handlers_.size()); }

    // Calls every handler in the order they were added. A handler may add or remove handlers:
    // the raise goes on over the list as it was when it began.
    void invoke(Args... args) const {
        forEachHandler([&](const Handler& handler) { handler(args...); });
    }
    // The same walk, calling `call(handler)` for each (to catch what one throws, say).
    template <class Call>
    void forEachHandler(Call&& call) const {
        const std::vector<Handler> raised = handlers_;
        for (const Handler& handler : raised) call(handler);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
