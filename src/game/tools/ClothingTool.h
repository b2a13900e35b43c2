#pragma once

#include "tools/GenericTool.h"

// Stands for the clothes collection on the shelf: the care stage only reads its key.
class ClothingTool : public GenericTool {};
