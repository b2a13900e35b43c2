#pragma once

#include "tools/GenericTool.h"

// Stands for the accessories collection on the shelf: the care stage only reads its key.
class AccesoriesTool : public GenericTool {};
