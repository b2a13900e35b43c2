#pragma once

#include <string>

#include "runtime/display/Stage.h"

namespace app {

// The stage's display tree as text, one line per object below the stage, depth first and back
// to front, hidden subtrees included:
//   two spaces per depth, the name (or -), the class, key=ART KEY when it has one,
//   bounds=x,y,w,h in stage pixels rounded to 0.1, visible or hidden, alpha=A,
//   frame=current/total for clips, text="..." for texts (with \" \\ and \n escaped).
std::string treeText(const rt::Stage& stage);

}  // namespace app
