#pragma once
// brivex --check-assets: loads every sprite address and label of the manifests and every object
// template, rasterises every SVG, and reports what is missing or broken.
#include <filesystem>
#include <functional>
#include <iosfwd>

namespace brivex {

class TemplateRegistry;
class World;

class AssetCheck {
public:
    // 0 when everything loads and draws, else 1 (each problem on err, by name).
    static int Run(const std::filesystem::path& assetDir, const TemplateRegistry& templates, std::ostream& out,
                   std::ostream& err);
};

} // namespace brivex
