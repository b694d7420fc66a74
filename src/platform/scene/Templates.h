#pragma once
// Templates: builders of objects registered by name. instantiate() builds a fresh copy.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class World;

// Builds the template's object tree in `world` and returns its root. It runs inside a
// template build: the components it adds are woken only when the whole tree is built.
using TemplateBuilder = std::function<GameObject&(World&)>;

class Templates {
public:
    void add(std::string name, TemplateBuilder builder);
    bool has(std::string_view name) const;
    // The builder, or null for an unknown name.
    const TemplateBuilder* find(std::string_view name) const;

private:
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
};

}  // namespace engine
