#pragma once

#include "tools/GenericTool.h"

// Registered under its key; its own behaviour is not built yet, so it answers its key and does
// nothing.
class PolishTool : public GenericTool {};
