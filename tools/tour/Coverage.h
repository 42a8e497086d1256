#pragma once

#include <string>
#include <vector>

namespace tour {

/// Saves the classes that a stop showed, one to a line.
void writeShown(const std::string& path, const std::vector<std::string>& classes);

/// Compares the view classes declared under `sources`/game/view (the classes built on the engine's
/// node) with what the stops saved in `shownDir`, prints the views that no stop shows, and gives 1
/// when there is one that is not listed as impossible to show.
int reportCoverage(const std::string& sources, const std::string& shownDir);

} // namespace tour
