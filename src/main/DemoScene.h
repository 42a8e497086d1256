#pragma once

#include "engine/display/Stage.h"
#include "engine/render/RenderBackend.h"

/// A demonstration scene, shown until the client's own start-up takes its place: a lacquered room,
/// a tilted felt table with a fan of cards and a shower of gold. The desktop and the web show it.
void buildDemoScene(eng::Stage& stage, eng::RenderBackend& backend);
