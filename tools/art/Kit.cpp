/*
 * Collects recipe definitions from kit XML files into one table keyed by name. Loading parses a
 * file, checks each child element and splits its attributes into name, needed parameters and
 * defaults. Recipes point into the parsed tree, so the tree is stored beside the table.
 */
#include "Kit.h"

#include <sstream>

namespace art {

bool Recipe::declares(const std::string& parameter) const {
    if (needs.count(parameter)) return true;
    for (const auto& [key, value] : defaults)
        if (key == parameter) return true;
    return false;
}

void Kit::load(const std::string& path) {
    auto root = parseXml(readFile(path), path);
    if (root->name != "kit") throw ArtError(root->where, "a kit file holds <kit> with <recipe> elements");
    for (const auto& child : root->children) {
        // The parser keeps indentation between elements as text runs, which are passed over here.
        if (child->isText()) continue;
        if (child->name != "recipe") throw ArtError(child->where, "unexpected <" + child->name + "> in a kit");
        Recipe recipe;
        recipe.node = child.get();
        for (const auto& [key, value] : child->attributes) {
            if (key == "name") {
                recipe.name = value;
            } else if (key == "need") {
                std::istringstream words(value);
                for (std::string word; words >> word;) recipe.needs.insert(word);
            } else {
                recipe.defaults.emplace_back(key, value);
            }
        }
        if (recipe.name.empty()) throw ArtError(child->where, "a recipe needs a name");
        // The table spans all loaded files, so a name clashes across files too.
        if (auto it = recipes.find(recipe.name); it != recipes.end())
            throw ArtError(child->where,
                           "recipe '" + recipe.name + "' is already defined at " + it->second.node->where.str());
        recipes.emplace(recipe.name, std::move(recipe));
    }
    // Moving the unique_ptr leaves the nodes where they are, so the recipes' node pointers stay
    // valid.
    documents.push_back(std::move(root));
    paths.push_back(path);
}

const Recipe* Kit::find(const std::string& name) const {
    auto it = recipes.find(name);
    return it == recipes.end() ? nullptr : &it->second;
}

} // namespace art
