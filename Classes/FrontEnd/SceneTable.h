#pragma once

#include <map>

#include "FrontEnd/GotoScene.h"

/// What the scene switch builds for each id.
std::map<int, GotoScene::Maker> makeSceneTable();
