// Template registry.
#include "platform/scene/Templates.h"

namespace engine {

// Maps names to builders: adding a name again replaces its builder, and a pointer from find()
// stays valid while other names are added.
void Templates::add(std::string name, TemplateBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool Templates::has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

const TemplateBuilder* Templates::find(std::string_view name) const {
    const auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

}  // namespace engine
